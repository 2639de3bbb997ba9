#pragma once

#include "benchmarks/Benchmark.h"
#include "model/cars/Car.h"
#include "support/ModelFixture.h"

namespace gearwick::benchmark {

/// Throws when `holds` is false, which ends the benchmark with `failure`.
void require(bool holds, const char* failure);

/// Points the model at the stand-in service of the setting.
void useStandIn(const Setting& setting);

/// Every car of the service, loaded afresh at the present frame step.
std::vector<std::shared_ptr<Car>> loadSampleCars(test::TestRuntime& run, const test::TestModel& model);

} // namespace gearwick::benchmark
