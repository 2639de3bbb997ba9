#pragma once

#include "platform/runtime/Callback.h"

#include <deque>

namespace gearwick {

/// Limits the picture reads and downloads that are open at once. Once full it stays so until all of them have ended;
/// then the loads that waited start, in the order in which they came.
class OpenLoadCap {
public:
    static constexpr int maxCountLoader = 100;

    /// Image views and picture jobs are counted apart, so that an offline download never starves the screen.
    static std::shared_ptr<OpenLoadCap> ofViews();
    static std::shared_ptr<OpenLoadCap> ofJobs();

    /// Calls `start` as soon as there is room, perhaps at once. From then on the load counts until close().
    void open(Callback<void()> start);
    void close();

    [[nodiscard]] int openedLoaderCount() const { return m_openCount; }
    [[nodiscard]] bool urlLoaderFull() const { return m_isFull; }

private:
    void startWaitingLoads();

    std::deque<Callback<void()>> m_waiting;
    int m_openCount = 0;
    bool m_isFull = false;
};

} // namespace gearwick
