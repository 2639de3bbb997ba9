#pragma once

#include "platform/controls/ScrollContainer.h"

namespace gearwick {

class CarBackground;

/// A scrolling row of the backgrounds' thumbnails. The user's own have a delete button.
class BackgroundStrip : public ScrollContainer {
public:
    static constexpr EventType<std::shared_ptr<CarBackground>> CELL_TAPPED{"CellTapped"};
    static constexpr EventType<std::shared_ptr<CarBackground>> DELETE_TAPPED{"DeleteTapped"};

    BackgroundStrip();

    /// Makes all cells anew. A cell is named "background " and its background's id.
    void showBackgrounds(const std::vector<std::shared_ptr<CarBackground>>& backgrounds);

private:
    void addCell(const std::shared_ptr<CarBackground>& background);
};

} // namespace gearwick
