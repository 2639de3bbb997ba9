#include "hosts/desktop/DesktopDevices.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/devices/FolderGallery.h"
#include "platform/runtime/devices/PushService.h"
#include "platform/runtime/devices/StillCamera.h"
#include "platform/runtime/devices/SystemBrowser.h"
#include "platform/runtime/devices/SystemCamera.h"
#include "platform/runtime/devices/SystemKeychain.h"
#include "platform/runtime/devices/SystemSoundOutput.h"

#include <QFileDialog>

namespace gearwick {

namespace {

using FileHandler = Callback<void(const QString&)>;

/// Not with exec(): an event loop inside a touch handler would run frames in the middle of it.
FolderGallery::Chooser fileDialog() {
    // The closure owns the dialog, because show() returns at once and the dialog has to outlive
    // the call. It stays until the next choice replaces it.
    return [dialog = std::shared_ptr<QFileDialog>()](const QString& folder, const FileHandler& done) mutable {
        dialog = std::make_shared<QFileDialog>(nullptr, "Choose a picture", folder,
                                               "Pictures (*.jpg *.jpeg *.png *.gif *.JPG *.JPEG *.PNG *.GIF)");
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setWindowModality(Qt::ApplicationModal);
        // Captures the plain pointer: a shared one, held by the dialog's own connection, would
        // keep the dialog alive for good. A cancelled dialog reports an empty string.
        QObject::connect(dialog.get(), &QDialog::finished, [finished = dialog.get(), done](int result) {
            const QString file = result == QDialog::Accepted ? finished->selectedFiles().value(0) : QString();
            // Later, so that the handler may open the next dialog in this one's place.
            timers().delayCall(done.lifetime(), 0s, [done, file] { done(file); });
        });
        dialog->show();
    };
}

FolderGallery::Chooser alwaysChoosing(const QString& file) {
    return [file](const QString&, const FileHandler& done) {
        // The answer is known already but still goes through the timer, so that the handler runs
        // after this call, as it does with the dialog.
        timers().delayCall(done.lifetime(), 0s, [done, file] { done(file); });
    };
}

std::shared_ptr<Camera> makeCamera(const QImage& view) {
    if (view.isNull())
        return std::make_shared<SystemCamera>();
    return std::make_shared<StillCamera>(view);
}

} // namespace

Devices makeDesktopDevices(const HostOptions& options) {
    const auto chooser = options.pickedFile.isEmpty() ? fileDialog() : alwaysChoosing(options.pickedFile);
    return {
        .browser = std::make_shared<SystemBrowser>(),
        .camera = makeCamera(options.cameraView),
        .gallery = std::make_shared<FolderGallery>(options.galleryFolder, chooser),
        .keychain = std::make_shared<SystemKeychain>(options.runtime.folders.storage),
        .push = std::make_shared<PushService>(),
        .sound = std::make_shared<SystemSoundOutput>(),
    };
}

} // namespace gearwick
