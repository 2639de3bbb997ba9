#pragma once

#include "platform/runtime/Clock.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace gearwick {

/// Limits the picture reads and downloads that are open at once. Once full it stays so until all of them have ended;
/// then the loads that waited start, in the order in which they came.
///
/// A host that stalls some loads would hold the waiting ones back for as long as those take to time out, and again
/// for each batch that has a stalled load in it. So when a full batch has had no load end, and none of its loads move,
/// for `QUIET_BATCH_WAIT`, the loads still open in it stop holding the next batch back. Such loads count towards
/// openedLoaderCount(), and while there are `maxLetGoCount` of them no batch is let go early.
///
/// Loads let go this way wait on the same stall, though the later batches started them later: so `STALL_TIME_OUT`
/// after the first of them went quiet, every one of them that is still quiet is given up, and the stall holds the
/// pictures back no longer than that, however many batches it reached.
class OpenLoadCap : public LifetimeOwner {
public:
    static constexpr int maxCountLoader = 100;
    static constexpr Seconds QUIET_BATCH_WAIT = 2s;
    static constexpr int maxLetGoCount = 5 * maxCountLoader;
    /// How often a full batch is looked at.
    static constexpr Seconds QUIET_CHECK_INTERVAL = 0.25s;
    /// The time-out of a picture download that receives nothing.
    static constexpr Seconds STALL_TIME_OUT = 30s;

    /// The loads that started together, the number that close() and moved() need.
    using Batch = std::uint64_t;

    /// Image views and picture jobs are counted apart, so that an offline download never starves the screen.
    static std::shared_ptr<OpenLoadCap> ofViews();
    static std::shared_ptr<OpenLoadCap> ofJobs();

    /// Calls `start` as soon as there is room, perhaps at once. From then on the load counts until close(), which
    /// gets the batch() of the moment that `start` was called. `giveUp` is called if the load is let go and the stall
    /// outlasts `STALL_TIME_OUT`; the load then ends, unless it has moved again meanwhile.
    void open(Callback<void()> start, Callback<void()> giveUp = {});
    void close(Batch batch);
    /// An open load of `batch` has received something, so it has not stalled.
    void moved(Batch batch);

    [[nodiscard]] Batch batch() const { return m_batch; }
    /// Of this batch and of those let go early.
    [[nodiscard]] int openedLoaderCount() const { return m_openCount + m_letGoCount; }
    [[nodiscard]] bool urlLoaderFull() const { return m_isFull; }

private:
    struct Load {
        Callback<void()> start;
        Callback<void()> giveUp;
    };
    struct LetGo {
        int openCount = 0;
        std::vector<Callback<void()>> giveUps;
    };

    void startWaitingLoads();
    void noteMovement();
    void checkQuiet();
    void giveUpStalledLoads();

    std::deque<Load> m_waiting;
    Batch m_batch = 0;
    /// Of this batch.
    int m_openCount = 0;
    /// Of the loads of this batch, and some that have ended.
    std::vector<Callback<void()>> m_giveUps;
    /// Of the batches before it that were let go early.
    int m_letGoCount = 0;
    std::map<Batch, LetGo> m_letGo;
    bool m_isFull = false;
    /// When a load of the full batch last ended or moved.
    Seconds m_quietSince{};
    Scope m_quietWait{lifetime()};
    /// Set while a stall's time-out is pending.
    Scope m_stallWait{lifetime()};
    bool m_isStallTimed = false;
};

} // namespace gearwick
