#pragma once

#include "view/components/downloads/DownloadsRowView.h"

namespace gearwick {

/// The row that keeps the car's factory parts in the cache.
class DownloadsDefCarSlotView : public DownloadsRowView {
public:
    /// It bubbles.
    static constexpr EventType<> SELECTION_DEF_CAR_STATE_CHANAGED{"SelectionDefCarChanged"};

    DownloadsDefCarSlotView() : DownloadsRowView(WIDTH, SELECTION_DEF_CAR_STATE_CHANAGED) {
        showTexts("SAVE THE CAR (DEFAULT) ", {});
    }

    void checked(bool value) { setChecked(value); }

private:
    static constexpr double WIDTH = 130;
};

} // namespace gearwick
