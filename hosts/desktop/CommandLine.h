#pragma once

#include "platform/runtime/Runtime.h"

#include <QImage>
#include <QJsonObject>

namespace gearwick {

/// The device that the desktop host stands for, as the command line describes it.
struct HostOptions {
    RuntimeOptions runtime;
    QString galleryFolder;
    /// Replacements for build settings.
    QJsonObject settings;
    /// Stands for the camera's view; null for the real camera.
    QImage cameraView;
    /// Stands for the user's pick in the gallery; empty for the file dialog.
    QString pickedFile;
    /// The arguments of the invoke: the URL, or nothing on a plain launch.
    QStringList invokeArguments;
    /// When this is set, it is all that was asked for.
    QString helpText;
};

/// `arguments` starts with the program's name. Throws std::runtime_error, with one line for the user, when an option or
/// a file that it names is bad.
HostOptions parseCommandLine(const QStringList& arguments);

} // namespace gearwick
