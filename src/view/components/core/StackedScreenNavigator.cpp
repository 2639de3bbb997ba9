/*
 * Pushes and pops screens on a vector whose last element is the top, and fades between them
 * through the base navigator. A pop from the shown screen first fades to the target and removes
 * the screens above it only in transitionComplete().
 */
#include "view/components/core/StackedScreenNavigator.h"

#include "com/utils/FlurryAds.h"

#include <QScopeGuard>

namespace gearwick {

StackedScreenNavigator::StackedScreenNavigator() {
    addEventListener(TRANSITION_START, lifetime(), [this] { m_inTransition = true; });
}

void StackedScreenNavigator::pushScreen(const std::shared_ptr<StackedScreen>& screen, bool show) {
    FlurryAds::hide();
    // Read before the push, so that only the root finds the stack empty.
    screen->hasBackButton = !m_stack.empty();
    m_stack.push_back(screen);
    dispatchEvent(SCREEN_PUSHED, screen);
    addScreen(screen->screenName(), screen);
    if (show)
        showLevel(stackSize() - 1);
}

void StackedScreenNavigator::popScreen() {
    FlurryAds::hide();
    popToRootScreen(stackSize() - 2);
}

void StackedScreenNavigator::popToRootScreen(int level) {
    // With only the root left, popScreen() asks for level -1 and ends here.
    if (m_inTransition || level < 0 || level >= stackSize() - 1)
        return;
    // Screens that were pushed hidden have nothing to fade from.
    if (m_stack[static_cast<std::size_t>(level)] == activeScreen())
        removeScreensAbove(level);
    else
        m_popToLevel = level;
    // m_popToLevel is set by now, so even a change that completes at once finds it.
    showLevel(level);
}

void StackedScreenNavigator::transitionComplete() {
    // Cleared last, so a pop that a SCREEN_POPPED listener asks for during the removal is still
    // dropped.
    const auto becomeIdle = qScopeGuard([this] { m_inTransition = false; });
    ScreenNavigator::transitionComplete();
    if (const auto level = std::exchange(m_popToLevel, std::nullopt))
        removeScreensAbove(*level);
}

void StackedScreenNavigator::showLevel(int level) {
    const auto screen = m_stack[static_cast<std::size_t>(level)];
    showScreen(screen->screenName());
    screen->ShowDone();
}

void StackedScreenNavigator::removeScreensAbove(int level) {
    while (stackSize() > level + 1) {
        const auto screen = m_stack.back();
        removeScreen(screen->screenName());
        m_stack.pop_back();
        dispatchEvent(SCREEN_POPPED, screen);
    }
}

} // namespace gearwick
