#pragma once

#include "platform/mvc/Mediator.h"
#include "view/core/MediatorUtil.h"

namespace gearwick {

class HttpClient;
class PopUp;
class StackedScreen;
class Window;

/// Carries out every change of the screen stack and of the pop-up layer, and keeps each view's mediator registered for
/// exactly as long as the view is in place. It also stops and starts the stage as the application leaves and returns.
class WindowMediator : public Mediator {
public:
    static constexpr auto NAME = "WindowMediator";
    using MediatorFactory = std::shared_ptr<Mediator> (*)(const std::shared_ptr<Control>&);

    WindowMediator(std::shared_ptr<Window> window, std::shared_ptr<HttpClient> httpClient,
                   MediatorFactory mediatorForControl = MediatorUtil::mediatorForControl);

    /// The registered one. Throws std::logic_error before start-up has made it.
    [[nodiscard]] static WindowMediator& current();

    // While screens fade, these three requests are dropped.
    void pushScreen(const std::shared_ptr<StackedScreen>& screen, bool show = true);
    void popScreen();
    void popToRootScreen(int level = 0);
    [[nodiscard]] int stackSize() const;
    [[nodiscard]] bool inTransition() const;

    void addPopUp(const std::shared_ptr<PopUp>& popUp);
    /// A second request for the same pop-up is ignored.
    void removePopUp(const std::shared_ptr<PopUp>& popUp);

protected:
    void listNotificationInterests() override;
    void onRegister() override;

private:
    static void activate();
    static void deactivate();

    std::shared_ptr<Window> m_window;
    std::shared_ptr<HttpClient> m_httpClient;
    MediatorFactory m_mediatorForControl;
};

} // namespace gearwick
