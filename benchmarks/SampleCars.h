#pragma once

#include "benchmarks/Benchmark.h"
#include "model/cars/Car.h"
#include "support/ModelFixture.h"

#include <QSize>

class QWindow;

namespace gearwick::benchmark {

/// The screen of the car benchmarks, and the content scale that the application chooses for it.
inline constexpr QSize SCREEN{1334, 750};
inline constexpr int CONTENT_SCALE = 2;

/// Starts the stage at CONTENT_SCALE and shows `window`, of the SCREEN's size, for the host's frames to draw into.
void showStageIn(QWindow& window);

/// Throws when `holds` is false, which ends the benchmark with `failure`.
void require(bool holds, const char* failure);

/// Points the model at the stand-in service of the setting.
void useStandIn(const Setting& setting);

/// Every car of the service, loaded afresh at the present frame step.
std::vector<std::shared_ptr<Car>> loadSampleCars(test::TestRuntime& run, const test::TestModel& model);

} // namespace gearwick::benchmark
