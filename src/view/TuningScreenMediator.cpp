/*
 * Gets a car onto the tuning screen first and wires the editing around it afterwards. The car
 * comes from a borrowed car view, from the screen's loaded car, or from a request answered by
 * CAR_LOADED, and all three ways end in handleCarLoaded(). Until that succeeds m_car and the flow
 * pointers are null, so handlers that can run earlier check for it. The button handlers are
 * registered after startFlows() and rely on the flows being there. Controls stay locked until the
 * car is drawn.
 */
#include "view/TuningScreenMediator.h"

#include "com/utils/Logger.h"
#include "model/cars/Car.h"
#include "model/cars/CarsProxy.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/editing/CarPreparation.h"
#include "model/editing/PartRules.h"
#include "model/parts/PartSlot.h"
#include "model/tunings/Tuning.h"
#include "model/tunings/TuningsProxy.h"
#include "view/DisplayNotifications.h"
#include "view/SharingFlow.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/XelLog.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/editing/CarEditor.h"
#include "view/editing/ColorPickerFlow.h"
#include "view/editing/PhotoFlow.h"
#include "view/editing/SaveFlow.h"

namespace gearwick {

using namespace Notifications;

namespace {

constexpr auto MODULE = "TuningScreenMediator";
/// A car that needs no request waits this long, so that building it does not make the screen's fade-in stutter.
constexpr Seconds READY_CAR_DELAY = 0.5s;
/// The tab after the one for the whole car.
constexpr int FIRST_SLOT_TAB = 1;

} // namespace

TuningScreenMediator::TuningScreenMediator(const std::shared_ptr<TuningScreen>& screen)
    : StackedScreenMediator(screen), m_screen(*screen) {}

void TuningScreenMediator::listNotificationInterests() {
    on(CAR_LOADED, [this](const std::shared_ptr<Car>& car) { handleCarLoaded(car); });
    on(CAR_LOADING_FAILED, [this] {
        hideAlert();
        m_screen.showLoadFailure();
    });
    on(CAR_BACKGROUND_SELECTED, [this](const std::shared_ptr<CarBackground>& chosen) { showBackground(chosen); });
    on(APPLICATION_WENT_BACKGROUND, [this] { savePendingTuning(); });
    // A network may answer long after its button was pressed.
    on(SHARING_READY, [this] { leaveFullscreen(); });
    StackedScreenMediator::listNotificationInterests();
}

void TuningScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    BitmapDataUtil::clearWritingError();
    onView(Control::INITIALIZE, [this] { obtainCar(); });
    // The first picture ends the loading alert, while the controls stay locked until drawCar()
    // hears that the update is over.
    onView(CarView::FIRST_IMAGE_DOWNLOADED, [this] { hideAlert(); });
}

// The flows are null when the screen goes before a car has arrived, hence the checks. A
// std::exception thrown on the way is logged and goes no further.
void TuningScreenMediator::onRemove() {
    try {
        StackedScreenMediator::onRemove();
        // The garage's list hears this too, and asks again for a batch that it was still waiting
        // for.
        sendNotification(CANCEL_ALL_HTTP_REQUESTS);
        if (m_saving)
            m_saving->stop();
        if (m_sharing)
            m_sharing->stop();
        m_screen.dispose();
    } catch (const std::exception& error) {
        Logger::e("onRemove", error, MODULE);
    }
}

// In fullscreen the back button only brings the controls back, and the pending tuning is kept.
// Outside it, leaving is deliberate, so the pending tuning is deleted before the base class goes
// back.
void TuningScreenMediator::stackedScreenBackButtonSelectedHandler() {
    if (m_inFullscreen)
        return leaveFullscreen();
    TuningsProxy::deletePendingTuning();
    StackedScreenMediator::stackedScreenBackButtonSelectedHandler();
}

// Needs m_car. The order follows the references: the colour picker takes the editor, and the photo
// and saving flows take the colour picker.
void TuningScreenMediator::startFlows() {
    m_editor = std::make_shared<CarEditor>(m_screen, m_car);
    m_colorPicker = std::make_shared<ColorPickerFlow>(m_screen, *m_editor);
    m_photo = std::make_shared<PhotoFlow>(m_screen, *m_colorPicker);
    m_saving = std::make_shared<SaveFlow>(m_screen, *m_colorPicker);

    SharingFlow::Chrome chrome;
    chrome.enableButtons = {lifetime(), [this](bool enabled) { m_screen.enableButtons(enabled); }};
    chrome.beginScreenShot = {lifetime(), [this](const Callback<void()>& faded) {
                                  m_screen.beginScreenShot(m_colorPicker->colorPickerViews(), faded);
                              }};
    chrome.endScreenShot = {lifetime(), [this] { m_screen.endScreenShot(); }};
    m_sharing = std::make_shared<SharingFlow>(m_screen, chrome);
}

// Must run after startFlows(), since the sharing handlers use m_sharing and enterFullscreen() uses
// m_colorPicker without a check.
void TuningScreenMediator::listenToButtons() {
    onView(TuningScreen::FULLSCREEN_SELECTED, [this] { enterFullscreen(); });
    onView(TuningScreen::SHARE_VK_SELECTED, [this] { m_sharing->start(SharingFlow::Network::Vk); });
    onView(TuningScreen::SHARE_FB_SELECTED, [this] { m_sharing->start(SharingFlow::Network::Facebook); });
    onView(TuningScreen::DOWNLOADS_BUTTON_SELECTED, [this] { sendNotification(DISPLAY_DOWNLOADS_POP_UP, m_car); });
    onView(TuningScreen::SETTINGS_SELECTED, [this] { showSettings({}); });
    onView(CarView::SPNAPSHOT_FROM_CAMERA_CREATED, [this](const QImage& picture) { showSettings(picture); });
}

// The readiest source wins: a borrowed car view is used at once, a loaded car after
// READY_CAR_DELAY, and only without either is car() requested. The buttons are off meanwhile, and
// setLocked(false) turns them on.
void TuningScreenMediator::obtainCar() {
    m_screen.enableButtons(false);
    if (m_screen.carViewBorrowed)
        handleCarLoaded(m_screen.carView()->car);
    else if (m_screen.loadedCar)
        clock().delayCall(lifetime(), READY_CAR_DELAY, [this] { handleCarLoaded(m_screen.loadedCar); });
    else if (m_screen.car())
        loadCar();
    else
        m_screen.showLoadFailure();
}

void TuningScreenMediator::loadCar() {
    XelLog::startNewLog();
    showLastingAlert(translate("mob_alertsAndOverlays", "loadingParts"));
    // Holds its own copy of the pointer, so a delayed call loads the car that was set when the
    // delay began. The answer comes as CAR_LOADED or CAR_LOADING_FAILED.
    const auto load = [car = m_screen.car()] { retrieveProxy<CarsProxy>().loadCar(*car); };
    if (retrieveProxy<CarsProxy>().hasCachedCar(*m_screen.car()))
        clock().delayCall(lifetime(), READY_CAR_DELAY, load);
    else
        load();
}

// Takes the first car only: once m_car is set, a further CAR_LOADED must not replace the car being
// edited. A null car shows the failure and leaves m_car null, so a later one can still be taken.
void TuningScreenMediator::handleCarLoaded(const std::shared_ptr<Car>& car) {
    if (m_car || !m_screen.isInitialized())
        return;
    if (!car)
        return m_screen.showLoadFailure();
    m_car = car;
    setLocked(true);
    prepareForEditing(*car);
    m_screen.setCar(car);
    m_screen.setPossiblePartSlots(car->editablePartSlots());

    // A borrowed car view is not drawn again, so the lock can go at once. Otherwise drawCar()
    // lifts it when its update reports back.
    if (m_screen.carViewBorrowed)
        setLocked(false);
    else
        drawCar();

    // The editor is not listening yet: opening the first tab neither changes the car nor turns it.
    m_screen.setSelectedPartSlotIndex(FIRST_SLOT_TAB);
    startFlows();
    listenToButtons();
}

void TuningScreenMediator::drawCar() {
    CarView& carView = *m_screen.carView();
    carView.car = m_car;
    carView.calculateHeight();
    m_screen.updateCarViewY();
    carView.updateWithPartSlots(m_car->selectedPartSlotList(), false, {lifetime(), [this] {
                                                                           // No picture at all may have come.
                                                                           hideAlert();
                                                                           setLocked(false);
                                                                       }});
    // One slot that locks the suspension is enough. The test reads the car's slots and not the
    // pictures, so it does not wait for the callback above.
    if (std::ranges::any_of(m_car->selectedPartSlotList(), [](const auto& slot) { return locksSuspension(*slot); }))
        m_screen.setSuspensionControlEnabled(false);
    carView.updateBackground();
}

// Keeps the three switches in step. Note the opposite sense of the first: setLocked(true) means
// enableButtons(false) but lockMenu(true).
void TuningScreenMediator::setLocked(bool locked) {
    m_screen.enableButtons(!locked);
    m_screen.lockMenu(locked);
    m_screen.carView()->locked = locked;
}

// Borrows the screenshot mode to clear the screen, with an empty callback as nothing waits for the
// fade. The flag makes the back button leave this mode and not the screen.
void TuningScreenMediator::enterFullscreen() {
    m_inFullscreen = true;
    m_screen.beginScreenShot(m_colorPicker->colorPickerViews(), {}, false);
    m_screen.carView()->canTouchParts = false;
    m_screen.closeMenu(true);
}

// The exchange clears the flag and gives its former value, so a second call, or a SHARING_READY
// outside fullscreen, changes nothing.
void TuningScreenMediator::leaveFullscreen() {
    if (!std::exchange(m_inFullscreen, false))
        return;
    m_screen.endScreenShot(0s);
    m_screen.carView()->canTouchParts = true;
    m_screen.carView()->curate();
    if (const auto slot = m_screen.selectedPartSlot(); !slot || slot->name() != SlotName::PACKS)
        m_screen.setSuspensionControlEnabled(true);
}

void TuningScreenMediator::showSettings(const QImage& pictureFromCamera) {
    sendNotification(DISPLAY_TUNING_SETTINGS_POP_UP, {m_car, pictureFromCamera});
}

// A background chosen before the car has come is dropped. Null is stored like any other value, and
// is what the settings pop-up sends when nothing is selected in it.
void TuningScreenMediator::showBackground(const std::shared_ptr<CarBackground>& background) {
    if (!m_car)
        return;
    m_car->selectedBackground = background;
    m_screen.carView()->updateBackground();
}

// Nothing is stored before the car has come, nor for a borrowed car view.
void TuningScreenMediator::savePendingTuning() const {
    if (!m_car || m_screen.carViewBorrowed)
        return;
    Tuning pending;
    pending.car = m_car;
    TuningsProxy::savePendingTuning(pending);
}

} // namespace gearwick
