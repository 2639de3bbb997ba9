#include "view/components/core/EmbeddedPictures.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

QImage EmbeddedPictures::named(const QString& name) {
    const auto bytes = files().read(runtime().folders().application + "/assets/embedded/" + name + ".png");
    return decodePicture(bytes.value_or(QByteArray()));
}

QImage EmbeddedPictures::splashLogo() {
    return named("splash_logo");
}

QImage EmbeddedPictures::watermark() {
    return named("logo4");
}

QImage EmbeddedPictures::watermarkForSnapshots() {
    return named("watermark_for_snapshots");
}

} // namespace gearwick
