#pragma once

#include "platform/mvc/Notifier.h"

namespace gearwick {

class Car;
class CarBackground;
struct Tuning;

/// Fetches the car of a saved tuning: first the backgrounds that it may stand in front of, then the car. It tells its
/// own answers from those to other screens' requests and to requests that it has given up. Make it with
/// std::make_shared.
class SavedCarLoader : public Notifier {
public:
    /// Gets null when the car could not be loaded.
    using ResultHandler = Callback<void(const std::shared_ptr<Car>&)>;

    /// Takes the place of a load under way. A failure may be reported before the call returns.
    void load(const std::shared_ptr<Tuning>& tuning, ResultHandler resultHandler);
    /// The load under way, if any, reports nothing, and a car that it asked for is not built.
    void cancel();

private:
    void loadCar(const std::vector<std::shared_ptr<CarBackground>>& backgrounds);
    void fail(const QString& reason);
    void finish(const std::shared_ptr<Car>& car);

    std::shared_ptr<Tuning> m_tuning;
    ResultHandler m_resultHandler;
    /// The car loading proxy is busy with our car.
    bool m_awaitingCar = false;
    /// What the load is waiting for.
    Scope m_step{lifetime()};
};

} // namespace gearwick
