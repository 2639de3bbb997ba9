#pragma once

#include "model/languages/Multilingual.h"
#include "view/components/cars/CarViewHost.h"
#include "view/components/core/ChromeFade.h"
#include "view/components/core/FramedMenuScreen.h"

namespace gearwick {

class AdSlot;
class AdsButton;
class Car;
class CarView;
class MultilingualToggleSwitch;
class Part;
class PartSlot;
class TuningChrome;
class TuningDiskSettingsView;
class TuningMenu;
class TuningSuspensionControl;
struct Tuning;

/// The screen on which a car is edited: the car view, the buttons around it (TuningChrome) and the drawer below it
/// (TuningMenu). It decides nothing about the car, and reports what the user does to TuningScreenMediator, as do its
/// panels, whose events bubble up to it.
///
/// The opener sets the car and the public fields before the screen is pushed; all else needs an initialised screen.
class TuningScreen : public FramedMenuScreen, public Multilingual, public CarViewHost {
public:
    struct SlotSelection {
        bool selectedByCarTouch = false;
    };

    /// Another tab is selected. PART_SELECTED for the part that its slot has comes just before.
    static constexpr EventType<SlotSelection> PART_SLOT_SELECTED{"PartSlotSelected"};
    /// selectedPart() was picked, in the menu or on the car.
    static constexpr EventType<> PART_SELECTED{"PartSelected"};
    /// The selected part of selectedPartSlot() was tapped again.
    static constexpr EventType<> PART_UNSELECTED{"PartUnselected"};
    /// The selected wheel has another size.
    static constexpr EventType<> PART_SELECTED_DATA_CHANGE{"PartSelectedDataChage"};
    static constexpr EventType<> PHOTO_BUTTON_SELECTED{"PhotoButtonSelected"};
    static constexpr EventType<> FULLSCREEN_SELECTED{"FullscreenSelected"};
    static constexpr EventType<> SAVE_TUNING_SELECTED{"SaveTuningSelected"};
    static constexpr EventType<> SETTINGS_SELECTED{"SettingsSelected"};
    static constexpr EventType<> DOWNLOADS_BUTTON_SELECTED{"DownloadsButtonSelected"};
    static constexpr EventType<> SHARE_VK_SELECTED{"SHARE_VK_SELECTED"};
    static constexpr EventType<> SHARE_FB_SELECTED{"SHARE_FB_SELECTED"};
    static constexpr EventType<> SHAVING_SELECTED{"SHAVING_SELECTED"};

    using Views = CarViewHost::Views;

    TuningScreen();
    ~TuningScreen() override;

    // The car.

    /// A catalogue entry until the loaded car takes its place; null while a restored car is waiting.
    [[nodiscard]] const std::shared_ptr<Car>& car() const { return m_car; }
    void setCar(std::shared_ptr<Car> car);
    /// The screen makes its own, unless it is lent one. It disposes either.
    [[nodiscard]] const std::shared_ptr<CarView>& carView() const { return m_carView; }
    void setCarView(std::shared_ptr<CarView> carView) { m_carView = std::move(carView); }
    /// Centres the car in what the drawer leaves of the screen.
    void updateCarViewY();
    /// The car will not come: lets the user leave all the same.
    void showLoadFailure();

    bool carViewBorrowed = false;
    /// The saved tuning that is being edited, or null.
    std::shared_ptr<Tuning> tunning;
    /// A car that the opener has loaded already, or null.
    std::shared_ptr<Car> loadedCar;
    /// True once the car's pictures have loaded. Until then the drawer stays shut; back leaves at any time.
    bool carLoaded = false;

    // The menu.

    /// Makes the tabs of the car's editable slots, and hands its wheel masks to the car view.
    void setPossiblePartSlots(const std::vector<std::shared_ptr<PartSlot>>& partSlots);
    /// The slots of the tabs, in tab order: the wheel masks are not among them.
    [[nodiscard]] const std::vector<std::shared_ptr<PartSlot>>& possiblePartSlots() const;
    void setSelectedPartSlotIndex(int index);
    /// -1 while no tab is selected.
    [[nodiscard]] int selectedPartSlotIndex() const;
    /// The slot of the selected tab, or null.
    [[nodiscard]] std::shared_ptr<PartSlot> selectedPartSlot() const;
    /// The part that was picked last in this tab, or null.
    [[nodiscard]] std::shared_ptr<Part> selectedPart() const;
    /// The open wheel settings, or null.
    [[nodiscard]] std::shared_ptr<TuningDiskSettingsView> partDiskSettingView() const;
    void setBrandsPanelVisible(bool visible);

    /// Whether the colour row of a single slot takes touches.
    void setColorsViewEnabled(bool enabled);
    [[nodiscard]] bool colorsViewEnabled() const;
    [[nodiscard]] bool colorSelectionOpened() const;
    void openColorSelection();
    void closeColorSelection();
    /// Shows the slot, as it is now, on the colour panel and the state panel.
    void updateSelectedColorForPartSlot(const std::shared_ptr<PartSlot>& partSlot);
    void lockMenu(bool lock) { locked = lock; }
    static void alertSoundPlay();

    // The chrome.

    [[nodiscard]] TuningSuspensionControl& suspensionControl() const;
    [[nodiscard]] MultilingualToggleSwitch& shavingCheck() const;
    [[nodiscard]] MultilingualLabel& titleLabel() const;

    /// Dims and disables every button, or brings them back. Back stays while the car loads.
    void enableButtons(bool enabled);
    /// The same while the wheel settings are open, which leave the back button and the suspension screw alone.
    void enableButtonsCamber(bool enabled);
    /// Disabling the screw also puts the car back to its normal height.
    void setSuspensionControlEnabled(bool enabled);

    /// Fades out all but the car and the title, holds the drawer still, and then calls `resultHandler`.
    void beginScreenShot(const Views& additionalViewsToHide = {}, Callback<void()> resultHandler = {},
                         bool hideBackButton = true);
    /// Brings back all that beginScreenShot() has hidden, and lets the screen take touches.
    void endScreenShot(Seconds delay = ChromeFade::RETURN_DELAY);

    /// The banner that takes the title's place, or null.
    [[nodiscard]] const std::shared_ptr<AdsButton>& adsButton() const;
    /// Ignored for null, and while another screen is the active one.
    void setAdsButton(const std::shared_ptr<AdsButton>& adsButton);

    void updateWithLanguage(const Language& language) override;

    [[nodiscard]] bool isCarLoaded() const override { return carLoaded; }
    void lockForCamera() override;
    void unlockAfterCamera() override { locked = false; }
    void restoreChromeAfterCamera(const Views&) override { endScreenShot(); }

protected:
    [[nodiscard]] std::shared_ptr<Texture> handleTexture() const override;
    [[nodiscard]] std::shared_ptr<Texture> menuBackgroundTexture() const override;
    [[nodiscard]] int menuHeight() const override;

    void initialize() override;
    void draw() override;
    void onDispose() override;
    void layoutMenuViews() override;
    void touchHandler(const TouchEvent& event) override;
    void menuShown() override;
    void menuHidden() override;

private:
    void addCarView();
    void showProgress(double progress);
    void keepTitleBelow(const DisplayObject& banner);
    void selectSlotFromCar(const std::shared_ptr<PartSlot>& partSlot);

    std::shared_ptr<Car> m_car;
    std::shared_ptr<Image> m_backgroundImage;
    std::shared_ptr<CarView> m_carView;
    std::shared_ptr<TuningMenu> m_menu;
    std::shared_ptr<TuningChrome> m_chrome;
    std::unique_ptr<AdSlot> m_adSlot;
    ChromeFade m_fade{lifetime()};
};

} // namespace gearwick
