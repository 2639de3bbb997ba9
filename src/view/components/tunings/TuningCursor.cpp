/*
 * Tracks a place in a shared collection by the tuning itself rather than by number, so it survives
 * insertions and refreshes. The position is looked up anew at each use.
 */
#include "view/components/tunings/TuningCursor.h"

#include "model/tunings/Tuning.h"

namespace gearwick {

TuningCursor::TuningCursor(std::shared_ptr<TuningCollection> tunings, int index)
    : m_tunings(tunings ? std::move(tunings) : std::make_shared<TuningCollection>()),
      m_tuning(m_tunings->itemAt(index)) {}

int TuningCursor::index() const {
    if (const int index = m_tunings->indexOf(m_tuning); index >= 0 || !m_tuning)
        return index;
    // A refresh brings new records for the same tunings.
    const auto& records = m_tunings->items();
    const auto same = std::ranges::find(records, m_tuning->id, &Tuning::id);
    return same == records.end() ? -1 : static_cast<int>(same - records.begin());
}

void TuningCursor::step(Direction direction) {
    // Without a neighbour the cursor stays where it is.
    if (auto tuning = neighbour(direction))
        m_tuning = std::move(tuning);
}

std::shared_ptr<Tuning> TuningCursor::neighbour(Direction direction) const {
    const int here = index();
    // Unchecked, the -1 of a vanished tuning plus a step of 1 would land on item 0.
    return here < 0 ? nullptr : m_tunings->itemAt(here + static_cast<int>(direction));
}

} // namespace gearwick
