/*
 * Fills a catalogue with brands, backgrounds and three rendered cars. Cars are photographed one
 * after another on the calling thread, and each finished one is handed to a task that writes it.
 */
#include "standin/studio/Studio.h"

#include "standin/content/CatalogueWriter.h"
#include "standin/studio/catalogue/Backdrops.h"
#include "standin/studio/catalogue/Lineup.h"
#include "standin/studio/catalogue/Logos.h"
#include "standin/studio/catalogue/Portraits.h"

#include <future>

namespace standin {

using namespace studio;

namespace {

// The car must have a "windows" slot with at least one part, as neither lookup is checked.
void addSharedThumbnails(CatalogueWriter& writer, const Car& car) {
    const auto thumbnailOf = [&car](const char* type) {
        return std::ranges::find(car.slots, type, &Slot::type)->parts.front().thumbnail;
    };
    writer.addSharedThumbnails(anyBodyThumbnail(), thumbnailOf("windows"));
}

} // namespace

void renderShowroom(CatalogueWriter& writer, const std::function<void(double)>& progress) {
    for (const Brand& brand : carBrands())
        writer.addBrand(brand);
    for (const WheelBrand& brand : wheelBrands())
        writer.addWheelBrand(brand);
    for (const Background& background : backdrops())
        writer.addBackground(background);

    const std::vector<CarPlan> plans{coupePlan(), hatchbackPlan(), offRoaderPlan()};
    // The extra step stands for the writing: with 30 parts, the last one reports 30/31, and 1
    // follows only after all writes.
    double steps = 1;
    for (const CarPlan& plan : plans)
        steps += plan.partCount();

    // One car is written while the next is rendered.
    std::vector<std::future<void>> writes;
    int done = 0;
    for (const CarPlan& plan : plans) {
        Car car = photograph(plan, halfTurn(), [&] { progress(++done / steps); });
        addPortraits(car);
        // Has to come before the car is moved into its task.
        if (writes.empty())
            addSharedThumbnails(writer, car);
        writes.push_back(
            std::async(std::launch::async, [&writer, finished = std::move(car)] { writer.addCar(finished); }));
    }
    // get() waits, and rethrows here what a write has thrown.
    for (std::future<void>& write : writes)
        write.get();
    progress(1);
}

} // namespace standin
