/*
 * Pairs the tuning on show with its car, which CHANGE loads and the start of a slide forgets. The
 * buttons depend on m_car, m_deleting and m_sharingPicture together, and updateButtons() is the
 * one place that combines them. A deletion runs from the question through the request to a
 * notification, which either leaves the screen or gives the controls back. Opening the tuning
 * screen hands over the car and its view.
 */
#include "view/TuningsDetailsScreenMediator.h"

#include "com/utils/Logger.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/tunings/TuningsProxy.h"
#include "view/DisplayNotifications.h"
#include "view/SavedCarLoader.h"
#include "view/SharingFlow.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/tunings/TuningsDetailsScreen.h"

#include <QScopeGuard>

namespace gearwick {

using namespace Notifications;

namespace {

constexpr auto MODULE = "TuningsDetailsScreenMediator";
/// Where the garage's list lies in the screen stack. The tuning screen returns there, as this one has no car any more.
constexpr int GARAGE_LIST_LEVEL = 1;

} // namespace

TuningsDetailsScreenMediator::TuningsDetailsScreenMediator(const std::shared_ptr<TuningsDetailsScreen>& screen)
    : StackedScreenMediator(screen), m_screen(*screen), m_carLoader(std::make_shared<SavedCarLoader>()) {}

void TuningsDetailsScreenMediator::listNotificationInterests() {
    on(TUNING_DELETED, [this] { endDeletion(true); });
    on(TUNING_DELETION_FAILED, [this] { endDeletion(false); });
    StackedScreenMediator::listNotificationInterests();
}

void TuningsDetailsScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    BitmapDataUtil::clearWritingError();
    onView(Control::CHANGE, [this] { loadCar(); });
    onView(TuningsDetailsScreen::SLIDE_STARTED, [this] { forgetCar(); });
    onView(TuningsDetailsScreen::TUNING_BUTTON_SELECTED, [this] { openTuningScreen(); });
    onView(TuningsDetailsScreen::DELETE_SELECTED, [this] { askToDelete(); });
    setUpSharing();
}

// onRegister() has set up the sharing flow, so m_sharing needs no check. The loader and the flow
// end before the requests are cancelled, so neither is still at work when that happens.
void TuningsDetailsScreenMediator::onRemove() {
    StackedScreenMediator::onRemove();
    AlertView::hideAlertView(m_question);
    m_carLoader->cancel();
    m_sharing->stop();
    sendNotification(CANCEL_ALL_HTTP_REQUESTS);
    m_screen.dispose();
}

void TuningsDetailsScreenMediator::setUpSharing() {
    SharingFlow::Chrome chrome;
    // The flow's wish is kept as a flag and not passed straight to the screen. Otherwise the end
    // of sharing could turn the buttons on during a deletion or without a car.
    chrome.enableButtons = {lifetime(), [this](bool enabled) {
                                m_sharingPicture = !enabled;
                                updateButtons();
                            }};
    chrome.beginScreenShot = {lifetime(), [this](const Callback<void()>& faded) { m_screen.beginScreenShot(faded); }};
    chrome.endScreenShot = {lifetime(), [this] { m_screen.endScreenShot(); }};
    m_sharing = std::make_shared<SharingFlow>(m_screen, std::move(chrome));

    onView(TuningsDetailsScreen::SHARE_FB_SELECTED, [this] { m_sharing->start(SharingFlow::Network::Facebook); });
    onView(TuningsDetailsScreen::SHARE_VK_SELECTED, [this] { m_sharing->start(SharingFlow::Network::Vk); });
}

void TuningsDetailsScreenMediator::loadCar() {
    showLoadingAlert();
    m_carLoader->load(m_screen.selectedTunning(), {lifetime(), [this](const auto& car) { showCar(car); }});
}

// Null means that no car could be loaded: the alert goes and the buttons stay off.
void TuningsDetailsScreenMediator::showCar(const std::shared_ptr<Car>& car) {
    hideAlert();
    m_car = car;
    updateButtons();
    if (!car)
        return;
    // A failure to draw is only logged. m_car is set by then and the buttons are on, so the tuning
    // can still be deleted.
    try {
        m_screen.showCar(car);
    } catch (const std::exception& error) {
        Logger::e("handleCarLoaded", error, MODULE);
    }
}

// The loading is cancelled so that a late answer does not set the car of a tuning that has slid
// away. With m_car null, openTuningScreen() and deleteTuning() do nothing.
void TuningsDetailsScreenMediator::forgetCar() {
    m_carLoader->cancel();
    m_car.reset();
}

void TuningsDetailsScreenMediator::openTuningScreen() {
    if (!m_car)
        return;
    // The car view leaves this screen within the send, and its pictures must stay with it.
    ImageLoaderWithStates::disposeWhenRemovedFromStage = false;
    // Sets the flag back on every way out of the method, also when the send throws.
    const auto keepDisposing = qScopeGuard([] { ImageLoaderWithStates::disposeWhenRemovedFromStage = true; });
    sendNotification(DISPLAY_TUNING_SCREEN, {.car = m_car,
                                             .carView = m_screen.carView(),
                                             .backLevel = GARAGE_LIST_LEVEL,
                                             .tunning = m_screen.selectedTunning(),
                                             .carLoaded = m_screen.carLoaded()});
}

// A question still open is taken down first, so pressing delete twice leaves one.
void TuningsDetailsScreenMediator::askToDelete() {
    const auto onAnswer = [this](bool yes) {
        if (yes)
            deleteTuning();
    };
    AlertView::hideAlertView(m_question);
    m_question = AlertView::showBox(translate("mob_alertsAndOverlays", "deleteTuning"), {lifetime(), onAnswer});
}

// Checked when the answer comes and not when the question is asked, since a slide may have
// forgotten the car in between. m_deleting keeps a second request from going out.
void TuningsDetailsScreenMediator::deleteTuning() {
    if (!m_car || m_deleting)
        return;
    m_deleting = true;
    updateButtons();
    showLastingAlert(translate("mob_downloads", "deleting"));
    retrieveProxy<TuningsProxy>().deleteTuning(*m_screen.selectedTunning());
}

// These notifications reach the screen whoever asked for the deletion, so they count only while
// its own is under way.
void TuningsDetailsScreenMediator::endDeletion(bool deleted) {
    if (!m_deleting)
        return;
    hideAlert();
    // m_deleting stays true here, which keeps the controls off while the screen is being left.
    if (deleted)
        return sendNotification(DISPLAY_PREVIOUS_SCREEN, {});

    Logger::e("deleteTuning error:the service did not confirm it", MODULE);
    m_deleting = false;
    updateButtons();
}

// While a picture is shared the buttons are off but the arrows stay on; during a deletion both are
// off.
void TuningsDetailsScreenMediator::updateButtons() {
    m_screen.enableButtons(m_car && !m_deleting && !m_sharingPicture);
    // The answer closes the screen, which must not have gone on to another tuning by then.
    m_screen.enableArrows(!m_deleting);
}

} // namespace gearwick
