/*
 * Checks the arithmetic that places download rows in columns, from nothing but a row count and a
 * panel height, by comparing plain positions, heights and offsets.
 */
#include "view/components/downloads/DownloadsRowLayout.h"

#include <gmock/gmock.h>

namespace gearwick::test {

using Row = DownloadsRowLayout::Row;
using testing::ElementsAre;

TEST(DownloadsRowLayout, CentresFullColumnsAndLetTheirEndRowsReachTheEdges) {
    // 140 high: six rows a column, and 4 left over at either end.
    const DownloadsRowLayout layout(8, 140);
    EXPECT_THAT(layout.rows,
                ElementsAre(Row{0, 0, 26, 4}, Row{0, 26, 22, 0}, Row{0, 48, 22, 0}, Row{0, 70, 22, 0},
                            Row{0, 92, 22, 0}, Row{0, 114, 26, -4}, Row{160, 0, 26, 4}, Row{160, 26, 22, 0}));
    EXPECT_THAT(layout.separators, ElementsAre(QRectF(150, 9, 1, 122)));
}

TEST(DownloadsRowLayout, TheLastRowNeitherEndsItsColumnNorHasASeparatorAfterIt) {
    const DownloadsRowLayout full(6, 140);
    EXPECT_TRUE(full.separators.empty());
    // As the sixth row it also ends the column, yet it stays 22 high and does not grow to 26,
    // since no row follows it.
    EXPECT_EQ(full.rows.back(), (Row{0, 114, 22, 0}));
    EXPECT_EQ(DownloadsRowLayout(7, 140).separators.size(), 1U);
}

TEST(DownloadsRowLayout, APanelLowerThanARowStillHoldsOneRowAColumn) {
    // A height of 10 holds no whole row of 22, so the count per column has to be kept at one.
    const DownloadsRowLayout layout(3, 10);
    ASSERT_EQ(layout.rows.size(), 3U);
    EXPECT_EQ(layout.rows[0].x, 0);
    EXPECT_EQ(layout.rows[1].x, 160);
    EXPECT_EQ(layout.rows[2].x, 320);
    EXPECT_EQ(layout.separators.size(), 2U);
    for (const QRectF& line : layout.separators)
        EXPECT_GE(line.height(), 0);
}

} // namespace gearwick::test
