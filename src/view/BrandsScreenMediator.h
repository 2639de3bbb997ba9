#pragma once

#include "model/Notifications.h"
#include "platform/runtime/PerRun.h"
#include "view/core/StackedScreenMediator.h"

#include <set>

namespace gearwick {

class BrandsScreen;
class UrlMonitor;

/// The home screen's mediator, which lives for the whole run. It does the duties of start-up, in this order: it sets
/// the language, renews a stored sign-in, loads the catalogue, and restores a pending tuning.
class BrandsScreenMediator : public StackedScreenMediator {
public:
    explicit BrandsScreenMediator(const std::shared_ptr<BrandsScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;

private:
    using Backgrounds = std::vector<std::shared_ptr<CarBackground>>;
    /// The answers that a catalogue load waits for.
    enum class Answer { Brands, Languages, DiskBrands, Translation, Backgrounds };
    enum class AuthAction { None, Garage };

    [[nodiscard]] BrandsScreen& brandsScreen() const;
    /// Whether the home screen is shown or fading in.
    [[nodiscard]] bool isOnTop() const;
    /// Runs `request` now, or after the fade that would make the window drop it.
    void whenScreensRest(const std::function<void()>& request);

    // Start-up and the sign-in
    void brandsScreenAddedToStageHandler();
    void setFirstLanguage();
    void extendSessionIfNeccessary();
    void extendSessionOrLoadData();
    void urlMonitorStatusHandler();
    void handleSessionExtended();
    void handleSessionExtendingFailed();
    void handleSessionExtendingNotPossible();
    void handleUserAuthenticated();

    // The catalogue
    void loadData();
    void handleCarBrandsLoaded(const Notifications::BrandsLoaded& catalogue);
    void handleCarBackgroundsLoaded(const Backgrounds& backgrounds);
    void checkDataLoaded(Answer answer);
    void dataLoadFailed(Answer answer);
    void restoreNotPossible(Answer answer);

    // The language
    void handleLanguagesLoaded();
    void handleLanguagesLoadingFailed();
    void handleLanguageLoaded(const Language& language);
    void handleLanguageLoadingFailed();
    void refreshSettings();
    void selectStoredLanguage();
    /// False when the disk refused the settings.
    bool updateSettings(const Language& language);

    // The pending tuning
    [[nodiscard]] bool restoreAhead() const;
    void checkForPendingTuning();
    void handleCarTuningLoaded(const std::shared_ptr<Car>& car);
    void handleCarTuningLoadingFailed();
    void abandonRestore();

    // The user's choices
    void homeScreenCarSelectedHandler(const std::shared_ptr<Car>& car);
    void continueCarSelect(const std::shared_ptr<Car>& car);
    void homeScreenGarageSelectedHandler();
    void brandsScreenLogoutSelectedHandler();
    void homeScreenLanguageChangedHandler();
    void tuningScreenMiniframeSelectedHandler();

    /// True until the run's first catalogue load has begun.
    static inline PerRun<bool> firstStart{true};

    /// Runs from a renewal that failed until one succeeds or is refused.
    std::shared_ptr<UrlMonitor> m_urlMonitor;
    std::set<Answer> m_awaitedAnswers;
    /// The load under way may end in the restore of a pending tuning.
    bool m_loadMayRestore = false;
    Backgrounds m_carBackgrounds;
    AuthAction m_pendingForAuthAction = AuthAction::None;
    bool m_screenShown = false;
    bool m_tuningLoadInitiated = false;
    Scope m_restoreDelay{lifetime()};
};

} // namespace gearwick
