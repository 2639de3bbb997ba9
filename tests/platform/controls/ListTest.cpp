/*
 * Drives a horizontal list and a drop-down picker with simulated taps and drags, then checks which
 * cells exist, what is selected and which changes were announced. The list's fixture records the
 * selected index at each change event, so the sequence shows repeated or missing announcements as
 * well as wrong ones. Cell positions follow from cells 60 wide in a view 300 wide. Changes to data
 * or layout are mostly followed by a step, which lets the list rebuild its cells.
 */
#include "ControlsFixture.h"
#include "platform/controls/PickerList.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A row of a thousand cells, five of which are in view.
class ListTest : public ControlsFixture {
protected:
    ListTest() {
        list->setLayout(HorizontalLayout{});
        list->setItemRenderer<EagerCell>(60, 50);
        list->setItems(numbers(1000));
        // Records the index as it stands during the event, with -1 for no selection.
        list->addEventListener(Control::CHANGE, lifetime(), [this] { announced.push_back(list->selectedIndex()); });
        step();
    }

    // The index must have a renderer, as the result is dereferenced. In a virtual list that means
    // a cell near the view or the selected one.
    void tapCell(int index) { tap(*list->rendererAt(index)); }

    std::vector<int> dataOfCells(const std::function<bool(const EagerCell&)>& matches = {}) {
        std::vector<int> data;
        for (const auto& cell : findAll<EagerCell>(matches))
            data.push_back(cell->data());
        return data;
    }

    const std::shared_ptr<List<int>> list = place<List<int>>({0, 0, 300, 50});
    std::vector<int> announced;
};

TEST_F(ListTest, AnnouncesTheSelectionOfATapOfTheProgramAndOfNewData) {
    // The second tap on cell 1 neither announces anything nor clears the selection, and neither
    // does selecting index 2 again after item 2.
    tapCell(1);
    tapCell(1);
    tapCell(3);
    list->setSelectedItem(2);
    list->setSelectedIndex(2);
    EXPECT_THAT(dataOfCells(&EagerCell::isSelected), ElementsAre(2));

    list->scrollToPosition({600, 0});
    // Replacing the data drops the selection, which is announced once as -1. The second
    // replacement finds nothing selected and is silent. Two cells take 120 of 300, so the position
    // must fall from 600 back to 0.
    list->setItems({7, 8});
    list->setItems({8, 9});
    step();
    EXPECT_THAT(announced, ElementsAre(1, 3, 2, -1));
    EXPECT_THAT(dataOfCells(), ElementsAre(8, 9));
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
}

TEST_F(ListTest, ADragSelectsNothingEvenWhenItsCellScrollsAway) {
    const int& taps = count(*list, ListBase::ITEM_TAPPED);
    // Ends on the cell where it began (60 to 120), so that releasing there might pass for a tap.
    // The hold before the release keeps the list from gliding on.
    drag({100, 25}, {80, 25}, 0.2s, 0.2s);
    // The cell under the finger scrolls far out of view during this drag. Together the two drags
    // travel 20 + 690 = 710, of which about 700 become scrolling.
    drag({290, 25}, {-400, 25}, 0.5s, 0.2s);
    EXPECT_NEAR(list->horizontalScrollPosition(), 700, 5);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_EQ(taps, 0);
}

TEST_F(ListTest, MultipleSelectionKeepsTheOrderOfSelecting) {
    list->setAllowMultipleSelection(true);
    // 5000 is not in the data and the second 4 is a duplicate, so 4 and 0 remain, in the order
    // given.
    list->setSelectedItems({4, 5000, 0, 4});
    tapCell(2);
    EXPECT_THAT(list->selectedItems(), ElementsAre(4, 0, 2));

    list->rendererAt(2)->setSelected(false);
    list->setAllowMultipleSelection(false);
    // The selected index is that of the latest selection: 0 for {4, 0}, 2 after the tap, 0 again
    // once 2 is deselected. Turning multiple selection off keeps that latest item, drops 4 and
    // announces 0 once more.
    EXPECT_THAT(announced, ElementsAre(0, 2, 0, 0));
    EXPECT_THAT(dataOfCells(&EagerCell::isSelected), ElementsAre(0));
}

TEST_F(ListTest, AListenerMaySetTheSelectionBackReplaceTheDataOrDisposeTheList) {
    Scope listener;
    // Setting the index from within the event announces a second change, whose listener sets 0
    // again. That is no change any more, so the recursion ends. The scope is renewed for each
    // listener so that the three take turns.
    list->addEventListener(Control::CHANGE, listener.renew(), [&] { list->setSelectedIndex(0); });
    tapCell(3);
    EXPECT_THAT(dataOfCells(&EagerCell::isSelected), ElementsAre(0));

    // The tapped cell loses its data while its own tap is still being handled, and the tap must
    // not select anything in the new data.
    list->addEventListener(Control::CHANGE, listener.renew(), [&] { list->setItems({5, 6}); });
    tapCell(3);
    EXPECT_THAT(dataOfCells(), ElementsAre(5, 6));
    EXPECT_EQ(list->selectedIndex(), -1);

    // A weak pointer, so that the test itself doesn't keep the cell alive. For the same reason the
    // tap below names a point, 90, within the second cell (60 to 120).
    const std::weak_ptr<ItemRendererBase> cell = list->rendererAt(1);
    list->addEventListener(Control::CHANGE, listener.renew(), [&] { list->dispose(); });
    tap({90, 25});
    EXPECT_TRUE(cell.expired() || cell.lock()->isDisposed());
}

TEST_F(ListTest, AVirtualListHasOnlyTheCellsNearItsViewAndTheSelectedOne) {
    const auto first = list->rendererAt(0);
    tapCell(1);
    list->scrollToPosition({6030, 0});
    step();
    // The view from 6030 to 6330 touches cells 100 to 105. One more is kept on either side, and
    // cell 1 stays because it is selected.
    EXPECT_THAT(dataOfCells(), ElementsAre(1, 99, 100, 101, 102, 103, 104, 105, 106));
    EXPECT_TRUE(first->isDisposed());
    // 6030 + 100 = 6130 lies in cell 102, which spans 6120 to 6180.
    tap({100, 25});
    EXPECT_EQ(list->selectedItem(), 102);
}

TEST_F(ListTest, AListThatIsNotVirtualLetsEachCellMeasureItself) {
    struct Tab : ItemRenderer<int> {
        // The width depends on the selection, so selecting a tab must measure it anew and move
        // those after it.
        void draw() override { setMeasuredSize(data() + (isSelected() ? 10 : 0), 36); }
    };
    list->setVirtual(false);
    list->setItemRendererFactory(lifetime(), [] { return std::make_shared<Tab>(); });
    list->setItems({100, 700, 50});
    step();
    // 100 + 700 = 800: the cell exists and is placed although it lies beyond the view, and it
    // keeps its own height of 36 in a list 50 high.
    EXPECT_EQ(list->rendererAt(2)->bounds(), QRectF(800, 0, 50, 36));

    list->setSelectedIndex(0);
    step();
    EXPECT_EQ(list->rendererAt(2)->x(), 810);
}

TEST_F(ListTest, PagesSnapAndAreCountedAnewAsTheCollectionChanges) {
    const auto tunings = std::make_shared<ListCollection<int>>();
    list->setLayout(PagedGridLayout{});
    list->setSnapToPages(true);
    list->setDataProvider(tunings);
    step();
    // Even an empty collection makes one page.
    EXPECT_EQ(list->horizontalPageCount(), 1);
    tunings->appendAll(numbers(11));
    step();
    // Five cells fit on a page, so eleven need pages of 5, 5 and 1.
    EXPECT_EQ(list->horizontalPageCount(), 3);

    // A finger movement and the page it should end on. A negative way goes towards later pages,
    // and a hold of zero releases in motion.
    struct Swipe {
        double way;
        Seconds duration;
        Seconds hold;
        int page;
    };
    // The order matters, as each swipe starts from the page where the one before ended. A held
    // drag turns the page beyond half its width: 100 of 300 returns, 200 goes on. A flick turns it
    // however short, but by one page even at great speed, and not past the last.
    const Swipe swipes[] = {{-100, 0.2s, 0.2s, 0}, {-200, 0.2s, 0.2s, 1}, {40, 0.1s, 0s, 0},
                            {-280, 0.05s, 0s, 1},  {-40, 0.1s, 0s, 2},    {-200, 0.1s, 0s, 2}};
    for (const Swipe& swipe : swipes) {
        drag({150, 25}, {150 + swipe.way, 25}, swipe.duration, swipe.hold);
        step(1s);
        EXPECT_EQ(list->horizontalPageIndex(), swipe.page) << swipe.way;
        EXPECT_EQ(list->horizontalScrollPosition(), swipe.page * 300) << swipe.way;
    }

    list->setSelectedIndex(10);
    tunings->appendAll({11});
    step();
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    EXPECT_EQ(list->selectedIndex(), 10);
    // The page and the selection are reset at once, with no step in between.
    tunings->clear();
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(list->horizontalPageIndex(), 0);
    EXPECT_THAT(announced, ElementsAre(10, -1));
}

/// Names the selected number, or 0 while there is none.
class NumberPicker final : public PickerList<int> {
protected:
    [[nodiscard]] QString buttonLabel() const override { return QString::number(list().selectedItem()); }
};

class PickerTest : public ControlsFixture {
protected:
    PickerTest() {
        // Three cells of 35, so two of the five items start out of view.
        picker->list().setHeight(105);
        picker->list().setItemRenderer<EagerCell>(30, 35);
        picker->list().setItems({10, 20, 30, 40, 50});
        picker->list().setSelectedIndex(0);
    }

    const std::shared_ptr<NumberPicker> picker = place<NumberPicker>({400, 10, 30, 30});
    const int& changes = count(*picker, Control::CHANGE);
};

TEST_F(PickerTest, DropsDownScrollsAndClosesOnAPick) {
    // The counter is already running when the constructor selects index 0, so the tests compare
    // with its value at their start.
    const int before = changes;
    tap(*picker);
    EXPECT_EQ(picker->button().label(), "10");
    EXPECT_EQ(picker->list().boundsIn(nullptr), QRectF(400, 40, 30, 105));

    // Five cells take 175, so the list can scroll by 70 at most, and the step lets it settle
    // there. The tap at 130 is then 130 - 40 + 70 = 160 into the content, which is the fifth cell.
    drag({415, 130}, {415, 50}, 0.2s, 0.2s);
    step(1s);
    ASSERT_TRUE(picker->isOpen());
    tap({415, 130});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->button().label(), "50");
    EXPECT_EQ(changes, before + 1);
}

TEST_F(PickerTest, ClosesWithoutAChangeInEveryOtherWay) {
    const int before = changes;
    const auto below = place<Button>({0, 0, 50, 50});
    const int& tapsBelow = count(*below, Button::TRIGGERED);
    // Picking the item already selected, tapping elsewhere, going back, and removing the picker.
    // Removal must come last, as nothing puts the picker back on the stage for another round.
    const std::function<void()> ways[] = {[&] {
                                              tap({415, 55});
                                          },
                                          [&] { tap(*below); }, [&] { pressBack(); },
                                          [&] { picker->removeFromParent(); }};
    for (const auto& close : ways) {
        tap(*picker);
        ASSERT_TRUE(picker->isOpen());
        close();
        EXPECT_FALSE(picker->isOpen());
    }
    // The open list leaves the stage along with the picker.
    EXPECT_THAT(stage().children(), ElementsAre(below));
    EXPECT_EQ(changes, before);
    EXPECT_EQ(tapsBelow, 0);
}

} // namespace
} // namespace gearwick::test
