#pragma once

#include <QString>

namespace gearwick {

/// An account on the content service.
struct User {
    QString id;
    QString username;
    QString email;
};

} // namespace gearwick
