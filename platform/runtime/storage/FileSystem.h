#pragma once

#include "platform/runtime/Callback.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>

namespace gearwick {

enum class FileAccess { Read, Write };
enum class Backup { Allowed, Excluded };

/// The application's way to files. Paths are absolute; those made from outside text come from pathBelow(). What it
/// makes, the account's data among it, is open to the user alone.
///
/// A write in the background is as good as done for everything else here: whatever looks at, reads, writes or
/// removes its file, or a folder above it, first waits until the write has ended.
class FileSystem : public LifetimeOwner {
public:
    using FaultHook = Callback<bool(FileAccess access, const QString& path)>;

    FileSystem();

    /// Whether there is a file or a folder.
    [[nodiscard]] bool exists(const QString& path) const;
    /// The absolute paths of the folders, or of the files, directly in `folder`, in the order of their names.
    [[nodiscard]] QStringList foldersIn(const QString& folder) const;
    [[nodiscard]] QStringList filesIn(const QString& folder) const;

    /// The whole file; nothing when it cannot be read.
    [[nodiscard]] std::optional<QByteArray> read(const QString& path) const;
    /// The same on a worker. `done` is never called inside this call.
    void readInBackground(const QString& path, Callback<void(const std::optional<QByteArray>& bytes)> done) const;
    /// A read for a worker's job to make: the function that is returned may be called on any thread.
    [[nodiscard]] std::function<std::optional<QByteArray>()> reader(const QString& path) const;

    /// Writes the file whole or not at all, and makes the folders that are missing. After a failure an earlier file of
    /// that name is as it was.
    [[nodiscard]] bool write(const QString& path, const QByteArray& bytes) const;
    /// The same on a worker, which also marks a written file that is not to be backed up. The write happens whatever
    /// becomes of the owner of `done`.
    void writeInBackground(const QString& path, const QByteArray& bytes, Callback<void(bool written)> done = {},
                           Backup backup = Backup::Allowed) const;

    /// Makes the folder and those above it that are missing, each one open to the user alone. True when it exists.
    static bool makeFolders(const QString& path);

    /// Deletes a file, or a folder with all that is in it; links are not followed. True when nothing is left.
    bool remove(const QString& path) const;

    /// Marks a file or folder, if it exists, as not to be backed up.
    void excludeFromBackup(const QString& path) const;

    /// `hook` is told of every read and write, on the application's thread, and makes it fail by answering true.
    void setFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }

private:
    class WritesUnderWay;

    FaultHook m_faultHook;
    std::shared_ptr<WritesUnderWay> m_writesUnderWay;
};

/// Short for runtime().files().
FileSystem& files();

} // namespace gearwick
