#include "platform/runtime/devices/Browser.h"

#include <QStringList>

namespace gearwick {

bool mayOpenInBrowser(const QUrl& url) {
    static const QStringList ALLOWED_SCHEMES{"http", "https", "market", "itms", "itms-apps"};
    return url.isValid() && !url.host().isEmpty() && ALLOWED_SCHEMES.contains(url.scheme());
}

} // namespace gearwick
