/*
 * Saves pictures as PNG files under timestamped names: a worker encodes, then the application's
 * thread finds a free name and writes. Browsing is left to the chooser given at construction.
 */
#include "platform/runtime/devices/FolderGallery.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QDateTime>
#include <QDir>

namespace gearwick {

bool FolderGallery::canAddPictures() const {
    // Asking also creates the folder if it is missing; mkpath() succeeds when it already exists.
    return QDir().mkpath(m_folder) && QFileInfo(m_folder).isWritable();
}

void FolderGallery::addPicture(const QImage& picture, Callback<void(bool)> done) {
    // The job is the gallery's own, so the picture is kept even if the screen that took it closes.
    runtime().workers().run(
        lifetime(), [picture] { return encodePng(picture); },
        [this, done](const QByteArray& bytes) { done(!bytes.isEmpty() && files().write(unusedPath(), bytes)); });
}

void FolderGallery::browse(const QRect&, Callback<void(const QString&)> done) {
    m_chooser(m_folder, std::move(done));
}

QString FolderGallery::unusedPath() const {
    const QString stem = m_folder + "/Gearwick_" + QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss");
    QString path = stem + ".png";
    // The first name carries no number, so a second picture within the same second ends in "_2".
    for (int number = 2; files().exists(path); ++number)
        path = stem + '_' + QString::number(number) + ".png";
    return path;
}

} // namespace gearwick
