#pragma once

#include "platform/controls/Button.h"

namespace gearwick {

/// A button that answers touches up to a margin beyond its bounds.
class ExtentedButton : public Button {
public:
    void setHitAreaPadding(int padding) { m_hitAreaPadding = padding; }

    [[nodiscard]] QRectF touchRect() const override { return localBounds() + (QMarginsF() + m_hitAreaPadding); }

private:
    int m_hitAreaPadding = 0;
};

} // namespace gearwick
