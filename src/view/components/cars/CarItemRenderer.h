#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

class Car;
class Quad;

/// A cell of the home screen's list of models: the car's picture above its name without the make.
class CarItemRenderer : public ItemRenderer<std::shared_ptr<Car>, ListItemRenderer> {
public:
    [[nodiscard]] const std::shared_ptr<Car>& car() const { return data(); }

protected:
    void initialize() override;
    void commitData() override;
    bool autoSizeIfNeeded() override { return true; }
    void layout() override;

private:
    std::shared_ptr<Quad> m_background;
};

} // namespace gearwick
