#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

class Texture;

/// What one page of a carousel shows.
struct PageItem {
    QString testText;
    /// Null leaves the page's picture as it is.
    std::shared_ptr<Texture> texture;

    bool operator==(const PageItem&) const = default;
};

/// One page of a carousel: a picture that fills the cell. Its caption is kept but not shown.
class PageItemRenderer : public ItemRenderer<PageItem, ListItemRenderer> {
protected:
    void initialize() override;
    void commitData() override;
    void layout() override;
    [[nodiscard]] bool useEmbeddedFont() const override { return true; }
};

} // namespace gearwick
