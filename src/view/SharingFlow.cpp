/*
 * Takes one photo share from the choice of a network to the message about its outcome. The chosen
 * service prepares itself, its answer opens the message pop-up, and the entered message leads to
 * the screenshot, the upload and the final toast. Notifications and delayed calls link these
 * steps, while m_network and m_uploading carry the state between them.
 */
#include "view/SharingFlow.h"

#include "model/sharing/SharingProxy.h"
#include "model/sharing/SharingVkProxy.h"
#include "platform/display/Stage.h"
#include "view/DisplayNotifications.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/FramedMenuScreen.h"

namespace gearwick {

using namespace Notifications;

namespace {

/// Long enough for the message pop-up to slide out.
constexpr Seconds POP_UP_DELAY = 0.4s;
constexpr Seconds CHROME_DELAY = 0.2s;

SharingService& serviceOf(SharingFlow::Network network) {
    if (network == SharingFlow::Network::Facebook)
        return facade().retrieveProxy<SharingProxy>();
    return facade().retrieveProxy<SharingVkProxy>();
}

} // namespace

SharingFlow::SharingFlow(FramedMenuScreen& screen, Chrome chrome) : m_screen(screen), m_chrome(std::move(chrome)) {
    const auto whileShown = [this](Topic<QString> topic, std::function<void(const QString&)> handler) {
        facade().observe(topic, lifetime(), [this, handler = std::move(handler)](const QString& text) {
            // Checked when a notification arrives, not when the observer is added, so a flow whose
            // screen is off the stage stays silent.
            if (m_screen.isOnStage())
                handler(text);
        });
    };
    whileShown(SHARING_READY, [this](const QString& title) { askForMessage(title); });
    whileShown(SHARING_PREPARING_ERROR, [](const QString& text) { showPreparingError(text); });
    whileShown(TUNING_SHARING_MESSAGE_ENTERED, [this](const QString& message) {
        // The picture is taken of the whole stage, so the pop-up must have left it first.
        clock().delayCall(lifetime(), POP_UP_DELAY, [this, message] { capture(message); });
    });
    // Not tied to the stage: an upload may end after the screen has left it, and the toast and the
    // buttons must still be put right.
    facade().observe(SHARING_PHOTO_UPLOADED, lifetime(), [this] { finish("done"); });
    facade().observe(SHARING_PHOTO_UPLOADING_ERROR, lifetime(), [this] { finish("uploadingFailed"); });
}

void SharingFlow::start(Network network) {
    m_network = network;
    serviceOf(network).prepare();
}

void SharingFlow::stop() {
    // Comes first, so that observers and delayed calls are gone before the uploads are ended. Both
    // services are told, because m_network knows only the latest choice.
    endLifetime();
    serviceOf(Network::Facebook).endUpload();
    serviceOf(Network::Vk).endUpload();
}

void SharingFlow::showPreparingError(const QString& text) {
    AlertView::showBox(text.isEmpty() ? AlertView::language().translate("mob_saving", "uploadingFailed") : text);
}

void SharingFlow::askForMessage(const QString& title) {
    m_screen.closeMenu(true);
    sendNotification(DISPLAY_TUNING_SHARING_POP_UP, title);
}

void SharingFlow::capture(const QString& message) {
    // The buttons stay disabled until finish gets the outcome of the upload.
    m_chrome.enableButtons(false);
    m_chrome.beginScreenShot({lifetime(), [this, message] { upload(message); }});
}

void SharingFlow::upload(const QString& message) {
    m_uploading = true;
    // Captured before the toast is shown, which would otherwise be in the photo.
    QImage picture = stage().capture();
    serviceOf(m_network).sharePhoto(message, picture);
    m_uploadingToast = AlertView::show(AlertView::language().translate("mob_alertsAndOverlays", "uploading"));
    clock().delayCall(lifetime(), CHROME_DELAY, [this] { m_chrome.endScreenShot(); });
}

void SharingFlow::finish(const QString& outcomeKey) {
    // Only the first outcome of an upload started here counts; a second one, or one that comes
    // while this flow uploads nothing, is ignored.
    if (!std::exchange(m_uploading, false))
        return;
    AlertView::hideAlertView(std::exchange(m_uploadingToast, nullptr));
    m_chrome.enableButtons(true);
    AlertView::show(AlertView::language().translate("mob_saving", outcomeKey));
}

} // namespace gearwick
