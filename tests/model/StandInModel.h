#pragma once

#include "model/cars/Car.h"
#include "model/cars/CarsProxy.h"
#include "model/parts/Part.h"
#include "model/parts/PartSlot.h"
#include "support/ModelFixture.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

namespace gearwick::test {

/// The model against the stand-in service and its tiny cars.
class StandInModel : public ModelFixture {
protected:
    StandInModel() { startModel(service.settings()); }

    static void requestCar(const QString& id) {
        Car entry;
        entry.id = id;
        proxy<CarsProxy>().loadCar(entry);
    }

    /// Throws when the car does not load.
    std::shared_ptr<Car> loadCar(const QString& id = tiny::COUPE) {
        requestCar(id);
        EXPECT_EQ(outcome(), QStringList{"CarLoaded"});
        return model->lastBody(Notifications::CAR_LOADED);
    }

    StandIn service;
};

} // namespace gearwick::test
