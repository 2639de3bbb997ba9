#pragma once

#include "platform/controls/Button.h"

namespace gearwick {

/// A button whose touch area reaches well beyond its bounds, and stays as it was at its first touch test.
class HitExtButton : public Button {
public:
    [[nodiscard]] QRectF touchRect() const override {
        if (!m_keptRect)
            m_keptRect = Button::touchRect() + (QMarginsF() + REACH);
        return *m_keptRect;
    }

private:
    static constexpr double REACH = 10;

    mutable std::optional<QRectF> m_keptRect;
};

} // namespace gearwick
