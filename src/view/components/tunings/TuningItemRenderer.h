#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

struct Tuning;

/// A tile of the garage: the first snapshot of a tuning above its name.
class TuningItemRenderer : public ItemRenderer<std::shared_ptr<Tuning>, ListItemRenderer> {
public:
    TuningItemRenderer();

protected:
    void commitData() override;
    void layout() override;
};

} // namespace gearwick
