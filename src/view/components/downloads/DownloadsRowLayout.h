#pragma once

#include <QRectF>

#include <vector>

namespace gearwick {

/// Where the rows of the downloads pop-up lie: in columns, each centred in the panel's height. The first and the last
/// row of a column are higher by what is left over, so that a touch there finds a row.
struct DownloadsRowLayout {
    struct Row {
        int x = 0;
        int y = 0;
        int height = 0;
        /// Twice the distance by which the row's content lies below its middle.
        int bias = 0;

        bool operator==(const Row&) const = default;
    };

    /// A column holds one row at least, however low the panel is.
    DownloadsRowLayout(int rowCount, double panelHeight);

    std::vector<Row> rows;
    /// The lines between the columns.
    std::vector<QRectF> separators;
};

} // namespace gearwick
