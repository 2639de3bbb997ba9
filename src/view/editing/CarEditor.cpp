/*
 * Turns the events of the tuning screen into changes of the car, each followed by a redraw. Most
 * handlers read the selected slot from the screen anew, let a rule function change the model, and
 * then hand the affected slots to the car view. The order matters: several rule functions return
 * the very list of slots to redraw. The handlers also bring the screen's own controls, such as the
 * colour panel and the suspension control, in line with the new state.
 */
#include "view/editing/CarEditor.h"

#include "model/editing/PaintRules.h"
#include "model/editing/PartRules.h"
#include "model/editing/StateRules.h"
#include "model/parts/Part.h"
#include "model/parts/PartSlot.h"
#include "model/settings/SettingsProxy.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/tuning/panels/TuningColorsView.h"
#include "view/components/tuning/panels/TuningDiskSettingsView.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"
#include "view/components/tuning/panels/TuningSelectedStateView.h"
#include "view/components/tuning/panels/TuningSuspensionControl.h"

#include <QScopedValueRollback>

namespace gearwick {

CarEditor::CarEditor(TuningScreen& screen, std::shared_ptr<Car> car) : TuningFlow(screen), m_car(std::move(car)) {
    onScreen(TuningScreen::PART_SLOT_SELECTED,
             [this](const TuningScreen::SlotSelection& tab) { handleSlotSelected(tab.selectedByCarTouch); });
    onScreen(TuningScreen::PART_SELECTED, [this] { handlePartSelected(); });
    onScreen(TuningScreen::PART_SELECTED_DATA_CHANGE, [this] { handleWheelSizeChanged(); });
    onScreen(TuningScreen::PART_UNSELECTED, [this] { handlePartUnselected(); });
    onScreen(TuningScreen::SHAVING_SELECTED, [this] { handleShavingSelected(); });
    onScreen(TuningColorsView::COLOR_SELECTED, [this](const ColorChoice& choice) { paint(*choice.selectedColor); });
    onScreen(TuningSelectedColorView::TOGGLE_COLOR_SELECTION, [this] { toggleColorSelection(); });
    onScreen(TuningSelectedColorView::MATERIAL_SELECTED,
             [this](const MaterialChoice& choice) { handleMaterialSelected(choice); });
    onScreen(TuningSelectedStateView::STATE_SELECTED,
             [this](const StateChoice& choice) { handleStateSelected(choice.selectedState); });
    onScreen(TuningSelectedStateView::STATE_SELECTED_FOR_DISK_SETTINGS,
             [this](const StateChoice& choice) { handleStateSelectedForDiskSettings(choice.selectedState); });
    onScreen(TuningSuspensionControl::SUSPENSION_CHANGED,
             [this](const SuspensionChoice& choice) { handleSuspensionChanged(choice.suspension); });

    // A tab that was selected before these listeners existed sends no event here, so the colour
    // panel gets its first state by hand. Without a slot it is disabled.
    const auto firstSlot = screen.selectedPartSlot();
    screen.setColorsViewEnabled(firstSlot && isPaintable(*firstSlot));
}

void CarEditor::paint(const PartColor& color) {
    const auto slot = screen().selectedPartSlot();
    if (!slot)
        return;
    // A dummy slot stands for the whole car: the colour goes to the car, and the selected slots
    // are all drawn again.
    if (slot->dummy) {
        paintCar(*m_car, color);
        // Sets the flag for this one redraw and puts the old value back at the end of the block,
        // even if the redraw throws. It needs a name, since an unnamed object would be gone before
        // the next line.
        const QScopedValueRollback everyVinyl(carView().allSlotUpdate, true);
        carView().updateWithPartSlots(m_car->selectedPartSlotList(), true);
    } else {
        carView().updateWithPartSlots(paintSlot(*m_car, slot, color), true);
        screen().updateSelectedColorForPartSlot(slot);
    }
}

void CarEditor::handleSlotSelected(bool selectedByCarTouch) {
    const auto slot = screen().selectedPartSlot();
    // The event has to come with a tab selected, as the slot is used without a null test.
    screen().setColorsViewEnabled(isPaintable(*slot));
    // A slot chosen by touching the car is already in sight, so the car turns only for a choice
    // made elsewhere, and only if the user's settings allow it.
    if (!selectedByCarTouch && retrieveProxy<SettingsProxy>().currentSettings().autoscrollEnabled)
        carView().rotateToFrame(slot->bestViewFrameIndex);
}

void CarEditor::handlePartSelected() {
    const auto part = screen().selectedPart();
    // Such an entry is no real part but the way back to the brands, so nothing is fitted.
    if (part->isBack)
        return screen().setBrandsPanelVisible(true);

    const auto slot = part->parentSlot.lock();
    // A vinyl that is already on the car is focused, not fitted again. For other parts, choosing
    // the one already fitted changes nothing: no sound and no redraw.
    if (isAppliedVinyl(*slot, *part))
        focusVinyl(*slot, part);
    else if (slot->selectedPart != part)
        putOn(slot, part);
    updateColorViewEnabled();
}

// Fits the wheel again even though it may be the selected part already, because its data has
// changed. That is why it calls putOn() without the comparison in handlePartSelected().
void CarEditor::handleWheelSizeChanged() {
    const auto wheel = screen().selectedPart();
    const auto slot = wheel ? wheel->parentSlot.lock() : nullptr;
    if (!slot || slot->isExcluded)
        return;
    removeWheelMask();
    putOn(slot, wheel);
    updateColorViewEnabled();
    screen().updateSelectedColorForPartSlot(slot);
}

void CarEditor::handlePartUnselected() {
    const auto slot = filledSlot();
    if (!slot || slot->isMandatory)
        return;
    // The view and the suspension rule are both asked while the slot still holds its part;
    // takeOffPart() comes last for that reason.
    carView().removePartSlot(slot);
    if (locksSuspension(*slot))
        screen().setSuspensionControlEnabled(true);
    if (slot->name() == SlotName::DISKS)
        removeWheelMask();
    takeOffPart(*slot);
}

void CarEditor::putOn(const std::shared_ptr<PartSlot>& slot, const std::shared_ptr<Part>& part) {
    // The part is fitted first, so that locksSuspension() judges the slot with the new part in it.
    const auto changed = fitPart(*m_car, slot, part);
    screen().setSuspensionControlEnabled(!locksSuspension(*slot));
    TuningScreen::alertSoundPlay();
    carView().updateWithPartSlots(changed);
}

void CarEditor::removeWheelMask() {
    if (const auto masks = carView().partSlotMask) {
        carView().removePartSlot(masks);
        masks->selectedPart.reset();
    }
}

void CarEditor::handleMaterialSelected(const MaterialChoice& choice) {
    const auto slot = filledSlot();
    if (!slot)
        return;
    // For the whole car, the dummy's own part has to remember the material as well, besides the
    // parts of the car.
    if (slot->dummy) {
        slot->selectedPart->selectedMaterial = choice.selectedMaterial;
        chooseMaterialForCar(*m_car, *choice.selectedMaterial);
        carView().updateWithPartSlots(m_car->selectedPartSlotList());
    } else {
        chooseMaterial(*slot, choice.selectedMaterial);
        screen().setColorsViewEnabled(isPaintable(*slot));
        carView().updateWithPartSlots({slot});
    }
}

void CarEditor::handleStateSelected(const QString& stateName) {
    const auto slot = filledSlot();
    if (!slot)
        return;
    chooseState(*slot, stateName);
    {
        // The car view draws neon as lit during this redraw only if the new state is a lit one.
        // The inner block restores the flag before the screen's controls are updated.
        const QScopedValueRollback lit(carView().neonOn, isLitState(stateName));
        carView().updateWithPartSlots({slot});
    }
    updateColorViewEnabled();
    screen().updateSelectedColorForPartSlot(slot);
}

void CarEditor::handleStateSelectedForDiskSettings(const QString& stateName) {
    const auto slot = filledSlot();
    const auto wheelSettings = screen().partDiskSettingView();
    // Only the open wheel settings can combine neon with their choices; without them the switch springs back.
    if (!slot || !wheelSettings)
        return screen().updateSelectedColorForPartSlot(slot);

    const bool neonOn = stateName == StateName::NEON;
    // Here a state other than neon counts as no state: the selected one is cleared and the wheel
    // settings get false.
    if (!neonOn)
        slot->selectedPart->setSelectedState(nullptr);
    wheelSettings->doChangeData(neonOn);
}

void CarEditor::handleSuspensionChanged(int suspension) {
    // Stored first, because updateSuspension() is given no value of its own.
    m_car->suspension = suspension;
    carView().updateSuspension();
}

void CarEditor::handleShavingSelected() {
    // The left position of the switch means no shaving: leftIsSelected() true gives setShaving()
    // false.
    const auto changed = setShaving(*m_car, !screen().shavingCheck().leftIsSelected());
    if (!changed.empty())
        carView().updateWithPartSlots(changed);
}

void CarEditor::toggleColorSelection() {
    if (screen().colorSelectionOpened())
        screen().closeColorSelection();
    else
        screen().openColorSelection();
}

void CarEditor::updateColorViewEnabled() {
    const auto slot = screen().selectedPartSlot();
    // There are three outcomes: yes, no, and no answer. Without an answer, or without a slot, the
    // panel stays as it is.
    if (const auto paintable = slot ? isPaintableInItsState(*slot) : std::nullopt)
        screen().setColorsViewEnabled(*paintable);
}

std::shared_ptr<PartSlot> CarEditor::filledSlot() const {
    auto slot = screen().selectedPartSlot();
    // Covers both a missing tab and an empty slot, so callers may use selectedPart after a single
    // null test.
    return slot && slot->selectedPart ? slot : nullptr;
}

} // namespace gearwick
