#pragma once

#include "model/core/ServiceProxy.h"

#include <QJsonObject>

#include <optional>
#include <vector>

namespace gearwick {

class Car;
class CarBackground;
class PartSlot;
struct Tuning;

/// Loads one car for editing, as it leaves the factory or as a tuning has it. A new load supersedes one under way. When
/// the car's two documents are cached, a load ends before the call that starts it returns.
class CarsProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "CarsProxy";

    using Backgrounds = std::vector<std::shared_ptr<CarBackground>>;

    explicit CarsProxy(std::shared_ptr<HttpClient> httpClient) : ServiceProxy(NAME, std::move(httpClient)) {}

    /// Loads a new car with the id of `car`. Sends CAR_LOADED or CAR_LOADING_FAILED.
    void loadCar(const Car& car);
    /// Loads the car of the saved `tuning`, which gets it as its `car`; or, given `tuningJSON`, that of a pending
    /// tuning, and then `tuning` may be null. Sends CAR_TUNNING_LOADED or CAR_TUNNING_LOADING_FAILED.
    void loadCarForTunning(const std::shared_ptr<Tuning>& tuning, const Backgrounds& carBackgrounds,
                           const std::optional<QJsonObject>& tuningJSON = std::nullopt);
    /// Forgets the load under way for a caller that no longer wants its car: the car is neither built nor recorded
    /// as the one loaded last, and nothing is sent.
    void dropLoad() { m_load.cancel(); }

    /// The car that was loaded last, or null.
    [[nodiscard]] const std::shared_ptr<Car>& loadedCar() const { return m_loadedCar; }
    [[nodiscard]] bool hasCachedCar(const Car& car) const;

    /// Sets each slot's `percentLoaded` from the files in the picture cache.
    static void updatePartSlotsSizes(const Car& car, const std::vector<std::shared_ptr<PartSlot>>& partSlots);

private:
    struct Load;

    void openTuning(const std::shared_ptr<Tuning>& tuning, const Backgrounds& carBackgrounds,
                    const QJsonObject& tuningJSON);
    void start(const std::shared_ptr<Load>& load, const QString& carId);
    void takeDescription(Load& load, const HttpResult& result);
    void takeComponents(Load& load, const HttpResult& result);
    void buildWhenComplete(Load& load);
    void abort(Load& load, const HttpResult& result);
    /// `answerCame` when the failure lies in what the service answered, not in the request.
    void reportFailure(Load& load, bool answerCame);

    std::shared_ptr<Car> m_loadedCar;
    Scope m_load{lifetime()};
};

} // namespace gearwick
