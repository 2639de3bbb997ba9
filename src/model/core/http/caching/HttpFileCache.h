#pragma once

#include "model/core/http/caching/HttpCache.h"

namespace gearwick {

/// Keeps each answer in a file that is named after its URL. Files never expire.
class HttpFileCache final : public HttpCache {
public:
    /// Gives the folder below which the file of a URL lies.
    using DirectoryHandler = QString (*)(const QString& url);

    /// The application's rule: languages go to application storage, so that they outlast a purge of the cache
    /// directory, which holds all else.
    [[nodiscard]] static QString applicationDirectoryFor(const QString& url);

    explicit HttpFileCache(QString directory) : m_directory(std::move(directory)) {}
    explicit HttpFileCache(DirectoryHandler cacheDirectoryHandler) : m_cacheDirectoryHandler(cacheDirectoryHandler) {}

    [[nodiscard]] bool contains(const QString& url) const override;
    [[nodiscard]] std::optional<QString> load(const QString& url) const override;
    void store(const QString& url, const QString& data) override;
    /// Deletes nothing: the answers are what lets the application work without a network.
    void clean() override {}

private:
    [[nodiscard]] QString directoryFor(const QString& url) const;
    [[nodiscard]] QString fileFor(const QString& url) const;

    QString m_directory;
    DirectoryHandler m_cacheDirectoryHandler = nullptr;
};

} // namespace gearwick
