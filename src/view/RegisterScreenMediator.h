#pragma once

#include "view/core/StackedScreenMediator.h"

class QJsonValue;

namespace gearwick {

class RegisterScreen;

/// Creates an account, and returns to the screen that lies under the login screen.
class RegisterScreenMediator : public StackedScreenMediator {
public:
    explicit RegisterScreenMediator(const std::shared_ptr<RegisterScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;

private:
    void applyButtonRule();
    void registerUser();
    void leaveWithLoginScreen();
    void handleFailure(const QJsonValue& error);

    RegisterScreen& m_screen;
};

} // namespace gearwick
