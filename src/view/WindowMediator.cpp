/*
 * Pairs screens and pop-ups with mediators made by the factory it is given. A screen's mediator is
 * registered in pushScreen() and removed by the SCREEN_POPPED listener from onRegister(); a
 * pop-up's is registered in addPopUp() and removed when the slide started by removePopUp() ends.
 * Notifications and the runtime's activation events arrive through the handlers set up in
 * listNotificationInterests() and onRegister().
 */
#include "view/WindowMediator.h"

#include "model/core/http/HttpClient.h"
#include "model/parts/PartSlotsProxy.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Runtime.h"
#include "view/DisplayNotifications.h"
#include "view/components/core/PopUp.h"
#include "view/components/core/Window.h"

#include <stdexcept>

namespace gearwick {

using namespace Notifications;

namespace {

constexpr Seconds SLIDE_DURATION = 0.35s;

} // namespace

WindowMediator::WindowMediator(std::shared_ptr<Window> window, std::shared_ptr<HttpClient> httpClient,
                               MediatorFactory mediatorForControl)
    : Mediator(NAME), m_window(std::move(window)), m_httpClient(std::move(httpClient)),
      m_mediatorForControl(mediatorForControl) {}

WindowMediator& WindowMediator::current() {
    // The cast gives null for a mediator of another type as well as for none, and both cases end
    // in the exception.
    const auto mediator = std::dynamic_pointer_cast<WindowMediator>(facade().retrieveMediator(NAME));
    if (!mediator)
        throw std::logic_error("There is no window yet");
    return *mediator;
}

void WindowMediator::pushScreen(const std::shared_ptr<StackedScreen>& screen, bool show) {
    // Checked before the registration, so that a dropped push leaves no mediator behind without
    // its screen.
    if (inTransition())
        return;
    facade().registerMediator(m_mediatorForControl(screen));
    m_window->screenNavigator().pushScreen(screen, show);
}

void WindowMediator::popScreen() {
    m_window->screenNavigator().popScreen();
}

void WindowMediator::popToRootScreen(int level) {
    m_window->screenNavigator().popToRootScreen(level);
}

int WindowMediator::stackSize() const {
    return m_window->screenNavigator().stackSize();
}

bool WindowMediator::inTransition() const {
    return m_window->screenNavigator().inTransition();
}

void WindowMediator::addPopUp(const std::shared_ptr<PopUp>& popUp) {
    facade().registerMediator(m_mediatorForControl(popUp));
    PopUpManager::addPopUp(popUp);

    // The resting place has to be read before the pop-up is moved below the stage. With a stage
    // 480 high and a y of 100, it slides from 480 up to 100.
    const double centredY = popUp->y();
    popUp->setY(stage().stageHeight());
    // A pop-up may already be closing here, and a slide-in would then work against the slide-out
    // on the same y.
    if (!popUp->isClosing())
        tween(lifetime(), *popUp, SLIDE_DURATION, Easing::EaseInOut).y(centredY);
}

void WindowMediator::removePopUp(const std::shared_ptr<PopUp>& popUp) {
    if (!popUp || popUp->isClosing())
        return;
    popUp->beginClosing();
    // Ends a slide-in that is still under way, since both tweens would set y.
    removeTweensOf(*popUp);
    tween(lifetime(), SLIDE_DURATION, Easing::EaseInOut)
        .animate([popUp] { return popUp->y(); }, [popUp](double y) { popUp->setY(y); }, stage().stageHeight())
        .onComplete([popUp] {
            facade().removeMediator(popUp->popUpName());
            PopUpManager::removePopUp(*popUp);
        });
}

void WindowMediator::listNotificationInterests() {
    on(ASSETS_LOADED, [] { sendNotification(DISPLAY_BRANDS_SCREEN); });
    on(CANCEL_ALL_HTTP_REQUESTS, [this] { m_httpClient->cancelAllRequests(); });
    on(USER_LOGGED_IN, [this] {
        // Set first, so that the flag is in place when the return to the previous screen is
        // handled.
        m_window->setSkipNextTransition(true);
        sendNotification(DISPLAY_PREVIOUS_SCREEN, {});
    });
}

void WindowMediator::onRegister() {
    runtime().addEventListener(Runtime::ACTIVATE, lifetime(), [] { activate(); });
    runtime().addEventListener(Runtime::DEACTIVATE, lifetime(), [] { deactivate(); });
    m_window->screenNavigator().addEventListener(
        StackedScreenNavigator::SCREEN_POPPED, lifetime(),
        [](const std::shared_ptr<StackedScreen>& screen) { facade().removeMediator(screen->screenName()); });
}

void WindowMediator::activate() {
    stage().start();
    sendNotification(APPLICATION_BECAME_ACTIVE);
}

void WindowMediator::deactivate() {
    stage().stop();
    // Asked anew at each deactivation: execution in the background depends on whether parts are
    // downloading at that moment.
    runtime().setExecuteInBackground(retrieveProxy<PartSlotsProxy>().isDownloading());
    runtime().setIdleMode(IdleMode::Normal);
    sendNotification(APPLICATION_WENT_BACKGROUND);
}

} // namespace gearwick
