/*
 * Splits the panel into columns of whole rows, 22 high each, and records a box for each row and a
 * line before each column but the first.
 */
#include "view/components/downloads/DownloadsRowLayout.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace gearwick {

namespace {

constexpr int ROW_HEIGHT = 22;
constexpr int COLUMN_PITCH = 160;
/// How far before a column its separator stands.
constexpr int SEPARATOR_GAP = 10;
constexpr int SEPARATOR_INSET = 5;

} // namespace

DownloadsRowLayout::DownloadsRowLayout(int rowCount, double panelHeight) {
    const int rowsPerColumn = std::max(1, truncateToInt(panelHeight / ROW_HEIGHT));
    const int slack = std::max(0, truncateToInt((panelHeight - ROW_HEIGHT * rowsPerColumn) / 2));
    const int lineTop = slack + SEPARATOR_INSET;

    for (int i = 0; i < rowCount; ++i) {
        const int x = i / rowsPerColumn * COLUMN_PITCH;
        const int place = i % rowsPerColumn;
        // With 12 rows in a panel 230 high, a column holds 10 and the slack is 5. Row 0 gets y 0,
        // height 27 and bias 5; row 9 gets y 203, height 27 and bias -5. The very last row gets no
        // slack below.
        const int above = place == 0 ? slack : 0;
        const int below = place == rowsPerColumn - 1 && i < rowCount - 1 ? slack : 0;
        rows.push_back({x, slack + place * ROW_HEIGHT - above, above + ROW_HEIGHT + below, above - below});
        if (place == 0 && x > 0)
            separators.emplace_back(x - SEPARATOR_GAP, lineTop, 1, std::max(0.0, panelHeight - 2 * lineTop));
    }
}

} // namespace gearwick
