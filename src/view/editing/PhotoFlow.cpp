/*
 * Clears the screen and then either captures the stage into the gallery or starts the camera. Both
 * ways pass through clearScreenThen(); the photo goes on through takePhoto() to finishPhoto() once
 * the gallery has answered.
 */
#include "view/editing/PhotoFlow.h"

#include "model/Notifications.h"
#include "model/core/Device.h"
#include "model/core/images/ImageWatermarker.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/devices/Gallery.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/editing/ColorPickerFlow.h"

namespace gearwick {

namespace {

/// The content scale at which the watermark would have its full size.
constexpr double WATERMARK_SCALE = 8;
constexpr Seconds CONFIRMATION_DELAY = 0.7s;

QString message(const QString& key) {
    return AlertView::language().translate("mob_alertsAndOverlays", key);
}

void showNoAccess() {
    AlertView::showBox(message("no_access_photo"));
}

} // namespace

PhotoFlow::PhotoFlow(TuningScreen& screen, const ColorPickerFlow& colorPicker)
    : TuningFlow(screen), m_colorPicker(colorPicker) {
    onScreen(TuningScreen::PHOTO_BUTTON_SELECTED, [this] { startPhoto(); });
    on(Notifications::CAMERA_SNAPSHOT,
       [this] { clearScreenThen([this] { carView().startCamera(m_colorPicker.colorPickerViews()); }); });
}

void PhotoFlow::clearScreenThen(const std::function<void()>& next) {
    // Both callbacks share this counter: the first brings it from 2 to 1, the second to 0, which
    // runs `next`. Their order does not matter, and one that fires at once cannot start `next`
    // early.
    const auto outstanding = std::make_shared<int>(2);
    const Callback<void()> stepDone{lifetime(), [outstanding, next] {
                                        if (--*outstanding == 0)
                                            next();
                                    }};
    screen().beginScreenShot(m_colorPicker.colorPickerViews(), stepDone);
    screen().closeMenu(true, stepDone);
}

void PhotoFlow::startPhoto() {
    // Asked before anything fades, so a refusal leaves the screen untouched.
    if (runtime().gallery().canAddPictures())
        clearScreenThen([this] { takePhoto(); });
    else
        showNoAccess();
}

void PhotoFlow::takePhoto() {
    screen().setTouchable(false);
    // Hidden before the capture, or the title would be in the picture.
    screen().titleLabel().setVisible(false);
    QImage photo = stage().capture();
    // At a scale factor of 2 the mark is drawn at 2 / 8 = 0.25 of its size.
    ImageWatermarker::addWatermark(photo, LoginScreen::LOGO_CLASS_4(), assetManager().scaleFactor() / WATERMARK_SCALE);
    runtime().gallery().addPicture(photo, {lifetime(), [this](bool added) { finishPhoto(added); }});
}

void PhotoFlow::finishPhoto(bool added) {
    // Runs for a refused picture too, so the screenshot state ends either way.
    screen().endScreenShot();
    if (!added)
        return showNoAccess();
    clock().delayCall(lifetime(), CONFIRMATION_DELAY,
                      [] { AlertView::show(message(Device::isIos() ? "savedToCameraRoll" : "savedToGallery")); });
}

} // namespace gearwick
