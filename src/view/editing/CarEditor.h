#pragma once

#include "view/editing/TuningFlow.h"

namespace gearwick {

struct MaterialChoice;
struct PartColor;

/// Carries out what the user chooses on the tuning screen: applies the rules of model/editing to the car, and has the
/// car view draw again just the slots that changed.
class CarEditor : public TuningFlow {
public:
    CarEditor(TuningScreen& screen, std::shared_ptr<Car> car);

    /// Paints the slot of the selected tab, or the whole car.
    void paint(const PartColor& color);

private:
    void handleSlotSelected(bool selectedByCarTouch);
    void handlePartSelected();
    void handleWheelSizeChanged();
    void handlePartUnselected();
    void putOn(const std::shared_ptr<PartSlot>& slot, const std::shared_ptr<Part>& part);
    void removeWheelMask();

    void handleMaterialSelected(const MaterialChoice& choice);
    void handleStateSelected(const QString& stateName);
    void handleStateSelectedForDiskSettings(const QString& stateName);
    void handleSuspensionChanged(int suspension);
    void handleShavingSelected();
    void toggleColorSelection();
    void updateColorViewEnabled();

    /// The slot of the selected tab if it holds a part, else null.
    [[nodiscard]] std::shared_ptr<PartSlot> filledSlot() const;

    std::shared_ptr<Car> m_car;
};

} // namespace gearwick
