/*
 * Turns a fixed list of texture names into PNG paths, queues them in a TextureRegistry and reports
 * the outcome once the queue is through. `setScale` has to run before `loadAssets`, because the
 * registry it creates also decides the scale folder in the paths. Success is judged at the end by
 * asking the registry for each name, so a single absent texture turns the whole load into a
 * failure.
 */
#include "model/assets/AssetsProxy.h"

#include "model/Notifications.h"
#include "platform/display/TextureRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/FileSystem.h"

#include <array>
#include <stdexcept>

namespace gearwick {

namespace {

// clang-format off
constexpr std::array TEXTURE_NAMES{
    "roundFrame", "chooseModelHandle", "chooseModelMenuBackground", "brandsMenuArrow", "customizationHandle",
    "carBackground", "carBackground2", "glow2", "customizationBackground", "garageButton", "homeButton",
    "backButton", "popUpBackground", "popUpTitleBackground", "closeButton", "tuningDetailsMenuBackground",
    "scrollButton", "tuningButton", "shareButton", "downloadsButton", "popUpContentBackground", "photoButton",
    "emptyButton", "infoButton", "buttonH30", "arrowIcon", "photo_button_v2", "settingsButton", "shadow",
    "colorSample", "check", "checkSelected", "suspensionLine", "suspensionScrew", "button", "colorPickerArrow",
    "customColor", "saveTunning", "textField", "colorHandle", "logout", "delete", "colors", "colorBrightness",
    "roundRect", "fullscreen", "backgroundDelete", "clean_cache", "bgOfShareMenu", "faceBookButton", "vkButton",
    "twButton", "instructionButton", "button2", "modif_check", "modif_checkSelected", "redPhoto", "nfIcon", "ftIcon",
    "btn_info", "btn_settings", "btn_r15", "btn_radius", "btn_radius_minus", "btn_radius_plus", "btn_roate",
    "btn_wide", "btn_camber", "btn_empty", "btn_back", "allBrands", "btn_camber_arrow_left_down",
    "btn_camber_arrow_left_up", "btn_camber_arrow_right_down", "btn_camber_arrow_right_up", "btn_camber_close",
    "btn_camber_sel_item_bg", "icon_camber_rotate", "icon_camber_wide", "icon_camber",
};
// clang-format on

bool hasOneFileForAllScales(const QString& name) {
    // These three lie directly in the textures folder; the other names are looked up in a folder
    // for the scale.
    return name == "carBackground" || name == "carBackground2" || name == "glow2";
}

} // namespace

std::span<const char* const> AssetsProxy::textureNames() {
    return TEXTURE_NAMES;
}

void AssetsProxy::setScale(int scale) {
    // A later call with another value changes what `scale()` returns but not the paths, which
    // follow the scale factor of the registry.
    m_scale = scale;
    if (!m_assetManager)
        m_assetManager = std::make_shared<TextureRegistry>(scale);
}

void AssetsProxy::loadAssets(Callback<void()> completeHandler, Callback<void(const QString&)> failureHandler) {
    // Both the paths and the queue need the registry, so calling too early is reported as a
    // programming error.
    if (!m_assetManager)
        throw std::logic_error("The content scale is not set");
    for (const char* name : TEXTURE_NAMES) {
        files().excludeFromBackup(pathOf(name));
        m_assetManager->enqueue(pathOf(name));
    }
    m_assetManager->loadQueue({lifetime(), [this, completeHandler = std::move(completeHandler),
                                            failureHandler = std::move(failureHandler)](double progress) {
                                   // Values below 1 are interim reports. The check has to wait for
                                   // the end, as textures still in the queue would count as
                                   // missing.
                                   if (progress < 1)
                                       return;
                                   if (const auto file = firstMissingFile()) {
                                       failureHandler(*file);
                                       return;
                                   }
                                   // The caller's handler runs before the notification goes out,
                                   // so what it does directly is done when observers hear of
                                   // ASSETS_LOADED.
                                   completeHandler();
                                   sendNotification(Notifications::ASSETS_LOADED);
                               }});
}

QString AssetsProxy::pathOf(const QString& name) const {
    // With a scale factor of 2, "homeButton" gives assets/textures/2x/homeButton.png, while
    // "glow2" gives assets/textures/glow2.png.
    const QString folder =
        hasOneFileForAllScales(name) ? QString() : QString("%1x/").arg(m_assetManager->scaleFactor());
    return runtime().folders().application + "/assets/textures/" + folder + name + ".png";
}

std::optional<QString> AssetsProxy::firstMissingFile() const {
    // Goes through the names in loading order, so of several missing textures the earliest is
    // reported. The registry is asked for the bare name, although it was given the full path.
    for (const char* name : TEXTURE_NAMES) {
        if (!m_assetManager->hasTexture(name))
            return pathOf(name);
    }
    return std::nullopt;
}

} // namespace gearwick
