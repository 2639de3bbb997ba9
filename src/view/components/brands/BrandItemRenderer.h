#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

class Brand;
class Quad;

/// A cell of the home screen's brand list: the brand's logo on the menu's dark band.
class BrandItemRenderer : public ItemRenderer<std::shared_ptr<Brand>, ListItemRenderer> {
public:
    [[nodiscard]] const std::shared_ptr<Brand>& brand() const { return data(); }

protected:
    void initialize() override;
    void commitData() override;
    void layout() override;

private:
    std::shared_ptr<Quad> m_background;
};

} // namespace gearwick
