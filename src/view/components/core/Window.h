#pragma once

#include "view/components/core/StackedScreenNavigator.h"

namespace gearwick {

/// The root of the display list. It holds the screen stack and registers the embedded fonts.
class Window : public Sprite {
public:
    Window();

    [[nodiscard]] StackedScreenNavigator& screenNavigator() const { return *m_screenNavigator; }
    /// Makes the next change of screens go without a fade.
    void setSkipNextTransition(bool skip) { m_screenNavigator->setSkipNextTransition(skip); }

private:
    std::shared_ptr<StackedScreenNavigator> m_screenNavigator;
};

} // namespace gearwick
