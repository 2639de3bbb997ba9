#pragma once

#include "view/core/StackedScreenMediator.h"

namespace gearwick {

class ForgottenPasswordScreen;

/// Has the service mail a new password, and returns to the login screen.
class ForgottenPasswordScreenMediator : public StackedScreenMediator {
public:
    explicit ForgottenPasswordScreenMediator(const std::shared_ptr<ForgottenPasswordScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;

private:
    void applyButtonRule();
    void send();
    void confirmAndLeave();
    void handleFailure();

    ForgottenPasswordScreen& m_screen;
};

} // namespace gearwick
