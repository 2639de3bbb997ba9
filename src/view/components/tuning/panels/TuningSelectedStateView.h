#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"
#include "view/components/tuning/panels/Choices.h"

namespace gearwick {

class MultilingualLabel;
class PanelGround;
class Part;
class RadioColumn;

/// The panel that switches the lights or the neon of a slot's part on and off. It starts WIDTH wide.
class TuningSelectedStateView : public Control, public Multilingual {
public:
    /// The user has picked a state, here or in the wheel settings. It bubbles.
    static constexpr EventType<StateChoice> STATE_SELECTED{"StateSelected"};
    /// Sent in its place while the part is in a state that the wheel settings have composed. It bubbles.
    static constexpr EventType<StateChoice> STATE_SELECTED_FOR_DISK_SETTINGS{"StateSelectedForDiskSettings"};

    static constexpr double WIDTH = 64;

    TuningSelectedStateView();

    [[nodiscard]] const std::shared_ptr<PartSlot>& partSlot() const { return m_partSlot; }
    /// Shows the slot as it is now, also when it is the one shown already.
    void setPartSlot(std::shared_ptr<PartSlot> partSlot);

    void updateWithLanguage(const Language& language) override;

protected:
    void draw() override;

private:
    void listStates(const Part& part);
    void choose(const QString& stateName);

    std::shared_ptr<PartSlot> m_partSlot;
    std::optional<Language> m_language;
    std::shared_ptr<PanelGround> m_ground;
    std::shared_ptr<MultilingualLabel> m_neonTitle;
    std::shared_ptr<RadioColumn> m_radios;
};

} // namespace gearwick
