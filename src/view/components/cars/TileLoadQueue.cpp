/*
 * Moves tiles from m_waiting to m_loading a batch at a time and takes each out when its handler
 * calls tileFinished(). That call restarts the quiet timer and goes on to advance(), which starts
 * the next batch once m_loading is empty and ends the update once m_waiting is empty too. The
 * timer calls startBatch() directly, so m_loading can hold tiles of several batches.
 */
#include "view/components/cars/TileLoadQueue.h"

#include "view/components/cars/CarTile.h"

#include <algorithm>

namespace gearwick {

void TileLoadQueue::add(const std::shared_ptr<CarTile>& tile) {
    remove(*tile);
    tile->finishedHandler = {m_progress.lifetime(), [this, finished = tile.get()] { tileFinished(*finished); }};
    m_waiting.push_back(tile);
}

void TileLoadQueue::remove(const CarTile& tile) {
    // Only a tile that has been here before has a handler, which spares a new car the search.
    if (tile.finishedHandler && m_loading.erase(&tile) == 0)
        std::erase_if(m_waiting, [&](const auto& waiting) { return waiting.get() == &tile; });
}

void TileLoadQueue::start(int firstFrame, Callback<void()> completed) {
    m_completed = std::move(completed);
    m_doneCount = 0;
    m_isUnderWay = true;
    std::stable_partition(m_waiting.begin(), m_waiting.end(),
                          [&](const auto& tile) { return tile->frameIndex == firstFrame; });
    startBatch();
}

void TileLoadQueue::advance() {
    if (!m_isUnderWay || !m_loading.empty())
        return;
    if (!m_waiting.empty())
        return startBatch();

    // The state is reset before the callbacks run, so `completed` can start() a new update without
    // having it undone here.
    m_isUnderWay = false;
    const auto completed = std::exchange(m_completed, {});
    m_progress(1);
    completed();
}

void TileLoadQueue::clear() {
    m_waiting.clear();
    m_loading.clear();
    m_completed = {};
    m_isUnderWay = false;
    m_quietWait.cancel();
}

void TileLoadQueue::startBatch() {
    for (std::size_t started = 0; started < BATCH_SIZE && !m_waiting.empty(); ++started) {
        const auto tile = std::move(m_waiting.front());
        m_waiting.pop_front();
        // The tile must be in m_loading before it starts, for tileFinished() ignores a tile it
        // doesn't find there.
        m_loading.insert(tile.get());
        tile->startLoading();
    }
    waitForQuiet();
}

void TileLoadQueue::waitForQuiet() {
    if (m_waiting.empty())
        m_quietWait.cancel();
    else
        timers().delayCall(m_quietWait.renew(), QUIET_BATCH_WAIT, [this] { startBatch(); });
}

void TileLoadQueue::tileFinished(const CarTile& tile) {
    // After a lost context, tiles load again of their own accord.
    if (m_loading.erase(&tile) == 0)
        return;
    ++m_doneCount;
    // With 3 tiles done and 1 open the share is 0.75. After the last tile, advance() reports the
    // 1.
    if (const std::size_t open = m_loading.size() + m_waiting.size(); open > 0)
        m_progress(static_cast<double>(m_doneCount) / static_cast<double>(m_doneCount + open));
    waitForQuiet();
    advance();
}

} // namespace gearwick
