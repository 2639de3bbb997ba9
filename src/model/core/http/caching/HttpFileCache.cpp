#include "model/core/http/caching/HttpFileCache.h"

#include "com/utils/Logger.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/SafePath.h"

#include <QRegularExpression>

namespace gearwick {
namespace {

QString withoutAccessKey(QString url) {
    static const QRegularExpression keyValue("([?&]key=)[^&]*");
    return url.replace(keyValue, "\\1");
}

} // namespace

QString HttpFileCache::applicationDirectoryFor(const QString& url) {
    const bool isLanguage = url.contains("translations") || url.contains("regions");
    return (isLanguage ? runtime().folders().storage : runtime().folders().cache) + "/httpCache";
}

bool HttpFileCache::contains(const QString& url) const {
    return files().exists(fileFor(url));
}

std::optional<QString> HttpFileCache::load(const QString& url) const {
    const auto bytes = files().read(fileFor(url));
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

void HttpFileCache::store(const QString& url, const QString& data) {
    const QString file = fileFor(url);
    if (!files().write(file, data.toUtf8())) {
        Logger::e("store error:the answer could not be written", "HttpFileCache");
        return;
    }
    files().excludeFromBackup(directoryFor(url));
    files().excludeFromBackup(file);
}

QString HttpFileCache::directoryFor(const QString& url) const {
    return m_cacheDirectoryHandler ? m_cacheDirectoryHandler(url) : m_directory;
}

QString HttpFileCache::fileFor(const QString& url) const {
    return pathBelow(directoryFor(url), withoutAccessKey(url) + ".cache");
}

} // namespace gearwick
