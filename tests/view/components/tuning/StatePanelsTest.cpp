/*
 * Checks the two panels that choose a part's state: the radios for lights and neon, and the wheel
 * settings with their options. State names can be joined from pieces by dashes, such as
 * cm1-neon-of2, and the panels offer what occurs in the names of the slot's part. Choices arrive
 * at the listeners on the screen, which note them in heard.
 */
#include "PanelFixture.h"
#include "view/components/tuning/panels/CamberItemRenderer.h"
#include "view/components/tuning/panels/TuningDiskSettingsView.h"
#include "view/components/tuning/panels/TuningSelectedStateView.h"
#include "view/components/tuning/panels/XelRadio.h"

namespace gearwick::test {
namespace {

class StatePanels : public PanelFixture {
protected:
    StatePanels() {
        screen->addEventListener(
            TuningSelectedStateView::STATE_SELECTED, lifetime(), [this](const StateChoice& choice) {
                heard << choice.selectedState;
                slot->selectedPart->Part::setSelectedState(slot->selectedPart->getState(choice.selectedState));
            });
        // Only noted, not applied, so the part keeps its state after such a choice.
        screen->addEventListener(TuningSelectedStateView::STATE_SELECTED_FOR_DISK_SETTINGS, lifetime(),
                                 [this](const StateChoice& choice) { heard << "wheel:" + choice.selectedState; });
    }

    template <class Panel>
    std::shared_ptr<Panel> show(const QStringList& states, const QString& selected = {}) {
        // Clears away the panel of an earlier call, since listed searches the whole screen.
        screen->disposeChildren();
        slot = slotWith(makePart<PartDisk>({}, states), selected);
        auto panel = place<Panel>();
        panel->setHeight(PANEL_HEIGHT);
        panel->updateWithLanguage(language);
        panel->setPartSlot(slot);
        step();
        return panel;
    }

    /// The captions of every `T`, those of the selected ones in brackets.
    template <class T, class Caption>
    QString listed(Caption caption) const {
        QStringList captions;
        for (const auto& item : findAll<T>()) {
            const QString text = std::invoke(caption, *item);
            captions << (item->isSelected() ? '[' + text + ']' : text);
        }
        return captions.join(' ');
    }

    std::shared_ptr<PartSlot> slot;
};

TEST_F(StatePanels, ListLightsAndNeonWithoutOverlap) {
    // shaving brings no radio of its own, and cm1-neon marks ON because it contains neon. Lights
    // and neon together share one OFF.
    const struct {
        QStringList states;
        QString selected;
        QString radios;
    } cases[] = {
        {{"cm1"}, "cm1", "[NO STATE]"},
        {{"lights"}, "", "[AUS] LICHT"},
        {{"lights", "shaving"}, "lights", "AUS [LICHT]"},
        {{"neon", "cm1-neon"}, "cm1-neon", "OFF [ON]"},
        {{"lights", "neon"}, "lights", "OFF ON [LICHT]"},
    };
    for (const auto& [states, selected, radios] : cases) {
        const auto panel = show<TuningSelectedStateView>(states, selected);
        EXPECT_EQ(listed<XelRadio>(&XelRadio::label), radios);
        EXPECT_EQ(withText("NEON") != nullptr, states.contains("neon"));
        double bottom = 0;
        // exchange returns the previous radio's bottom and stores this one's, so each radio is
        // held against the one above it.
        for (const auto& radio : findAll<XelRadio>())
            EXPECT_GE(radio->y(), std::exchange(bottom, radio->boundsIn(panel.get()).bottom()));
        EXPECT_LE(bottom, PANEL_HEIGHT);
    }
    EXPECT_EQ(heard, QStringList());
}

TEST_F(StatePanels, AChoiceGoesToTheWheelSettingsWhileTheyHaveComposedTheState) {
    show<TuningSelectedStateView>({"lights"});
    // The first Aus and the second Licht are already selected and report nothing; the last Aus
    // reports the empty name.
    for (const auto* radio : {"Aus", "Licht", "Licht", "Aus"})
        tapText(radio);
    show<TuningSelectedStateView>({"neon", "neon-of2"}, "neon-of2");
    // The part is in neon-of2, a composed state, so both choices go to the wheel settings.
    tapText("OFF");
    tapText("ON");
    EXPECT_EQ(heard, QStringList({"lights", "", "wheel:", "wheel:neon"}));
}

TEST_F(StatePanels, WheelSettingsOfferOnlyWhatOccursInTheStates) {
    show<TuningDiskSettingsView>({"trl", "trr", "cm1", "cm3-of1"}, "cm3-of1");
    // The order is the panel's own, not that of the states. cm3 and of1 are offered although they
    // occur only joined.
    EXPECT_EQ(listed<CamberItemRenderer>(&DisplayObject::name), "trr trl cm1 [cm3] [of1]");
    show<TuningDiskSettingsView>({"of4-trl", "neon"});
    EXPECT_EQ(listed<CamberItemRenderer>(&DisplayObject::name), "trl of4");
    EXPECT_EQ(heard, QStringList());
}

TEST_F(StatePanels, WheelSettingsComposeTheStateOrFallBack) {
    const auto settings = show<TuningDiskSettingsView>({"cm1", "cm2", "cm1-of2", "neon", "cm1-neon-of2", "trr"});
    for (const auto* option : {"cm2", "of2", "cm1"})
        tapNamed(option);
    // No state joins cm2 and of2, so the empty one is reported. of2 stays chosen all the same, and
    // once cm1 replaces cm2 the result is cm1-of2.
    EXPECT_EQ(std::exchange(heard, {}), QStringList({"cm2", "", "cm1-of2"}));

    // With neon switched on, the fallback becomes neon. cm1 and of2 still stand, giving
    // cm1-neon-of2; trr fits no state until a second tap takes it back. Tapping cm1 and of2 then
    // removes them too.
    settings->doChangeData(true);
    for (const auto* option : {"trr", "trr", "cm1", "of2"})
        tapNamed(option);
    EXPECT_EQ(std::exchange(heard, {}), QStringList({"cm1-neon-of2", "neon", "cm1-neon-of2", "neon", "neon"}));

    settings->addEventListener(TuningDiskSettingsView::CLOSE, lifetime(), [&] { heard << "close"; });
    tapNamed("btn_camber_close");
    EXPECT_EQ(heard, QStringList({"close"}));
}

} // namespace
} // namespace gearwick::test
