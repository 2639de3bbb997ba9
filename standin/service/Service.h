#pragma once

#include "standin/service/Records.h"
#include "standin/service/Router.h"

#include <QRegularExpression>

#include <mutex>

namespace standin {

/// Answers for everything outside the app: the content service, the image host, blob storage, the social networks,
/// the time service and the ad server. Safe to call from any thread.
class Service {
public:
    /// `content` holds a finished catalogue; `files` is where the service keeps what users make.
    Service(const ContentStore& content, ContentStore& files, const Options& options);

    Response handle(const Request& request);

    /// Calls `use` with the records while no request touches them.
    auto withRecords(auto use) {
        const std::lock_guard lock(m_mutex);
        return use(m_records);
    }

private:
    Response route(const Request& request);

    QRegularExpression m_stalled;
    const PictureDamage m_brokenPictures;
    std::mutex m_mutex;
    Records m_records;
    Router m_sharedRoutes;
    Router m_exclusiveRoutes;
    HostilePictures m_hostilePictures = HostilePictures::None;
};

/// The members of the app's settings that point it at a service on `host` (address and port).
QJsonObject appSettings(const QString& host);

} // namespace standin
