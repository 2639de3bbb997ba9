#include "model/core/images/PictureCache.h"

#include "model/core/Constants.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/SafePath.h"

#include <QDir>

namespace gearwick::PictureCache {

namespace {

QString rootFolder() {
    return runtime().folders().cache + '/' + ROOT.chopped(1);
}

QString withoutPrefix(const QString& text, const QString& prefix) {
    return text.startsWith(prefix) ? text.sliced(prefix.size()) : text;
}

QString excludedFromBackup(const QString& path) {
    files().excludeFromBackup(path);
    return path;
}

QString secondCarsBase() {
    return constants().IMAGES_URL.chopped(1) + "2/";
}

} // namespace

QString file(const QString& folderName, const QString& fileName) {
    // The file is marked when it is written; marking here would cost a call to the disk for every look-up.
    const QString parent = folderName.isEmpty() ? rootFolder() : pathBelow(rootFolder(), folderName);
    return pathBelow(parent, fileName);
}

QString fileForUrl(const QString& url, const QString& base, const QString& folderName) {
    return file(folderName, withoutPrefix(url, base));
}

QString fileForCarPicture(const QString& url) {
    const QString second = secondCarsBase();
    return fileForUrl(url, url.startsWith(second) ? second : constants().IMAGES_URL);
}

QString folder(const QString& carPath, const QStringList& names) {
    QString path = pathBelow(rootFolder(), withoutPrefix(carPath, ROOT));
    for (const QString& name : names)
        path = pathBelow(path, name);
    return excludedFromBackup(path);
}

bool contains(const QString& path) {
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(rootFolder()) + '/');
}

QString fileNameOf(const QString& url) {
    return url.sliced(url.lastIndexOf('/') + 1);
}

QString onSecondCarsBase(const QString& url) {
    return secondCarsBase() + withoutPrefix(url, constants().IMAGES_URL);
}

} // namespace gearwick::PictureCache
