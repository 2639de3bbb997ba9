/*
 * Reads a PNG from the application's folder by name; when the read yields nothing, named() hands
 * the decoder empty bytes.
 */
#include "view/components/core/EmbeddedPictures.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

QImage EmbeddedPictures::named(const QString& name) {
    return decodePicture(fileNamed(name));
}

QByteArray EmbeddedPictures::fileNamed(const QString& name) {
    return files().read(runtime().folders().application + "/assets/embedded/" + name + ".png").value_or(QByteArray());
}

} // namespace gearwick
