#include "platform/runtime/storage/FileSystem.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"

#include <QDir>
#include <QRandomGenerator>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace gearwick {

namespace {

std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.isSequential())
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

/// Writes a draft and renames it. QSaveFile would also wait for the disk, which thousands of pictures cannot afford.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).path();
    QFile draft(folder + "/.draft-" + QString::number(QRandomGenerator::global()->generate64(), 16));
    constexpr auto MODE = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    constexpr auto PRIVATE = QFile::ReadOwner | QFile::WriteOwner;
    if (!draft.open(MODE, PRIVATE) && !(FileSystem::makeFolders(folder) && draft.open(MODE, PRIVATE)))
        return false;

    const bool complete = draft.write(bytes) == bytes.size();
    draft.close();
    if (complete && draft.error() == QFile::NoError &&
        std::rename(QFile::encodeName(draft.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    draft.remove();
    return false;
}

/// May run on any thread.
void markExcludedFromBackup([[maybe_unused]] const QString& path) {
#ifdef Q_OS_LINUX
    // The desktop's convention. It is advice only, so a file system without attributes is no failure.
    constexpr std::string_view NO = "false";
    setxattr(QFile::encodeName(path).constData(), "user.xdg.robots.backup", NO.data(), NO.size(), 0);
#endif
}

QStringList entriesOf(const QString& folder, QDir::Filters kind) {
    if (folder.isEmpty())
        return {};
    QStringList entries = QDir(folder).entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    for (QString& entry : entries)
        entry.prepend(prefix);
    return entries;
}

} // namespace

/// The files that are written in the background. A write that nobody has begun yet is made by whoever needs it done
/// first, the worker or a thread that waits for it; so a wait never depends on a free worker. Safe on any thread.
class FileSystem::WritesUnderWay {
public:
    struct Write {
        QString path;
        QByteArray bytes;
        Backup backup = Backup::Allowed;
        bool begun = false;
        bool ended = false;
        bool written = false;
    };

    std::shared_ptr<Write> add(const QString& path, const QByteArray& bytes, Backup backup) {
        auto write = std::make_shared<Write>(Write{.path = path, .bytes = bytes, .backup = backup});
        const std::scoped_lock lock(m_mutex);
        m_writes.emplace(path, write);
        return write;
    }

    /// Makes the write, or waits for the one who makes it, and tells whether the file was written.
    bool perform(const std::shared_ptr<Write>& write) {
        {
            std::unique_lock lock(m_mutex);
            if (write->begun) {
                m_ended.wait(lock, [&] { return write->ended; });
                return write->written;
            }
            write->begun = true;
        }
        return make(*write);
    }

    /// Returns once no file at `path` or below it is being written.
    void settle(const QString& path) {
        for (;;) {
            std::shared_ptr<Write> next;
            {
                std::unique_lock lock(m_mutex);
                m_ended.wait(lock, [&] {
                    next = touching(path, [](const Write& write) { return !write.begun; });
                    return next || !touching(path, [](const Write&) { return true; });
                });
                if (!next)
                    return;
                next->begun = true;
            }
            make(*next);
        }
    }

private:
    bool make(Write& write) {
        const bool written = writeWhole(write.path, write.bytes);
        if (written && write.backup == Backup::Excluded)
            markExcludedFromBackup(write.path);
        {
            const std::scoped_lock lock(m_mutex);
            write.ended = true;
            write.written = written;
            write.bytes.clear();
            const auto [first, last] = m_writes.equal_range(write.path);
            for (auto entry = first; entry != last; ++entry) {
                if (entry->second.get() == &write) {
                    m_writes.erase(entry);
                    break;
                }
            }
        }
        m_ended.notify_all();
        return written;
    }

    /// The first write at `path` or below it that `matches`, in the order of the paths and, for one path, of the
    /// writes. Needs the lock.
    template <class Matches>
    [[nodiscard]] std::shared_ptr<Write> touching(const QString& path, Matches matches) const {
        const auto [first, last] = m_writes.equal_range(path);
        for (auto entry = first; entry != last; ++entry) {
            if (matches(*entry->second))
                return entry->second;
        }
        const QString folder = path.endsWith('/') ? path : path + '/';
        for (auto entry = m_writes.lower_bound(folder); entry != m_writes.end() && entry->first.startsWith(folder);
             ++entry) {
            if (matches(*entry->second))
                return entry->second;
        }
        return nullptr;
    }

    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::multimap<QString, std::shared_ptr<Write>> m_writes;
};

FileSystem::FileSystem() : m_writesUnderWay(std::make_shared<WritesUnderWay>()) {}

/// Level by level, as the system would: "a/x/../b" makes "a/x" too.
bool FileSystem::makeFolders(const QString& path) {
    const QFileInfo folder(path);
    if (path.isEmpty() || folder.isDir())
        return folder.isDir();
    const QString parent = folder.path();
    return parent != path && makeFolders(parent) &&
           (QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(path).isDir());
}

bool FileSystem::exists(const QString& path) const {
    m_writesUnderWay->settle(path);
    return QFileInfo::exists(path);
}

QStringList FileSystem::foldersIn(const QString& folder) const {
    m_writesUnderWay->settle(folder);
    return entriesOf(folder, QDir::Dirs | QDir::NoSymLinks);
}

QStringList FileSystem::filesIn(const QString& folder) const {
    m_writesUnderWay->settle(folder);
    return entriesOf(folder, QDir::Files);
}

std::optional<QByteArray> FileSystem::read(const QString& path) const {
    return reader(path)();
}

void FileSystem::readInBackground(const QString& path, Callback<void(const std::optional<QByteArray>&)> done) const {
    Lifetime owner = done.lifetime();
    runtime().workers().run(std::move(owner), reader(path), std::move(done));
}

std::function<std::optional<QByteArray>()> FileSystem::reader(const QString& path) const {
    return [path, fails = m_faultHook(FileAccess::Read, path), writes = m_writesUnderWay] {
        writes->settle(path);
        return fails ? std::nullopt : readWhole(path);
    };
}

bool FileSystem::write(const QString& path, const QByteArray& bytes) const {
    m_writesUnderWay->settle(path);
    return !m_faultHook(FileAccess::Write, path) && writeWhole(path, bytes);
}

void FileSystem::writeInBackground(const QString& path, const QByteArray& bytes, Callback<void(bool)> done,
                                   Backup backup) const {
    // An earlier write of the file ends first, so that the last one stays.
    m_writesUnderWay->settle(path);
    if (m_faultHook(FileAccess::Write, path))
        return runtime().workers().run(
            lifetime(), [] { return false; }, std::move(done));
    runtime().workers().run(
        lifetime(),
        [writes = m_writesUnderWay, write = m_writesUnderWay->add(path, bytes, backup)] {
            return writes->perform(write);
        },
        std::move(done));
}

bool FileSystem::remove(const QString& path) const {
    // To QDir an empty or relative path means the working folder, and a slash at the end leads through a link.
    if (!QDir::isAbsolutePath(path))
        return false;
    m_writesUnderWay->settle(path);
    m_writesUnderWay->settle(QDir::cleanPath(path));
    const QFileInfo entry(QDir::cleanPath(path));
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return !(entry.exists() || entry.isSymLink()) || QFile::remove(entry.filePath());
}

void FileSystem::excludeFromBackup(const QString& path) const {
    m_writesUnderWay->settle(path);
    markExcludedFromBackup(path);
}

FileSystem& files() {
    return runtime().files();
}

} // namespace gearwick
