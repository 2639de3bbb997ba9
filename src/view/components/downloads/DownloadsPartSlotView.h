#pragma once

#include "view/components/downloads/DownloadsRowView.h"

namespace gearwick {

class PartSlot;

/// The row of one slot, or of one group of a slot, with the count of its parts that are in the cache.
class DownloadsPartSlotView : public DownloadsRowView {
public:
    /// It bubbles.
    static constexpr EventType<> SELECTION_STATE_CHANAGED{"SelectionChanged"};

    DownloadsPartSlotView();

    [[nodiscard]] const std::shared_ptr<PartSlot>& partSlot() const { return m_partSlot; }
    void setPartSlot(std::shared_ptr<PartSlot> partSlot);

    void refresh() override;

private:
    std::shared_ptr<PartSlot> m_partSlot;
};

} // namespace gearwick
