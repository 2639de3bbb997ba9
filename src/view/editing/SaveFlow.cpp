#include "view/editing/SaveFlow.h"

#include "com/utils/Logger.h"
#include "model/tunings/Tuning.h"
#include "model/tunings/TuningsProxy.h"
#include "view/DisplayNotifications.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/editing/ColorPickerFlow.h"

namespace gearwick {

using namespace Notifications;

namespace {

/// Long enough for the name pop-up to slide out.
constexpr Seconds POP_UP_DELAY = 0.4s;

QString message(const QString& key) {
    return AlertView::language().translate("mob_alertsAndOverlays", key);
}

} // namespace

SaveFlow::SaveFlow(TuningScreen& screen, const ColorPickerFlow& colorPicker)
    : TuningFlow(screen), m_colorPicker(colorPicker) {
    onScreen(TuningScreen::SAVE_TUNING_SELECTED, [this] {
        setWaitingForSignIn(true);
        sendNotification(AUTHENTICATE_USER);
    });
    // A sign-in that is given up leaves the save waiting: whoever signs the user in next, the name is asked for.
    on(USER_AUTHENTICATED, [this] { askForName(); });
    on(TUNING_BEGIN_ADDING, [this](const QString& name) {
        clock().delayCall(lifetime(), POP_UP_DELAY,
                          [this, name] { orDropTheSave([this, name] { clearScreen(name); }); });
    });
    on(TUNING_NOT_SAVED, [this] { finish(); });
    on(TUNING_SAVED, [this](const std::shared_ptr<Tuning>& tuning) {
        finish();
        this->screen().tunning = tuning;
        AlertView::show(message("saved"));
    });
}

void SaveFlow::stop() {
    endLifetime();
    setWaitingForSignIn(false);
    AlertView::hideAlertView(m_uploadingAlert);
}

/// The sign-in screens take the tuning screen off the stage, where its thumbnails would free their pictures.
void SaveFlow::setWaitingForSignIn(bool waiting) {
    if (std::exchange(m_waitingForSignIn, waiting) != waiting)
        ImageLoaderWithStates::disposeWhenRemovedFromStage = !waiting;
}

void SaveFlow::askForName() {
    if (!m_waitingForSignIn || !screen().isOnStage())
        return;
    setWaitingForSignIn(false);
    sendNotification(DISPLAY_TUNNING_NAME_INPUT_POP_UP, screen().tunning);
}

void SaveFlow::clearScreen(const QString& name) {
    screen().closeMenu(true);
    screen().enableButtons(false);
    screen().beginScreenShot(m_colorPicker.colorPickerViews(),
                             {lifetime(), [this, name] { orDropTheSave([this, name] { upload(name); }); }});
}

void SaveFlow::upload(const QString& name) {
    // A copy, so that a save which fails leaves the garage's tuning as it is.
    const bool replacing = screen().tunning != nullptr;
    const auto tuning = std::make_shared<Tuning>(replacing ? *screen().tunning : Tuning());
    tuning->name = name;
    tuning->car = screen().car();

    const auto send = [tuning, replacing](const CarSnapshots& pictures) {
        retrieveProxy<TuningsProxy>().addTuning(tuning, pictures.frames, pictures.withoutNeon, pictures.currentFrame,
                                                replacing, pictures.background);
    };
    carView().getSnapShotForFrame({lifetime(), send});
    AlertView::hideAlertView(m_uploadingAlert);
    m_uploadingAlert = AlertView::show(message("uploading"), Alert::NO_TIMEOUT);
    screen().endScreenShot();
}

/// A save that fails on its way to the service is dropped, and the screen is left as it was before.
void SaveFlow::orDropTheSave(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Logger::e("handleTuningBeginAdding", error, "TuningScreenMediator");
        finish();
    }
}

void SaveFlow::finish() {
    AlertView::hideAlertView(std::exchange(m_uploadingAlert, nullptr));
    screen().enableButtons(true);
}

} // namespace gearwick
