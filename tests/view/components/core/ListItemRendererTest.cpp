/*
 * Checks list cells through a two-item list: selection by touch, the room shared by picture and
 * caption, and the picture's lifetime. ListCells sets up the list and collects its cells once,
 * after step() has let the list create them. The last test puts a PageItemRenderer of its own on
 * the stage instead.
 */
#include "view/components/core/ListItemRenderer.h"

#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/display/Texture.h"
#include "support/StageFixture.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/PageItemRenderer.h"

namespace gearwick {
namespace {

class CaptionCell : public ItemRenderer<QString, ListItemRenderer> {
    void commitData() override { label()->setText(data()); }
};

class ListCells : public test::StageFixture {
protected:
    ListCells() {
        list->setSize(300, 50);
        list->setLayout(HorizontalLayout{});
        list->setItemRenderer<CaptionCell>(80, 50);
        list->setItems({"Caption", ""});
        step();
        cells = findAll<CaptionCell>();
    }

    const std::shared_ptr<List<QString>> list = stage().addNew<List<QString>>();
    std::vector<std::shared_ptr<CaptionCell>> cells;
};

TEST_F(ListCells, ATapSelectsAndASecondTapIsReportedAsSuch) {
    int repeats = 0;
    stage().addEventListener(ListItemRenderer::ITEM_SELECTED_AGAIN, lifetime(), [&] { ++repeats; });

    press(centerOf(*cells.at(1)));
    // The point lies outside the 300 x 50 list, so the press ends without a selection.
    release({400, 200});
    EXPECT_EQ(list->selectedIndex(), -1) << "the finger left the cell";

    tap(*cells[1]);
    // Selecting a selected cell from code must not count as a second tap.
    cells[1]->setSelected(true);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(cells[1]->imageLoader()->selected());
    EXPECT_EQ(repeats, 0);

    tap(*cells[1]);
    EXPECT_EQ(repeats, 1);
}

TEST_F(ListCells, ThePictureLeavesRoomOnlyForACaptionWithText) {
    // The caption takes 13 of the 50 points, leaving 37; an empty one takes none.
    EXPECT_EQ(cells.at(0)->label()->bounds(), QRectF(0, 37, 80, 13));
    EXPECT_EQ(cells.at(0)->imageLoader()->bounds(), QRectF(0, 0, 80, 37));
    EXPECT_EQ(cells.at(1)->imageLoader()->bounds(), QRectF(0, 0, 80, 50));
}

TEST_F(ListCells, ThePictureGoesWithItsCellAndNotWithTheStage) {
    // A loader on its own is by default disposed when it leaves the stage; the one in a cell has
    // to outlast this.
    list->removeFromParent();
    EXPECT_FALSE(cells.at(0)->imageLoader()->isDisposed());
    list->dispose();
    EXPECT_TRUE(cells.at(0)->imageLoader()->isDisposed());
}

TEST_F(ListCells, APageIsFilledByItsPictureAndKeepsItForAnItemWithout) {
    const auto page = stage().addNew<PageItemRenderer>();
    page->setPosition(0, 100);
    page->setSize(100, 100);
    page->setData({"first", Texture::fromImage(test::solidImage({4, 4}, 0xFF00FF00))});
    step();
    page->setData({"second", nullptr});
    step();

    // The point is two above the page's bottom edge, so the 4 x 4 picture must have been stretched
    // over the page and kept for the second item.
    EXPECT_EQ(colorAt({50, 198}), 0x00FF00u);
    EXPECT_FALSE(page->contains(*page->label()));
}

} // namespace
} // namespace gearwick
