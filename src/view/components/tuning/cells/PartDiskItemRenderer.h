#pragma once

#include "view/components/tuning/cells/PartItemRenderer.h"

namespace gearwick {

class Button;
class DiskSizeStepper;
class PartDisk;

/// The cell of a wheel, or of the entry that leads back to the brands. The selected wheel has a size stepper and a
/// settings button, if it has sizes and states to choose from.
class PartDiskItemRenderer : public PartItemRenderer {
public:
    struct SettingsRequest {
        std::shared_ptr<PartDiskItemRenderer> part;
    };

    /// The owner list sends it once the stepper has changed the wheel's `selectedDiskSize`.
    static constexpr EventType<> EVENT_CHANGE_PART_DATA{"changePartData"};
    /// The owner list sends it when the settings button of a cell is pressed.
    static constexpr EventType<SettingsRequest> EVENT_OPEN_DISK_SETTINGS_VIEW{"EVENT_OPEN_DISK_SETTINGS_VIEW"};

    /// Null for the entry that leads back.
    [[nodiscard]] std::shared_ptr<PartDisk> partDisk() const;

protected:
    void initialize() override;
    void draw() override;
    void commitData() override;
    void layout() override;
    void touchHandler(const TouchEvent& event) override;

private:
    void refreshButtons();
    void layoutCaption();
    void applySize();
    void requestSettings();
    [[nodiscard]] bool beganOnFace(const Touch& touch) const;

    std::shared_ptr<Button> m_backButton;
    std::shared_ptr<Button> m_settingsButton;
    std::shared_ptr<DiskSizeStepper> m_stepper;
};

} // namespace gearwick
