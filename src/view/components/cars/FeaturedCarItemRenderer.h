#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

class Car;
class Quad;

/// A tile of the home screen: a featured car's picture, larger than the tile, under a glow that pulses.
class FeaturedCarItemRenderer : public ItemRenderer<std::shared_ptr<Car>, ListItemRenderer> {
public:
    [[nodiscard]] const std::shared_ptr<Car>& car() const { return data(); }
    /// Null until the tile has initialised.
    [[nodiscard]] const std::shared_ptr<ImageLoaderWithStates>& glow() const { return m_glow; }

protected:
    void initialize() override;
    void commitData() override;
    bool autoSizeIfNeeded() override { return true; }
    void layout() override;

private:
    void lightGlow();

    std::shared_ptr<Quad> m_touchArea;
    std::shared_ptr<ImageLoaderWithStates> m_glow;
    bool m_glowTweenAdded = false;
};

} // namespace gearwick
