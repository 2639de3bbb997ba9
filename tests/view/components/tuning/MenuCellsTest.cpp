/*
 * Tests the cells of the tuning menu: slot tabs, parts, wheels, brands, the summary of a fitted
 * part and the row that holds a slot's parts. Several tests put models into a List through listOf,
 * then tap the cells and read back captions, selection and shown buttons. Cells report through
 * events heard on the list, and the list's own selection is compared with what the cells draw.
 */
#include "PanelFixture.h"
#include "model/disks/DiskBrand.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/cells/BrandPartItemRenderer.h"
#include "view/components/tuning/cells/PartCaption.h"
#include "view/components/tuning/cells/PartDiskItemRenderer.h"
#include "view/components/tuning/cells/PartSlotItemRenderer.h"
#include "view/components/tuning/cells/TunedPartView.h"
#include "view/components/tuning/menu/PartsRow.h"

namespace gearwick::test {
namespace {

class MenuCells : public PanelFixture {
protected:
    // Cells are 87 wide with gaps of 10, so cell n starts at 97 * n and four of them take 378 of
    // the 480. The step gives the list time to lay them out before a test looks for them.
    template <class Cell, class Item>
    std::shared_ptr<List<Item>> listOf(const std::vector<Item>& items) {
        auto list = place<List<Item>>();
        list->setSize(480, 55);
        list->setLayout(HorizontalLayout{.gap = 10});
        list->setClipContent(false);
        list->template setItemRenderer<Cell>(87, 55);
        list->setItems(items);
        step();
        return list;
    }

    // The smallest size is also the one fitted at first: a wheel of 17 to 19 starts at 17.
    static std::shared_ptr<PartDisk> wheel(const QString& name, int min, int max, const QStringList& states = {}) {
        auto disk = makePart<PartDisk>({}, states);
        disk->name = name;
        disk->radius = min;
        disk->properties = {{"size", QString::number(min)}, {"min_size", min}, {"max_size", max}};
        return disk;
    }
};

TEST_F(MenuCells, CaptionsTranslateTheFirstPlaceholderOrAreUpperCased) {
    // Without a placeholder the whole name is upper-cased; with one, only the inserted word is,
    // and the rest stays as it is. {custom} takes precedence, so in the last case {factory}
    // remains although it stands further left.
    const std::pair<QString, QString> cases[] = {
        {"Wing 2", "WING 2"},
        {"{custom} no. 1 {custom}", "EIGEN no. 1 {custom}"},
        {"{factory} 70%", "SERIE 70%"},
        {"{factory} {custom}", "{factory} EIGEN"},
    };
    for (const auto& [name, caption] : cases) {
        Part part;
        part.name = name;
        EXPECT_EQ(captionOf(part), caption);
    }
}

TEST_F(MenuCells, TabsAreAsWideAsTheirTitlesAndTellTheScreen) {
    // Shared by the tabs, whose measured widths are kept under the slot's name and not under the
    // translated title.
    const auto widths = std::make_shared<PartSlotItemRenderer::Widths>();
    const auto tabs = place<List<std::shared_ptr<PartSlot>>>();
    tabs->setLayout(HorizontalLayout{});
    tabs->setVirtual(false);
    tabs->setItemRendererFactory(lifetime(), [&] {
        auto tab = std::make_shared<PartSlotItemRenderer>();
        tab->language = language;
        tab->partSlotNameWidthsMap = widths;
        return tab;
    });
    tabs->setItems({std::make_shared<PartSlot>("ALL"), std::make_shared<PartSlot>("disks")});
    step();

    EXPECT_EQ(shownTexts(), QStringList({"ALLE", "RÄDER"}));
    EXPECT_GT(widths->at("disks"), widths->at("ALL"));
    EXPECT_EQ(tabs->rendererAt(1)->bounds(), QRectF(widths->at("ALL"), 0, widths->at("disks"), 36));

    const auto widthsBefore = *widths;
    tap(tabs->rendererAt(1)->localToGlobal({1, 1}));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // Selecting a tab must leave the measured widths alone, or the tabs after it would shift.
    EXPECT_EQ(*widths, widthsBefore);
}

TEST_F(MenuCells, APartOfAnExcludedSlotNeverLooksSelected) {
    for (const bool excluded : {false, true}) {
        const auto slot = slotWith(makePart());
        slot->isExcluded = excluded;
        const auto list = listOf<PartItemRenderer>(slot->possibleParts);
        tap(*list->rendererAt(0));

        const auto caption = shown<PartItemRenderer>()->label();
        // The list does select the cell; only the look differs, with a plain caption at half
        // strength when the slot is excluded.
        EXPECT_EQ(list->selectedIndex(), 0);
        EXPECT_EQ(caption->format().bold, !excluded);
        EXPECT_EQ(caption->alpha(), excluded ? 0.5 : 1);
    }
}

TEST_F(MenuCells, TheStepperStaysWithinTheSizesAndIsNoSecondTapOnTheWheel) {
    const auto star = wheel("Star", 17, 19);
    const auto list = listOf<PartDiskItemRenderer>(PartSlot::Parts{star});
    list->addEventListener(PartDiskItemRenderer::EVENT_CHANGE_PART_DATA, lifetime(),
                           [&] { heard << QString::number(star->selectedDiskSize); });
    list->addEventListener(ListItemRenderer::ITEM_SELECTED_AGAIN, lifetime(), [&] { heard << "again"; });
    EXPECT_FALSE(named("btn_radius_plus"));

    tapText("Star");
    EXPECT_TRUE(withText("17"));
    // At 17 the minus does nothing, then three pluses give 18, 19 and nothing, and the later minus
    // gives 18. The steps lie on the selected wheel, yet only the last tap on its name counts as
    // selecting it again.
    tapNamed("btn_radius_minus");
    for (int i = 0; i < 3; ++i)
        tapNamed("btn_radius_plus");
    EXPECT_EQ(named("btn_radius_plus")->alpha(), 0.5);
    tapNamed("btn_radius_minus");
    EXPECT_EQ(named("btn_radius_plus")->alpha(), 1);
    tapText("Star");
    EXPECT_EQ(heard, QStringList({"18", "19", "18", "again"}));
}

TEST_F(MenuCells, ASelectedWheelShowsOnlyTheButtonsItHasUseFor) {
    const auto back = makePart();
    back->isBack = true;
    const auto list = listOf<PartDiskItemRenderer>(PartSlot::Parts{
        back, wheel("Plain", 0, 19), wheel("Two", 17, 18, {"cm1", "neon"}), wheel("Three", 18, 18, {"a", "b", "c"})});
    // Plain starts at 0 and gets no stepper. Two spans 17 to 18 and gets one, but its two states
    // bring no btn_settings. Three has a single size and so no stepper, while its three states
    // bring the settings.
    const QStringList buttons[] = {{"btn_back"},
                                   {"btn_back"},
                                   {"btn_back", "btn_radius_minus", "btn_radius", "btn_radius_plus"},
                                   {"btn_back", "btn_settings"}};
    for (int index = 0; index < list->itemCount(); ++index) {
        tap(list->rendererAt(index)->localToGlobal({43, 16}));
        QStringList shownButtons;
        // Searches the whole screen, so a cell that kept its buttons after losing the selection
        // would show up here.
        for (const auto& button : findAll<Button>(isShown))
            shownButtons << button->name();
        EXPECT_EQ(list->selectedIndex(), index);
        EXPECT_EQ(shownButtons, buttons[index]) << index;
    }

    std::shared_ptr<ItemRendererBase> asking;
    list->addEventListener(PartDiskItemRenderer::EVENT_OPEN_DISK_SETTINGS_VIEW, lifetime(),
                           [&](const PartDiskItemRenderer::SettingsRequest& request) { asking = request.part; });
    tapNamed("btn_settings");
    // The request carries the cell itself, not its model. The wheel at index 3 is still the
    // selected one from the loop.
    EXPECT_EQ(asking, list->rendererAt(3));
}

TEST_F(MenuCells, ABrandWithoutAnIdStaysBlank) {
    const std::vector brands{std::make_shared<DiskBrand>(), std::make_shared<DiskBrand>()};
    brands[0]->id = "0";
    brands[0]->name = "All brands";
    brands[0]->isAllBrands = true;
    brands[1]->name = "Broken";
    listOf<BrandPartItemRenderer>(brands);

    EXPECT_TRUE(withText("ALL BRANDS"));
    EXPECT_FALSE(withText("BROKEN"));
}

TEST_F(MenuCells, ASummaryRowNamesTheSlotAndItsPart) {
    const auto row = place<TunedPartView>();
    row->setSize(120, 10);
    row->updateWithLanguage(language);
    row->setPartSlot(slotWith(nullptr));
    step();
    EXPECT_EQ(shownTexts(), QStringList({"RÄDER", "N/A"}));

    row->setPartSlot(slotWith(wheel("{factory}", 0, 0)));
    step();
    EXPECT_EQ(shownTexts(), QStringList({"RÄDER", "SERIE"}));
}

TEST_F(MenuCells, TheWindowsShowTheirOwnTintAmongOthersOfTheSameDarkness) {
    const auto tuning = std::make_shared<TuningScreen>();
    const auto row = screen->addNew<PartsRow>(*tuning, 10.0);
    row->setRowWidth(480);
    const auto windows = std::make_shared<PartSlot>("windows");
    std::vector<std::shared_ptr<Part>> tints;
    // Names ending in % get brightness 0.4 and the others 1, so tints 2 and 3 are equally dark. A
    // search by darkness alone would stop at 2.
    for (const QString name : {"Clear", "Smoke", "Clear 40%", "Smoke 40%"}) {
        auto tint = makePart({"glossy"});
        tint->name = name;
        tint->setBrightness(name.endsWith('%') ? 0.4 : 1);
        windows->addPossiblePart(tint);
        tints.push_back(tint);
    }
    windows->selectedPart = tints[3];
    int announced = 0;
    tuning->addEventListener(TuningScreen::PART_SELECTED, lifetime(), [&] { ++announced; });

    row->showSlot(windows);
    step();
    EXPECT_EQ(row->selectedPart(), tints[3]) << "not the other glass of the same darkness, which would be fitted";
    // Showing the slot announces the selection by itself, without a tap, and must do so just once.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(windows->possibleParts, tints) << "the tints keep their order";
}

} // namespace
} // namespace gearwick::test
