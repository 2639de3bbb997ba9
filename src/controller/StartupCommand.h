#pragma once

#include "platform/mvc/Command.h"

namespace gearwick {

class HttpClient;

namespace Notifications {

struct Startup {
    /// What start-up leaves waiting belongs to the application.
    Lifetime app;
    std::shared_ptr<HttpClient> httpClient;
};

inline constexpr Topic<Startup> STARTUP{"Startup"};

} // namespace Notifications

/// Sets up the stage under a splash picture. Once the window exists it loads the interface textures, which leads to
/// the home screen.
class StartupCommand : public Command {
public:
    void execute(const Notifications::Startup& startup) const;
};

} // namespace gearwick
