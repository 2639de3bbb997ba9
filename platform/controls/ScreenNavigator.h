#pragma once

#include "platform/controls/Screen.h"

#include <map>

namespace gearwick {

/// Holds screens under names and shows one at a time, with a cross-fade between them. It fills the stage unless its
/// size is set. A screen that is not shown is off the stage, and is never disposed by a change.
class ScreenNavigator : public Control {
public:
    /// A change begins; activeScreen() is the arriving screen already, but is not on the stage yet.
    static constexpr EventType<> TRANSITION_START{"transitionStart"};
    static constexpr EventType<> TRANSITION_COMPLETE{"transitionComplete"};
    static constexpr Seconds FADE_DURATION = 0.25s;

    ScreenNavigator();

    /// Throws std::invalid_argument for null and for a name that is taken.
    void addScreen(const QString& id, std::shared_ptr<Screen> screen);
    /// Lets go of a screen, shown or not, without disposing it. An unknown name is ignored.
    void removeScreen(const QString& id);
    [[nodiscard]] bool hasScreen(const QString& id) const { return m_screens.contains(id); }

    /// Changes to a screen, after completing a change that is under way; the active one stays as it is. The first
    /// screen has nothing to fade from, so that change completes within this call. Throws std::invalid_argument for an
    /// unknown name.
    void showScreen(const QString& id);
    /// The screen that is shown or arriving, or null.
    [[nodiscard]] const std::shared_ptr<Screen>& activeScreen() const { return m_active; }

    /// Makes the next change complete within showScreen(). That change clears the flag, and nothing else does.
    void setSkipNextTransition(bool skip) { m_skipNextTransition = skip; }

    /// Only the active screen takes touches.
    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;

protected:
    void draw() override;
    void onDispose() override;

    /// Ends every change: takes the leaving screen off the stage and sends TRANSITION_COMPLETE. An override calls this
    /// first.
    virtual void transitionComplete();

private:
    void fitStage();
    void startFade();

    std::map<QString, std::shared_ptr<Screen>> m_screens;
    std::shared_ptr<Screen> m_active;
    std::shared_ptr<Screen> m_leaving;
    bool m_changing = false;
    bool m_skipNextTransition = false;
    Scope m_fade{lifetime()};
    Scope m_onStage{lifetime()};
};

} // namespace gearwick
