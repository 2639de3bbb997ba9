#include "view/SavedCarLoader.h"

#include "com/utils/Logger.h"
#include "model/Notifications.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/cars/CarsProxy.h"
#include "model/tunings/Tuning.h"
#include "model/users/User.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/Clock.h"

#include <utility>

namespace gearwick {

using namespace Notifications;

namespace {

constexpr auto MODULE = "SavedCarLoader";
/// Lets the screen's fade end before the car is parsed, and spares the cars that the user only slides past.
constexpr Seconds CAR_LOAD_DELAY = 0.5s;

} // namespace

void SavedCarLoader::load(const std::shared_ptr<Tuning>& tuning, ResultHandler resultHandler) {
    cancel();
    m_tuning = tuning;
    m_resultHandler = std::move(resultHandler);

    const Lifetime step = m_step.renew();
    facade().observe(CAR_BACKGROUNDS_LOADING_FAILED, step, [this] { fail("the backgrounds could not be loaded"); });
    facade().observe(CAR_BACKGROUNDS_LOADED, step, [this](const CarsProxy::Backgrounds& backgrounds) {
        clock().delayCall(m_step.renew(), CAR_LOAD_DELAY, [this, backgrounds] { loadCar(backgrounds); });
    });
    const auto user = retrieveProxy<UsersProxy>().currentUser();
    retrieveProxy<CarBackgroundsProxy>().loadBackgrounds(user ? user->id : QString());
}

void SavedCarLoader::loadCar(const CarsProxy::Backgrounds& backgrounds) {
    // The proxy drops an earlier load for this one, so the next answer is ours.
    const Lifetime step = m_step.renew();
    facade().observe(CAR_TUNNING_LOADED, step, [this](const std::shared_ptr<Car>& car) { finish(car); });
    facade().observe(CAR_TUNNING_LOADING_FAILED, step, [this] { fail("the car could not be loaded"); });
    m_awaitingCar = true;
    try {
        retrieveProxy<CarsProxy>().loadCarForTunning(m_tuning, backgrounds);
    } catch (const std::exception& error) {
        Logger::e("handleCarBackgroundsLoaded", error, MODULE);
        finish(nullptr);
    }
}

void SavedCarLoader::cancel() {
    // A car that was given up must not be recorded as the one loaded last: that would clear the cached parts of the
    // car that the user goes on to.
    if (std::exchange(m_awaitingCar, false))
        retrieveProxy<CarsProxy>().dropLoad();
    m_step.cancel();
}

void SavedCarLoader::fail(const QString& reason) {
    Logger::e("load error:" + reason, MODULE);
    finish(nullptr);
}

void SavedCarLoader::finish(const std::shared_ptr<Car>& car) {
    m_awaitingCar = false;
    m_step.cancel();
    m_resultHandler(car);
}

} // namespace gearwick
