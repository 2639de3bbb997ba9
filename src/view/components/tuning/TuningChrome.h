#pragma once

#include "model/languages/Multilingual.h"
#include "platform/display/Sprite.h"
#include "view/components/core/ChromeFade.h"

namespace gearwick {

class Button;
class Car;
class MultilingualLabel;
class MultilingualToggleSwitch;
class ShareMenuButton;
class TuningProgressBar;
class TuningSuspensionControl;

/// The controls that lie around the car on the tuning screen: the round buttons, the title, the suspension screw, the
/// shaving switch and the loading bar. The export edition leaves out the buttons that need an account.
class TuningChrome : public Sprite, public Multilingual {
public:
    /// The buttons make `screen` send its events. The screen owns this object and `fade`.
    TuningChrome(EventDispatcher& screen, ChromeFade& fade);

    /// Offers the screw, standing at `screwValue`, and the shaving switch, as far as the car has a use for them.
    void showCar(const Car& car, int screwValue);
    /// Late in a load the bar does not move back, except to start a new load at 0.
    void showProgress(double progress);
    /// Places the controls in a frame of this size.
    void layout(QSizeF frame);
    void closeShareMenu();

    // A control is available only while none of these three holds it back.
    void enableButtons(bool enabled);
    void enableButtonsCamber(bool enabled);
    void setSuspensionEnabled(bool enabled);

    /// All but the title and the loading bar.
    [[nodiscard]] ChromeFade::Views fadingViews() const;

    [[nodiscard]] TuningSuspensionControl& suspensionControl() const { return *m_suspensionControl; }
    [[nodiscard]] MultilingualToggleSwitch& shavingCheck() const { return *m_shavingCheck; }
    [[nodiscard]] MultilingualLabel& titleLabel() const { return *m_titleLabel; }

    void updateWithLanguage(const Language& language) override;

private:
    std::shared_ptr<Button> addButton(const QString& textureName, EventType<> event);
    void addShareButton();
    void addShavingCheck();
    void forward(EventDispatcher& control, EventType<> happening, EventType<> screenEvent);
    void updateAvailability();
    /// The controls that the wheel settings disable.
    [[nodiscard]] ChromeFade::Views buttons() const;

    EventDispatcher& m_screen;
    ChromeFade& m_fade;
    std::shared_ptr<Button> m_fullscreenButton;
    std::shared_ptr<Button> m_photoButton;
    std::shared_ptr<ShareMenuButton> m_shareButton;
    std::shared_ptr<Button> m_saveButton;
    std::shared_ptr<Button> m_settingsButton;
    std::shared_ptr<Button> m_downloadsButton;
    std::shared_ptr<TuningSuspensionControl> m_suspensionControl;
    std::shared_ptr<MultilingualToggleSwitch> m_shavingCheck;
    /// The bar animates its own alpha, so the chrome's fade goes through this holder.
    std::shared_ptr<Sprite> m_progressHolder;
    std::shared_ptr<TuningProgressBar> m_progressBar;
    std::shared_ptr<MultilingualLabel> m_titleLabel;
    bool m_buttonsEnabled = true;
    bool m_wheelSettingsClosed = true;
    bool m_suspensionEnabled = true;
};

} // namespace gearwick
