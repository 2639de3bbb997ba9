#pragma once

#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"
#include "view/components/tuning/panels/Choices.h"

namespace gearwick {

class Button;
class PanelGround;
struct DiskOption;
template <class T>
class List;

/// The pop-over in which the user sets the rotation, camber and offset of a wheel. It reports the state that they make
/// up with TuningSelectedStateView::STATE_SELECTED, which bubbles. It starts at its proper size.
class TuningDiskSettingsView : public Control, public Multilingual {
public:
    /// The close button was pressed; the host removes the pop-over.
    static constexpr EventType<> CLOSE{"close"};

    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 65;
    static constexpr double ITEM_WIDTH = 22;
    static constexpr double ITEM_HEIGHT = 20;
    static constexpr double ITEM_VGAP = 2;
    static constexpr double ITEM_HGAP = 2;

    TuningDiskSettingsView();

    [[nodiscard]] const std::shared_ptr<PartSlot>& partSlot() const { return m_partSlot; }
    /// Offers the options of the slot's wheel, with those of its present state selected.
    void setPartSlot(std::shared_ptr<PartSlot> partSlot);

    /// Reports the state of the selected options; with neon if `neonOn`, or if the wheel's present state has it.
    void doChangeData(bool neonOn = false);

    void updateWithLanguage(const Language&) override {}

protected:
    void draw() override;

private:
    using Row = List<const DiskOption*>;

    std::shared_ptr<Row> addRow(int line, const QString& icon);

    std::shared_ptr<PartSlot> m_partSlot;
    /// Off while the rows are being set from the model.
    bool m_dispatches = true;
    std::shared_ptr<PanelGround> m_ground;
    std::shared_ptr<Row> m_rotationRow;
    std::shared_ptr<Row> m_camberRow;
    std::shared_ptr<Row> m_offsetRow;
    std::shared_ptr<Button> m_closeButton;
};

} // namespace gearwick
