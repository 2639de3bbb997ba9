#pragma once

#include "platform/controls/Control.h"

namespace gearwick {

class ScreenNavigator;

/// A page of the application, which a ScreenNavigator shows and gives its own size.
class Screen : public Control {
public:
    Screen();

    /// The navigator that holds the screen, or null.
    [[nodiscard]] std::shared_ptr<ScreenNavigator> owner() const { return m_owner.lock(); }

    /// Called for the device's back key while the screen is on the stage and not fading out.
    [[nodiscard]] const Callback<void()>& backButtonHandler() const { return m_backButtonHandler; }
    void setBackButtonHandler(Callback<void()> handler) { m_backButtonHandler = std::move(handler); }

private:
    friend class ScreenNavigator;

    [[nodiscard]] bool handleKey(int key);

    std::weak_ptr<ScreenNavigator> m_owner;
    Callback<void()> m_backButtonHandler;
    Scope m_onStage{lifetime()};
};

} // namespace gearwick
