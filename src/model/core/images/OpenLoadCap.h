#pragma once

#include "platform/runtime/Clock.h"

#include <QtGlobal>

#include <cstdint>
#include <deque>

namespace gearwick {

/// Limits the picture reads and downloads that are open at once. Once full it stays so until all of them have ended;
/// then the loads that waited start, in the order in which they came.
///
/// A host that stalls some loads would hold the waiting ones back for as long as those take to time out, and again
/// for each batch that has a stalled load in it. So when a full batch has had no load end, and no picture download
/// any bytes come, for `QUIET_BATCH_WAIT`, the loads still open in it stop holding the next batch back, though they
/// run on to their own time-out. Such loads count towards openedLoaderCount(), and while there are
/// `maxLetGoCount` of them no batch is let go early.
class OpenLoadCap : public LifetimeOwner {
public:
    static constexpr int maxCountLoader = 100;
    static constexpr Seconds QUIET_BATCH_WAIT = 2s;
    static constexpr int maxLetGoCount = 5 * maxCountLoader;
    /// How often a full batch is looked at.
    static constexpr Seconds QUIET_CHECK_INTERVAL = 0.25s;

    /// The loads that started together, the number that close() needs.
    using Batch = std::uint64_t;

    /// Image views and picture jobs are counted apart, so that an offline download never starves the screen.
    static std::shared_ptr<OpenLoadCap> ofViews();
    static std::shared_ptr<OpenLoadCap> ofJobs();

    /// Calls `start` as soon as there is room, perhaps at once. From then on the load counts until close(), which
    /// gets the batch() of the moment that `start` was called.
    void open(Callback<void()> start);
    void close(Batch batch);

    [[nodiscard]] Batch batch() const { return m_batch; }
    /// Of this batch and of those let go early.
    [[nodiscard]] int openedLoaderCount() const { return m_openCount + m_letGoCount; }
    [[nodiscard]] bool urlLoaderFull() const { return m_isFull; }

private:
    void startWaitingLoads();
    void noteMovement();
    void checkQuiet();

    std::deque<Callback<void()>> m_waiting;
    Batch m_batch = 0;
    /// Of this batch.
    int m_openCount = 0;
    /// Of the batches before it that were let go early.
    int m_letGoCount = 0;
    bool m_isFull = false;
    /// When a load of the full batch last ended or picture memory was last seen to change.
    Seconds m_quietSince{};
    /// What picture memory held at the last look.
    qint64 m_heldBefore = 0;
    Scope m_quietWait{lifetime()};
};

} // namespace gearwick
