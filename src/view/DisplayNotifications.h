#pragma once

#include "model/Notifications.h"

#include <QImage>

namespace gearwick {

class CarView;
class PopUp;
template <class T>
class ListCollection;

/// The notifications that ask for a screen or a pop-up. Each has a command.
namespace Notifications {

/// A car from the catalogue is {car}, a restored pending tuning {loadedCar}; a saved tuning brings the rest.
struct DisplayTuningScreen {
    std::shared_ptr<Car> car;
    /// Lent by the garage's details screen; the tuning screen takes it over.
    std::shared_ptr<CarView> carView;
    int backLevel = 0;
    std::shared_ptr<Tuning> tunning;
    std::shared_ptr<Car> loadedCar;
    bool carLoaded = false;
};

struct DisplayPreviousScreen {
    /// The stack index to return to; 0 is one screen back.
    int backLevel = 0;
};

struct DisplayTuningsDetailsScreen {
    int selectedIndex = 0;
    std::shared_ptr<ListCollection<std::shared_ptr<Tuning>>> tuningsListCollection;
};

struct DisplayLoginScreen {
    bool showScreen = true;
};

struct DisplayTuningSettingsPopUp {
    std::shared_ptr<Car> car;
    /// Null unless the camera has just taken it.
    QImage bitmapdataFromCamera;
};

inline constexpr Topic<> DISPLAY_BRANDS_SCREEN{"DisplayBrandsScreen"};
inline constexpr Topic<DisplayTuningScreen> DISPLAY_TUNING_SCREEN{"DisplayTuningScreen"};
inline constexpr Topic<> DISPLAY_TUNINGS_LIST_SCREEN{"DisplayTuningsListScreen"};
inline constexpr Topic<DisplayTuningsDetailsScreen> DISPLAY_TUNINGS_DETAILS_SCREEN{"DisplayTuningsDetailsScreen"};
inline constexpr Topic<DisplayLoginScreen> DISPLAY_LOGIN_SCREEN{"DisplayLoginScreen"};
inline constexpr Topic<> DISPLAY_REGISTER_SCREEN{"DisplayRegisterScreen"};
inline constexpr Topic<> DISPLAY_FORGOTTEN_PASSWORD_SCREEN{"DisplayForgottenPasswordScreen"};
inline constexpr Topic<DisplayPreviousScreen> DISPLAY_PREVIOUS_SCREEN{"DisplayPreviousScreen"};
inline constexpr Topic<> DISPLAY_ROOT_SCREEN{"DisplayRootScreen"};

inline constexpr Topic<std::shared_ptr<Car>> DISPLAY_DOWNLOADS_POP_UP{"DisplayDownloadsPopUp"};
inline constexpr Topic<std::shared_ptr<Car>> DISPLAY_MORE_CARS_POP_UP{"DisplayMoreCarsPopUp"};
inline constexpr Topic<DisplayTuningSettingsPopUp> DISPLAY_TUNING_SETTINGS_POP_UP{"DisplayTuningSettingsPopUp"};
inline constexpr Topic<std::shared_ptr<Tuning>> DISPLAY_TUNNING_NAME_INPUT_POP_UP{"DisplayTunningNameInputPopUp"};
/// The pop-up's title; empty for the default one.
inline constexpr Topic<QString> DISPLAY_TUNING_SHARING_POP_UP{"DisplaySharingPopUp"};
inline constexpr Topic<std::shared_ptr<PopUp>> REMOVE_POP_UP{"RemovePopUp"};

} // namespace Notifications

} // namespace gearwick
