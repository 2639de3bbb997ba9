#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace gearwick {

/// Copies the write-ahead log of a store file back into the file on a thread of its own, through a connection of its
/// own. Left to the committing connection, that copy and its waits for the disk would stall the application's thread
/// every few hundred commits, for longer the larger the file has grown.
class StoreCheckpointer {
public:
    /// The log is copied once it holds this many pages.
    static constexpr int PAGES_PER_CHECKPOINT = 1000;
    /// A log that has grown to this many pages is finished by the committing connection, which first waits for a
    /// copy under way on the thread; the log then starts again.
    static constexpr int MAX_LOG_PAGES = 4 * PAGES_PER_CHECKPOINT;

    /// Takes over the checkpoints of `database`, the application's connection to the file at `path`. Without a
    /// connection of its own it leaves them where they were.
    StoreCheckpointer(sqlite3* database, const QString& path);
    /// Waits for a checkpoint that is under way. Destroy it before the connection it serves.
    ~StoreCheckpointer();
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

private:
    static int committed(void* self, sqlite3* database, const char* name, int pages);
    void request();
    void finishLog(sqlite3* database);
    void work();

    sqlite3* m_served;
    sqlite3* m_own = nullptr;
    std::mutex m_mutex;
    /// Held by whichever connection copies the log, so that the committing one can wait for the other's copy.
    std::mutex m_copying;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace gearwick
