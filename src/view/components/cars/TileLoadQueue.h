#pragma once

#include "model/core/images/OpenLoadCap.h"

#include <deque>
#include <unordered_set>

namespace gearwick {

class CarTile;

/// Loads the tiles of an update in batches, one after another, and counts them. What an earlier update has left
/// unfinished counts toward the next, so a share of 1 always means that the whole car is there.
///
/// A batch whose tiles have stopped finishing for `QUIET_BATCH_WAIT` waits on a stalled host, so the next one starts
/// then: the tiles that can come show, and the update ends once the stalled ones have timed out.
class TileLoadQueue {
public:
    static constexpr std::size_t BATCH_SIZE = 800;
    static constexpr Seconds QUIET_BATCH_WAIT = OpenLoadCap::QUIET_BATCH_WAIT;

    /// `progress` gets the share of the tiles that are done after each of them.
    explicit TileLoadQueue(Callback<void(double)> progress) : m_progress(std::move(progress)) {}

    /// Takes a tile that has a new picture to load.
    void add(const std::shared_ptr<CarTile>& tile);
    /// Stops waiting for a tile. Follow it with advance(), in case it was the last.
    void remove(const CarTile& tile);

    /// Counts afresh and starts a batch, with the tiles of `firstFrame` at its head. Nothing is reported before the
    /// advance() that must follow. `completed` takes the place of that of an unfinished update.
    void start(int firstFrame, Callback<void()> completed);
    /// Starts the next batch when this one is over, and completes the update after the last.
    void advance();
    [[nodiscard]] bool hasTiles() const { return !m_loading.empty() || !m_waiting.empty(); }
    /// Forgets everything, without a report.
    void clear();

private:
    void startBatch();
    void waitForQuiet();
    void tileFinished(const CarTile& tile);

    Callback<void(double)> m_progress;
    Callback<void()> m_completed;
    std::deque<std::shared_ptr<CarTile>> m_waiting;
    std::unordered_set<const CarTile*> m_loading;
    std::size_t m_doneCount = 0;
    bool m_isUnderWay = false;
    Scope m_quietWait{m_progress.lifetime()};
};

} // namespace gearwick
