#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <QJsonObject>
#include <QStringList>

namespace gearwick {

/// Remote notifications and the badge on the application's icon. As it stands it is a device that has neither.
class PushService : public EventDispatcher {
public:
    static constexpr EventType<QString> TOKEN{"token"};
    /// Carries the message's fields.
    static constexpr EventType<QJsonObject> NOTIFICATION{"notification"};
    static constexpr EventType<QString> STATUS{"status"};

    /// Among "alert", "badge" and "sound".
    [[nodiscard]] virtual QStringList supportedStyles() const { return {}; }
    virtual void subscribe(const QStringList& /*styles*/) {}
    virtual void setBadgeNumber(int /*number*/) {}
};

} // namespace gearwick
