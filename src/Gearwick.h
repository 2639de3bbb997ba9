#pragma once

#include "platform/runtime/Lifetime.h"

namespace gearwick {

class ApplicationFacade;
class ClickLoop;
struct Invocation;

/// The application. A host makes one, with std::make_shared, once the runtime and the stage exist, and drops it before
/// they go. It starts everything else and then receives the runtime's events for the whole run.
class Gearwick : public LifetimeOwner {
public:
    Gearwick();
    ~Gearwick() override;

private:
    void readDeviceFlags() const;
    void listenForPushNotifications();
    void onInvokeEvent(const Invocation& invocation) const;
    void onExit();

    std::shared_ptr<ClickLoop> m_clickLoop;
    std::shared_ptr<ApplicationFacade> m_facade;
    bool m_firstExit = true;
};

} // namespace gearwick
