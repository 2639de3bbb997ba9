#pragma once

#include "view/core/PopUpMediator.h"

namespace gearwick {

class BackgroundUpload;
class TuningSettingsPopUp;

/// Runs the settings pop-up: lists, hands on and deletes backgrounds, takes new ones through the sign-in gate, and
/// stores the settings when the pop-up is closed.
class TuningSettingsPopUpMediator : public PopUpMediator {
public:
    explicit TuningSettingsPopUpMediator(const std::shared_ptr<TuningSettingsPopUp>& popUp);

protected:
    void listNotificationInterests() override;
    void onRegister() override;
    void onRemove() override;
    void popUpCloseButtonSelectedHandler() override;

private:
    enum class AuthAction { UploadBackground, UploadPhotoFromCamera };

    void reloadAfter(Seconds delay);
    void reload();
    void showSettings();
    void saveSettings();

    void chooseBackground();
    void askToDeleteBackground();
    void handleUploaded();

    void authenticateFor(AuthAction action);
    void handleAuthenticated(bool wasAlreadyAuthenticated);
    /// Brings the pop-up back from the sign-in gate, and gives the action that waited there.
    std::optional<AuthAction> leaveGate();

    std::shared_ptr<TuningSettingsPopUp> m_view;
    std::shared_ptr<BackgroundUpload> m_upload;
    std::optional<AuthAction> m_pendingForAuthAction;
    std::weak_ptr<AlertView> m_question;
};

} // namespace gearwick
