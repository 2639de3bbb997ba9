#include "platform/runtime/storage/FileSystem.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"

#include <QDir>
#include <QRandomGenerator>

#include <cstdio>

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
    return QFileInfo::exists(path);
}

QStringList FileSystem::foldersIn(const QString& folder) const {
    return entriesOf(folder, QDir::Dirs | QDir::NoSymLinks);
}

QStringList FileSystem::filesIn(const QString& folder) const {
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
    return [path, fails = m_faultHook(FileAccess::Read, path)] { return fails ? std::nullopt : readWhole(path); };
}

bool FileSystem::write(const QString& path, const QByteArray& bytes) const {
    return !m_faultHook(FileAccess::Write, path) && writeWhole(path, bytes);
}

void FileSystem::writeInBackground(const QString& path, const QByteArray& bytes, Callback<void(bool)> done,
                                   Backup backup) const {
    const bool fails = m_faultHook(FileAccess::Write, path);
    runtime().workers().run(
        lifetime(),
        [path, bytes, fails, backup] {
            const bool written = !fails && writeWhole(path, bytes);
            if (written && backup == Backup::Excluded)
                markExcludedFromBackup(path);
            return written;
        },
        std::move(done));
}

bool FileSystem::remove(const QString& path) const {
    // To QDir an empty or relative path means the working folder, and a slash at the end leads through a link.
    if (!QDir::isAbsolutePath(path))
        return false;
    const QFileInfo entry(QDir::cleanPath(path));
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return !(entry.exists() || entry.isSymLink()) || QFile::remove(entry.filePath());
}

void FileSystem::excludeFromBackup(const QString& path) const {
    markExcludedFromBackup(path);
}

FileSystem& files() {
    return runtime().files();
}

} // namespace gearwick
