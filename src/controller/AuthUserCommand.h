#pragma once

#include "platform/mvc/Command.h"

namespace gearwick {

/// The sign-in gate: lets a signed-in user through at once, and shows anyone else the login screen.
class AuthUserCommand : public Command {
public:
    void execute() const;
};

} // namespace gearwick
