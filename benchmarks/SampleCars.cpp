#include "benchmarks/SampleCars.h"

#include "model/brands/Brand.h"
#include "model/brands/BrandsProxy.h"
#include "model/cars/CarsProxy.h"
#include "model/core/Constants.h"
#include "platform/display/Stage.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QJsonDocument>
#include <QWindow>

namespace gearwick::benchmark {

void showStageIn(QWindow& window) {
    stage().setContentScale(CONTENT_SCALE);
    stage().start();
    // Qt takes the surface type and the format into account when it creates the native window, so
    // both are set before show().
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(Stage::surfaceFormat());
    window.resize(SCREEN);
    window.show();
}

void require(bool holds, const char* failure) {
    if (!holds)
        throw std::runtime_error(failure);
}

void useStandIn(const Setting& setting) {
    const auto settings = files().read(setting.standInFolder + "/settings.json");
    require(settings.has_value(), "the stand-in's settings cannot be read");
    Constants::replaceSettings(QJsonDocument::fromJson(*settings).object());
}

std::vector<std::shared_ptr<Car>> loadSampleCars(test::TestRuntime& run, const test::TestModel& model) {
    facade().retrieveProxy<BrandsProxy>().loadBrands();
    run.settle();
    std::vector<std::shared_ptr<Car>> cars;
    for (const auto& brand : model.lastBody(Notifications::BRANDS_LOADED).brands) {
        for (const auto& entry : brand->cars) {
            facade().retrieveProxy<CarsProxy>().loadCar(*entry);
            // The car arrives as a notification, so the run has to settle before the last body is
            // that of this entry.
            run.settle();
            cars.push_back(model.lastBody(Notifications::CAR_LOADED));
        }
    }
    require(!cars.empty(), "the service has no cars");
    return cars;
}

} // namespace gearwick::benchmark
