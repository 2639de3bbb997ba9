#include "standin/service/Records.h"

#include "standin/content/ContentStore.h"
#include "standin/service/Secrets.h"

namespace standin {

namespace {

constexpr char SESSION_COOKIE[] = "session";

} // namespace

Records::Records(const ContentStore& content, ContentStore& files, Options options)
    : content(content), files(files), options(std::move(options)), accounts(files, "accounts"),
      sessions(files, "sessions"), tunings(files, "tunings"), backgrounds(files, "backgrounds"),
      grants(files, "grants"), posts(files, "posts") {}

QString Records::openSession(const QString& accountId) {
    const QString token = newToken();
    sessions.save({{"_id", fingerprint(token)}, {"user", accountId}});
    return QString("%1=%2; Path=/; HttpOnly").arg(SESSION_COOKIE, token);
}

QString Records::signedInUser(const Request& request) const {
    const auto session = sessions.find("_id", fingerprint(request.cookie(SESSION_COOKIE)));
    if (!session)
        refuse(Status::Unauthorized, "notSignedIn");
    return session->value("user").toString();
}

QJsonObject Records::ownRecord(const Table& table, const QString& id, const Request& request) const {
    const QString user = signedInUser(request);
    const auto record = table.find("_id", id);
    if (!record)
        refuse(Status::NotFound, "notFound");
    if (record->value("user") != user)
        refuse(Status::Forbidden, "notYours");
    return *record;
}

void Records::grant(const Network& network, const QString& token, const QString& scope) {
    grants.save({{"_id", fingerprint(token)}, {"network", network.id}, {"scope", scope}});
}

bool Records::isGranted(const Network& network, const QString& token, const QString& permission) const {
    const auto grant = grants.find("_id", fingerprint(token));
    return grant && grant->value("network") == network.id &&
           (permission.isEmpty() || grant->value("scope").toString().split(',').contains(permission));
}

QString Records::post(const Network& network, const QString& message, const QByteArray& picture) {
    QString id = newId();
    const QString path = "posts/" + id + ".png";
    files.put(path, picture);
    posts.save({{"_id", id}, {"network", network.id}, {"message", message}, {"picture", path}});
    return id;
}

} // namespace standin
