#pragma once

#include <QString>

namespace gearwick {

/// The user's choices that last from run to run.
struct Settings {
    bool autoscrollEnabled = false;
    QString selectedLanguageCode;
};

} // namespace gearwick
