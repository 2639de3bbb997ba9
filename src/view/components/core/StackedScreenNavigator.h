#pragma once

#include "platform/controls/ScreenNavigator.h"
#include "view/components/core/StackedScreen.h"

namespace gearwick {

/// Keeps the screens in a stack and shows the top one. A screen leaves the stack when the fade away from it has ended;
/// a pop that is asked for during a fade is dropped.
class StackedScreenNavigator : public ScreenNavigator {
public:
    static constexpr EventType<std::shared_ptr<StackedScreen>> SCREEN_PUSHED{"ScreenPushed"};
    static constexpr EventType<std::shared_ptr<StackedScreen>> SCREEN_POPPED{"ScreenPopped"};

    StackedScreenNavigator();

    void pushScreen(const std::shared_ptr<StackedScreen>& screen, bool show = true);
    void popScreen();
    /// Goes back to the screen at this index of the stack; 0 is the root.
    void popToRootScreen(int level = 0);

    [[nodiscard]] int stackSize() const { return static_cast<int>(m_stack.size()); }
    [[nodiscard]] bool inTransition() const { return m_inTransition; }

protected:
    void transitionComplete() override;

private:
    void showLevel(int level);
    void removeScreensAbove(int level);

    std::vector<std::shared_ptr<StackedScreen>> m_stack;
    std::optional<int> m_popToLevel;
    bool m_inTransition = false;
};

} // namespace gearwick
