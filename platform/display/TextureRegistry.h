#pragma once

#include "platform/display/Texture.h"

#include <QStringList>

#include <map>

namespace gearwick {

/// The interface's textures by name, all of one content scale. Make it with std::make_shared.
class TextureRegistry : public LifetimeOwner {
public:
    explicit TextureRegistry(int scaleFactor) : m_scaleFactor(scaleFactor) {}

    /// Pixels to the point.
    [[nodiscard]] int scaleFactor() const { return m_scaleFactor; }

    /// Notes a picture file or resource for loadQueue(). Its texture is named after the file, without the extension.
    void enqueue(const QString& path) { m_queue.append(path); }
    /// Decodes the queued files on worker threads. `progress` gets the share done after each, never inside this call,
    /// and 1 exactly once, at the end. A file that cannot be read counts as done and is warned about.
    void loadQueue(const Callback<void(double)>& progress);

    void addTexture(const QString& name, std::shared_ptr<Texture> texture);
    [[nodiscard]] bool hasTexture(const QString& name) const { return m_textures.contains(name); }
    /// Never null: an unknown name gives an empty texture and a warning.
    [[nodiscard]] std::shared_ptr<Texture> getTexture(const QString& name) const;

private:
    int m_scaleFactor;
    QStringList m_queue;
    std::map<QString, std::shared_ptr<Texture>> m_textures;
};

} // namespace gearwick
