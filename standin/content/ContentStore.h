#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace standin {

/// Files by relative path. All calls are safe from any thread.
class ContentStore {
public:
    virtual ~ContentStore() = default;

    /// Throws `std::runtime_error` when the file cannot be written or the path is not a plain one.
    virtual void put(const QString& path, const QByteArray& bytes) = 0;
    virtual std::optional<QByteArray> get(const QString& path) const = 0;
    virtual void remove(const QString& path) = 0;
};

/// Whether `path` is relative and made of harmless names, so that it cannot lead out of a folder.
bool isPlainPath(const QString& path);

/// Keeps the files below a folder, and never reaches outside it.
class FolderStore final : public ContentStore {
public:
    explicit FolderStore(QString folder) : m_folder(std::move(folder)) {}

    /// The file appears whole or not at all.
    void put(const QString& path, const QByteArray& bytes) override;
    std::optional<QByteArray> get(const QString& path) const override;
    void remove(const QString& path) override;

private:
    QString m_folder;
};

/// Keeps the files in memory.
class MemoryStore final : public ContentStore {
public:
    void put(const QString& path, const QByteArray& bytes) override;
    std::optional<QByteArray> get(const QString& path) const override;
    void remove(const QString& path) override;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QByteArray> m_files;
};

} // namespace standin
