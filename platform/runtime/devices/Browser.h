#pragma once

#include <QUrl>

namespace gearwick {

/// The system browser. The application reaches it only through Runtime::openInBrowser().
class Browser {
public:
    virtual ~Browser() = default;

    virtual bool open(const QUrl& url) = 0;
};

/// Whether `url` is a web link or one of the app stores'. Other schemes could open files or start programs.
bool mayOpenInBrowser(const QUrl& url);

} // namespace gearwick
