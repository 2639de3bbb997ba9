/*
 * Each command here builds a fresh screen and pushes it onto the current window, so no input from
 * an earlier visit is carried over by the command.
 */
#pragma once

#include "platform/mvc/Command.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"
#include "view/components/auth/ForgottenPasswordScreen.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/auth/RegisterScreen.h"

namespace gearwick {

// The commands that show the screens behind the sign-in gate.

struct DisplayLoginScreenCommand : Command {
    void execute(const Notifications::DisplayLoginScreen& body) const {
        // The body's showScreen is passed on as the second argument of pushScreen; the register
        // and forgotten-password commands leave that argument out.
        WindowMediator::current().pushScreen(std::make_shared<LoginScreen>(), body.showScreen);
    }
};

struct DisplayRegisterScreenCommand : Command {
    void execute() const { WindowMediator::current().pushScreen(std::make_shared<RegisterScreen>()); }
};

struct DisplayForgottenPasswordScreenCommand : Command {
    void execute() const { WindowMediator::current().pushScreen(std::make_shared<ForgottenPasswordScreen>()); }
};

} // namespace gearwick
