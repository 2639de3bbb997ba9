#pragma once

#include "view/components/tunings/TuningCollection.h"

namespace gearwick {

/// A place among the garage's tunings. The collection may be emptied and refilled in another order at any time, so the
/// cursor holds on to its tuning and not to an index; while that tuning is not in the collection, it has no neighbours.
class TuningCursor {
public:
    enum class Direction { Previous = -1, Next = 1 };

    /// A null collection stands for an empty one.
    TuningCursor(std::shared_ptr<TuningCollection> tunings, int index);

    [[nodiscard]] TuningCollection& tunings() const { return *m_tunings; }
    /// Null when the cursor began at an index out of range.
    [[nodiscard]] const std::shared_ptr<Tuning>& tuning() const { return m_tuning; }
    /// -1 while the tuning is not in the collection.
    [[nodiscard]] int index() const;

    [[nodiscard]] bool canStep(Direction direction) const { return neighbour(direction) != nullptr; }
    /// Stays where it is when there is no tuning that way.
    void step(Direction direction);

private:
    [[nodiscard]] std::shared_ptr<Tuning> neighbour(Direction direction) const;

    std::shared_ptr<TuningCollection> m_tunings;
    std::shared_ptr<Tuning> m_tuning;
};

} // namespace gearwick
