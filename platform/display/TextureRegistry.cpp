/*
 * Turns queued paths into textures: each file is decoded in the background, wrapped at the
 * registry's scale and stored under its base name for lookup.
 */
#include "platform/display/TextureRegistry.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/pictures/PictureDecoding.h"

#include <QFileInfo>

namespace gearwick {

void TextureRegistry::loadQueue(const Callback<void(double)>& progress) {
    // Emptied up front, so a path enqueued while these decode waits for the next call.
    const QStringList paths = std::exchange(m_queue, {});
    if (paths.isEmpty())
        timers().delayCall(lifetime(), 0s, [progress] { progress(1); });

    const auto total = static_cast<double>(paths.size());
    // Shared by every copy of `finish`: with four files, progress gets 0.25, 0.5, 0.75, then 1,
    // whichever file ends first.
    const auto done = std::make_shared<int>(0);
    for (const QString& path : paths) {
        const auto finish = [this, path, progress, done, total](const DecodeResult& result) {
            if (result.picture.isNull())
                qWarning("The texture %s cannot be read.", qUtf8Printable(path));
            else
                addTexture(QFileInfo(path).completeBaseName(), Texture::fromImage(result.picture, m_scaleFactor));
            progress(++*done / total);
        };
        decodeInBackground({.file = path}, {lifetime(), finish});
    }
}

void TextureRegistry::addTexture(const QString& name, std::shared_ptr<Texture> texture) {
    // A later texture replaces one of the same name, so a/x.png and b/x.png compete for "x"; null
    // changes nothing.
    if (texture)
        m_textures[name] = std::move(texture);
}

std::shared_ptr<Texture> TextureRegistry::getTexture(const QString& name) const {
    if (const auto found = m_textures.find(name); found != m_textures.end())
        return found->second;
    qWarning("There is no texture named %s.", qUtf8Printable(name));
    return std::make_shared<Texture>(m_scaleFactor);
}

} // namespace gearwick
