#pragma once

#include "platform/runtime/Lifetime.h"
#include "support/ViewDriver.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/CarView.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWindow;

namespace gearwick::benchmark {

using Tiles = std::vector<std::shared_ptr<CarTile>>;

/// What one opening of a car took.
struct Open {
    double milliseconds = 0;
    double longestFrame = 0;
    int requests = 0;
};

/// A car view on the stage of a driver, and the host's frame loop while it loads.
class Showroom {
public:
    /// How many times turn() goes round.
    static constexpr int TURNS = 3;

    Showroom(test::ViewDriver& driver, QWindow& window) : m_driver(driver), m_window(window) {}

    /// Opens `car` in a new view and lets the host's frame loop run until the last tile shows its picture.
    Open open(const std::shared_ptr<Car>& car);
    void close();

    [[nodiscard]] CarView& view() const { return *m_view; }

    /// The tiles that draw, in drawing order; those of the masks slot only cut.
    [[nodiscard]] Tiles tiles(std::optional<int> frame = {}) const;
    /// The frames that the car has, in the order of a turn.
    [[nodiscard]] std::vector<int> frames() const;

    /// The times of drawing each frame of the turn, `TURNS` times round.
    [[nodiscard]] std::vector<double> turn();
    /// Steps the host's time without drawing until nothing is left to load, then counts the frames that a host would
    /// draw in `duration`.
    int framesDrawnIn(Seconds duration);
    /// How many frames show a change before it is on the screen, and how many files, decodings and textures it took.
    std::pair<int, int> change(const std::function<void()>& make);

    static std::shared_ptr<PartSlot> slotNamed(const Car& car, QLatin1StringView name);

private:
    static void settleWorkers();

    test::ViewDriver& m_driver;
    QWindow& m_window;
    std::shared_ptr<Sprite> m_host;
    std::shared_ptr<CarView> m_view;
    Scope m_scope;
};

} // namespace gearwick::benchmark
