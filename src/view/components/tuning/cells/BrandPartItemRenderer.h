#pragma once

#include "view/components/tuning/cells/ThumbnailItemRenderer.h"

namespace gearwick {

class DiskBrand;
class Image;

/// The cell of a wheel brand: its logo above its name.
class BrandPartItemRenderer : public ItemRenderer<std::shared_ptr<DiskBrand>, ThumbnailItemRenderer> {
public:
    [[nodiscard]] const std::shared_ptr<DiskBrand>& part() const { return data(); }

protected:
    void initialize() override;
    void commitData() override;
    void layout() override;

private:
    std::shared_ptr<Image> m_allBrandsImage;
};

} // namespace gearwick
