#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

class Quad;

/// What the cells of parts and of wheel brands share: a picture and a dimmed caption on the menu's light ground.
class ThumbnailItemRenderer : public ListItemRenderer {
protected:
    static constexpr double DIMMED_CAPTION_ALPHA = 0.5;

    void initialize() override;
    void layout() override;

    [[nodiscard]] Quad& background() const { return *m_background; }

private:
    std::shared_ptr<Quad> m_background;
};

} // namespace gearwick
