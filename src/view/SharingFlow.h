#pragma once

#include "platform/mvc/Notifier.h"

namespace gearwick {

class AlertView;
class FramedMenuScreen;

/// Shares a picture of a screen on Facebook or VK: prepares the network, asks for the message, captures the stage
/// without chrome, uploads it and tells the outcome. A screen's mediator holds one, made with std::make_shared.
///
/// It listens to the sharing notifications itself, and leaves them alone while another screen covers its own.
class SharingFlow : public Notifier {
public:
    enum class Network { Facebook, Vk };

    /// What the flow asks of the screen's controls.
    struct Chrome {
        Callback<void(bool enabled)> enableButtons;
        Callback<void(const Callback<void()>& faded)> beginScreenShot;
        Callback<void()> endScreenShot;
    };

    /// `screen` must outlive the flow.
    SharingFlow(FramedMenuScreen& screen, Chrome chrome);

    /// The user has picked a network in the share menu.
    void start(Network network);
    /// Ends the flow for good and closes an upload under way; for the mediator's onRemove().
    void stop();

private:
    static void showPreparingError(const QString& text);
    void askForMessage(const QString& title);
    void capture(const QString& message);
    void upload(const QString& message);
    void finish(const QString& outcomeKey);

    FramedMenuScreen& m_screen;
    Chrome m_chrome;
    Network m_network = Network::Vk;
    bool m_uploading = false;
    std::shared_ptr<AlertView> m_uploadingToast;
};

} // namespace gearwick
