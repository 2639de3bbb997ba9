#pragma once

#include "platform/controls/Screen.h"

namespace gearwick {

class Button;

/// The base of the screens on the stack. It turns its back button and the device's back key into one back request,
/// which a subclass can redirect with setBackButtonHandler().
class StackedScreen : public Screen {
public:
    static constexpr EventType<> BACK_BUTTON_SELECTED{"BackButtonSelected"};

    StackedScreen();

    /// Unique within the run; the screen's mediator is registered under it.
    [[nodiscard]] QString screenName() const;

    /// Called each time a push or a pop makes this the shown screen, as the fade starts.
    virtual void ShowDone() {}

    /// Set by the navigator for every screen but the root.
    bool hasBackButton = false;
    /// The stack index that a back request returns to; 0 is one screen back.
    int backLevel = 0;

protected:
    /// Adds the back button on top, if the screen has one.
    void initializeBackButton();
    /// Null unless initializeBackButton() made it.
    [[nodiscard]] const std::shared_ptr<Button>& backButton() const { return m_backButton; }
    virtual void backButtonTriggeredHandler();

private:
    int m_id;
    std::shared_ptr<Button> m_backButton;
};

} // namespace gearwick
