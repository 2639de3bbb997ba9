#include "platform/runtime/storage/StoreCheckpointer.h"

#include <sqlite3.h>

namespace gearwick {

namespace {

/// As on the application's connection: a checkpoint waits for the disk, a commit does not.
constexpr auto SET_UP = "PRAGMA synchronous = NORMAL";

} // namespace

StoreCheckpointer::StoreCheckpointer(sqlite3* database, const QString& path) : m_served(database) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_own, SET_UP, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(std::exchange(m_own, nullptr));
        return;
    }
    // This hook takes the place of the connection's own checkpoints.
    sqlite3_wal_hook(m_served, committed, this);
    m_thread = std::thread([this] { work(); });
}

StoreCheckpointer::~StoreCheckpointer() {
    if (!m_own)
        return;
    sqlite3_wal_autocheckpoint(m_served, PAGES_PER_CHECKPOINT);
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    sqlite3_close(m_own);
}

int StoreCheckpointer::committed(void* self, sqlite3* database, const char*, int pages) {
    // The log starts again only at a commit that finds it copied whole, which a checkpoint beside commits that come
    // without a pause never achieves. So a log that has grown long is finished here.
    if (pages >= MAX_LOG_PAGES)
        static_cast<StoreCheckpointer*>(self)->finishLog(database);
    else if (pages >= PAGES_PER_CHECKPOINT)
        static_cast<StoreCheckpointer*>(self)->request();
    return SQLITE_OK;
}

void StoreCheckpointer::request() {
    {
        const std::scoped_lock lock(m_mutex);
        m_requested = true;
    }
    m_wake.notify_one();
}

void StoreCheckpointer::finishLog(sqlite3* database) {
    // A copy under way on the thread holds the log's checkpoint lock, and a passive checkpoint here would give up at
    // once while commits go on growing the log: on a slow disk it grew without bound. Waiting for that copy bounds it.
    const std::scoped_lock copying(m_copying);
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void StoreCheckpointer::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        if (m_stopping)
            return;
        m_requested = false;
        lock.unlock();
        {
            // A passive checkpoint never waits for the application's connection, nor makes it wait, until the log
            // has grown long.
            const std::scoped_lock copying(m_copying);
            sqlite3_wal_checkpoint_v2(m_own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        lock.lock();
    }
}

} // namespace gearwick
