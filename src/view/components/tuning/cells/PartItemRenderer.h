#pragma once

#include "view/components/tuning/cells/ThumbnailItemRenderer.h"

namespace gearwick {

class Part;

/// The cell of a part: its thumbnail above its name, which stands out while the part is on the car.
class PartItemRenderer : public ItemRenderer<std::shared_ptr<Part>, ThumbnailItemRenderer> {
public:
    [[nodiscard]] const std::shared_ptr<Part>& part() const { return data(); }

protected:
    void commitData() override;
    void commitSelection() override;
};

} // namespace gearwick
