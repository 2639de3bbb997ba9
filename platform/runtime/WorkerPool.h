#pragma once

#include "platform/runtime/Callback.h"

#include <type_traits>

namespace gearwick {

/// Runs jobs on other threads and reports on the application's thread, a few milliseconds' worth at a time, so that
/// frames keep coming. A job whose owner has gone is dropped, unstarted if possible.
///
///     runtime().workers().run(lifetime(), [picture] { return encodePng(picture); },
///                             [this](const QByteArray& bytes) { upload(bytes); });
class WorkerPool {
public:
    /// Workers pause while the results that wait for the application's thread hold this much memory.
    static constexpr std::size_t MAX_BACKLOG_BYTES = std::size_t{64} << 20;

    WorkerPool();
    /// Waits for the jobs that are running and drops all others.
    ~WorkerPool();

    /// `work` must touch nothing but what it captured by value. `done` gets its result, never inside this call. If
    /// `work` throws, the error goes to the uncaught-error handlers and `done` gets a default result.
    template <class Work, class Done>
    void run(Lifetime owner, Work work, Done done) {
        const auto result = std::make_shared<std::invoke_result_t<Work&>>();
        add(
            [result, work = std::move(work)]() mutable {
                *result = work();
                return memoryHeldBy(*result);
            },
            {std::move(owner), [result, done = std::move(done)]() mutable { done(std::move(*result)); }});
    }

    /// Hands back to the system, on a worker, the memory that freed pictures leave in the allocator's pools. A picture
    /// decoded on a worker and freed on the application's thread leaves its pages with the worker's pool, which keeps
    /// them; call this when a burst of pictures has gone, such as a car's.
    void returnFreedMemory(Lifetime owner);

    /// Whether a job whose owner lives has yet to report.
    [[nodiscard]] bool isBusy() const;

private:
    class Queue;

    /// A result counts towards the backlog when it tells its size, as QImage does.
    template <class Result>
    static std::size_t memoryHeldBy(const Result& result) {
        if constexpr (requires { result.sizeInBytes(); })
            return static_cast<std::size_t>(result.sizeInBytes());
        else
            return 0;
    }

    void add(std::function<std::size_t()> work, Callback<void()> done);

    std::unique_ptr<Queue> m_queue;
};

} // namespace gearwick
