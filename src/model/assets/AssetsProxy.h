#pragma once

#include "platform/mvc/Proxy.h"

#include <span>

namespace gearwick {

class TextureRegistry;

/// Owns the interface textures and loads them at start-up.
class AssetsProxy : public Proxy {
public:
    static constexpr auto NAME = "AssetsProxy";

    AssetsProxy() : Proxy(NAME) {}

    /// Every interface texture, in the order of loading.
    [[nodiscard]] static std::span<const char* const> textureNames();

    [[nodiscard]] int scale() const { return m_scale; }
    /// The first call creates the registry at this content scale; later ones leave it as it is.
    void setScale(int scale);
    /// Null until the scale is set.
    [[nodiscard]] const std::shared_ptr<TextureRegistry>& assetManager() const { return m_assetManager; }

    /// When all textures are loaded, calls `completeHandler` and sends ASSETS_LOADED. When one cannot be read, tells
    /// `failureHandler` its file instead.
    void loadAssets(Callback<void()> completeHandler = {}, Callback<void(const QString& file)> failureHandler = {});

private:
    [[nodiscard]] QString pathOf(const QString& name) const;
    [[nodiscard]] std::optional<QString> firstMissingFile() const;

    int m_scale = 0;
    std::shared_ptr<TextureRegistry> m_assetManager;
};

} // namespace gearwick
