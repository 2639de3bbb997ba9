#pragma once

#include "view/components/core/ListItemRenderer.h"

namespace gearwick {

struct DiskOption;

/// The cell of one option of the wheel settings. It is named after the option's id.
class CamberItemRenderer : public ItemRenderer<const DiskOption*, ListItemRenderer> {
public:
    [[nodiscard]] const DiskOption& item() const { return *data(); }

protected:
    void initialize() override;
    void commitSelection() override;

private:
    void addPicture(Sprite& look, const QString& textureName);
    void addTitle(Sprite& look, Rgb color);
    void center(DisplayObject& object) const;

    std::shared_ptr<Sprite> m_normalLook;
    std::shared_ptr<Sprite> m_selectedLook;
};

} // namespace gearwick
