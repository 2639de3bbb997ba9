#pragma once

#include "platform/runtime/devices/Browser.h"

#include <QDesktopServices>

namespace gearwick {

/// Opens links in whatever the user has chosen for them.
class SystemBrowser final : public Browser {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace gearwick
