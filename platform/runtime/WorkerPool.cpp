#include "platform/runtime/WorkerPool.h"

#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/pictures/PictureMemory.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace gearwick {

namespace {

/// How long results are handed over before the event loop gets its turn again.
constexpr std::chrono::milliseconds DELIVERY_BUDGET{4};
/// How many of the jobs next in line are checked for a lost owner in each turn.
constexpr int CANCEL_LOOKAHEAD = 64;
constexpr int MIN_THREADS = 2;
constexpr int MAX_THREADS = 8;
constexpr int TRIM_THRESHOLD = 1 << 20;
constexpr int MAP_THRESHOLD = 4 << 20;
/// The allocator gives nearly every thread a pool of its own: some seventy here, with the renderer's, the network's and
/// the workers', each keeping pages that are partly free. Eight pools keep the memory of an open car within 1.15 of its
/// pixels and give back what it took once it is left; an offline download takes about a twelfth longer for it.
constexpr int POOL_COUNT = 8;

std::size_t threadLimit() {
    // One core is left to the application's thread.
    return static_cast<std::size_t>(std::clamp(QThread::idealThreadCount() - 1, MIN_THREADS, MAX_THREADS));
}

} // namespace

/// A job moves from list to list under the mutex. Only the application's thread looks at `done` or destroys a job, so
/// no worker ever pins or releases an application object.
class WorkerPool::Queue {
public:
    struct Job {
        std::function<std::size_t()> work;
        Callback<void()> done;
        std::size_t resultBytes = 0;
        std::exception_ptr error;
    };

    ~Queue() {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_canWork.notify_all();
        // A job may wait for memory that only the jobs dropped here would give back.
        pictureMemory().interruptWaits();
        for (auto& thread : m_threads)
            thread.join();
    }

    void add(Job job) {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(job));
        if (m_threads.size() < std::min(m_threadLimit, m_waiting.size() + m_running.size()))
            m_threads.emplace_back([this] { work(); });
        m_canWork.notify_one();
    }

    [[nodiscard]] bool isBusy() const {
        const auto holdsWantedJob = [](const Jobs& jobs) {
            return std::ranges::any_of(jobs, [](const Job& job) { return !!job.done; });
        };
        const std::scoped_lock lock(m_mutex);
        return holdsWantedJob(m_finished) || holdsWantedJob(m_running) || holdsWantedJob(m_waiting);
    }

private:
    using Jobs = std::list<Job>;

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_canWork.wait(lock, [this] { return m_stopping || (!m_waiting.empty() && !isBacklogFull()); });
            if (m_stopping)
                return;
            const auto job = m_waiting.begin();
            m_running.splice(m_running.end(), m_waiting, job);

            lock.unlock();
            perform(*job);
            lock.lock();

            m_backlogBytes += job->resultBytes;
            m_finished.splice(m_finished.end(), m_running, job);
            if (!std::exchange(m_deliveryPosted, true))
                postDelivery();
        }
    }

    static void perform(Job& job) {
        try {
            job.resultBytes = job.work();
        } catch (...) {
            job.error = std::current_exception();
        }
    }

    [[nodiscard]] bool isBacklogFull() const { return m_backlogBytes >= MAX_BACKLOG_BYTES; }

    void postDelivery() {
        QMetaObject::invokeMethod(
            &m_applicationThread, [this] { deliver(); }, Qt::QueuedConnection);
    }

    void deliver() {
        dropAbandonedJobs();
        const QDeadlineTimer turn(DELIVERY_BUDGET, Qt::PreciseTimer);
        while (const auto job = takeFinished()) {
            if (job->error)
                guarded([&] { std::rethrow_exception(job->error); });
            guarded(job->done);
            if (turn.hasExpired())
                return postDelivery();
        }
    }

    /// Finding none ends the present delivery, and the next job to finish posts a new one.
    std::optional<Job> takeFinished() {
        const std::scoped_lock lock(m_mutex);
        if (m_finished.empty()) {
            m_deliveryPosted = false;
            return std::nullopt;
        }
        Job job = std::move(m_finished.front());
        m_finished.pop_front();
        const bool wasFull = isBacklogFull();
        m_backlogBytes -= job.resultBytes;
        if (wasFull && !isBacklogFull())
            m_canWork.notify_all();
        return job;
    }

    void dropAbandonedJobs() {
        // Declared first, so that the jobs go after the lock: what they captured may add jobs as it is destroyed.
        Jobs abandoned;
        const std::scoped_lock lock(m_mutex);
        int wanted = 0;
        for (auto job = m_waiting.begin(); job != m_waiting.end() && wanted < CANCEL_LOOKAHEAD;) {
            const auto next = std::next(job);
            if (job->done)
                ++wanted;
            else
                abandoned.splice(abandoned.end(), m_waiting, job);
            job = next;
        }
    }

    const std::size_t m_threadLimit = threadLimit();
    QObject m_applicationThread;
    std::vector<std::thread> m_threads;

    mutable std::mutex m_mutex;
    std::condition_variable m_canWork;
    Jobs m_waiting;
    Jobs m_running;
    Jobs m_finished;
    std::size_t m_backlogBytes = 0;
    bool m_deliveryPosted = false;
    bool m_stopping = false;
};

WorkerPool::WorkerPool() : m_queue(std::make_unique<Queue>()) {
    // Results are made in the workers' pools of the allocator and mostly freed on the application's thread. By default
    // the allocator raises the size at which it gives a pool's free top back with every large block freed, so that
    // after a car each worker's pool would keep megabytes that nobody uses. A picture's pixels, up to a few megabytes,
    // come from the pools too, where freed pages are used again, rather than from pages mapped afresh for each.
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
    mallopt(M_MMAP_THRESHOLD, MAP_THRESHOLD);
    mallopt(M_ARENA_MAX, POOL_COUNT);
}

WorkerPool::~WorkerPool() = default;

bool WorkerPool::isBusy() const {
    return m_queue->isBusy();
}

void WorkerPool::returnFreedMemory(Lifetime owner) {
    add(
        [] {
            malloc_trim(0);
            return std::size_t{0};
        },
        {std::move(owner), [] {}});
}

void WorkerPool::add(std::function<std::size_t()> work, Callback<void()> done) {
    if (done)
        m_queue->add({std::move(work), std::move(done)});
}

} // namespace gearwick
