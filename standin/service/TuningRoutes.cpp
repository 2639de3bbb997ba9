/*
 * Serves saved tunings and takes in the pictures that go with them. A client first asks for upload
 * URLs and gets a token, then puts each picture to its URL, and at last sends the tuning with that
 * token, which ties the arrived pictures to the record. Until then only `m_uploads` knows them, in
 * memory; afterwards the record lists their paths, by which replacing or removing a tuning finds
 * the files to delete.
 */
#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/service/Routes.h"
#include "standin/service/Secrets.h"

#include <QJsonDocument>

namespace standin {

namespace {

constexpr int SNAPSHOT_COUNT = 7;
constexpr int DEFAULT_PAGE_SIZE = 25;

QString snapshotName(int index) {
    return QString("snapshot%1.png").arg(index);
}

// A missing parameter gives `fallback`, but one that is present must be a whole number from 0 up:
// "abc", "-1", an empty value and one too large for an `int` are refused.
int countIn(const Request& request, const QString& name, int fallback) {
    bool isNumber = true;
    const int count = request.query.contains(name) ? request.query[name].toInt(&isNumber) : fallback;
    if (!isNumber || count < 0)
        refuse(Status::BadRequest, "badRequest");
    return count;
}

/// Saved tunings, and the blob storage that takes their pictures.
class Tunings {
public:
    explicit Tunings(Records& records) : m_records(records) {}

    Response list(const Request& request) const {
        if (request.query["userId"].isEmpty())
            refuse(Status::BadRequest, "badRequest");
        const QJsonArray all = m_records.tunings.newestWith("user", request.query["userId"]);
        const int limit = countIn(request, "limit", DEFAULT_PAGE_SIZE);
        QJsonArray page;
        // With skip=50 and limit=25 this takes places 50 to 74. A skip past the end or a limit of
        // 0 gives an empty page, not an error.
        for (qsizetype i = countIn(request, "skip", 0); i < all.size() && page.size() < limit; ++i)
            page.append(all[i]);
        return Response::json(page);
    }

    Response read(const QString& id) const {
        const auto tuning = m_records.tunings.find("_id", id);
        if (!tuning)
            refuse(Status::NotFound, "notFound");
        return Response::json(*tuning);
    }

    Response create(const Request& request) {
        return Response::json(save(request, newId(), m_records.signedInUser(request)), Status::Created);
    }

    Response replace(const Request& request, const QString& id) {
        const QJsonObject earlier = m_records.ownRecord(m_records.tunings, id, request);
        // Saves before deleting, so a refused request leaves the earlier pictures in place. A
        // request without a token ends with no pictures, as the earlier ones are not carried over.
        const QJsonObject saved = save(request, idOf(earlier), earlier["user"].toString());
        removePictures(earlier);
        return Response::json(saved);
    }

    Response remove(const Request& request, const QString& id) {
        const QJsonObject tuning = m_records.ownRecord(m_records.tunings, id, request);
        m_records.tunings.remove(id);
        removePictures(tuning);
        return Response::json(QJsonObject());
    }

    Response handOutUploadUrls(const Request& request) {
        const QString user = m_records.signedInUser(request);
        const QString token = newToken();
        Upload& upload = m_uploads[token] = {.user = user, .folder = "snapshots/" + newId() + '/'};
        // Notes each name while building its URL, since `putBlob` accepts only names in `offered`.
        // With forDefaults=true alone, that makes 7 snapshots, 7 thumbnails and "pure.png", 15
        // names in all.
        const auto offer = [&](const QString& name) {
            upload.offered.append(name);
            return request.url("/blobs/" + name + "?token=" + token);
        };

        QJsonArray snapshots;
        for (int i = 0; i < SNAPSHOT_COUNT && request.query["forDefaults"] == "true"; ++i)
            snapshots.append(QJsonObject{{"snapshot", offer(snapshotName(i))},
                                         {"thumbnail", offer(QString("thumbnail%1.png").arg(i))}});
        QJsonObject answer{{"token", token},
                           {"snapshots", snapshots},
                           {"additionalSnapshots", QJsonObject{{"pure", offer("pure.png")}}}};
        if (request.query["forCustom"] == "true")
            answer["customSnapshot"] = offer("custom.png");
        if (request.query["forFullHd"] == "true")
            answer["fullHdSnapshot"] = offer("full-hd.jpg");
        return Response::json(answer);
    }

    Response putBlob(const Request& request, const QString& name) {
        const auto upload = m_uploads.find(request.query["token"]);
        if (upload == m_uploads.end() || !upload->offered.contains(name))
            refuse(Status::Forbidden, "notYours");
        if (request.headers["x-ms-blob-type"] != "BlockBlob" || request.body.isEmpty())
            refuse(Status::BadRequest, "badRequest");
        m_records.files.put(upload->folder + name, request.body);
        // Comes after the file is stored, so that a tuning does not list a picture that is still
        // on its way.
        upload->arrived.append(name);
        return {Status::Created};
    }

private:
    /// The pictures of one save, from the handing out of their URLs until the tuning claims them.
    struct Upload {
        QString user;
        QString folder;
        QStringList offered;
        QStringList arrived;
    };

    QJsonObject save(const Request& request, const QString& id, const QString& user) {
        QJsonObject tuning = QJsonDocument::fromJson(request.body).object();
        if (tuning.value("name").toString().isEmpty() || !tuning.value("components").isArray() ||
            !m_records.content.get(paths::carDescription(tuning.value("car").toString())))
            refuse(Status::BadRequest, "badRequest");
        // `take` also removes the token from the object, so it is not saved with the tuning.
        const QString token = tuning.take("token").toString();
        // An empty or unknown token gives an empty `Upload`. Without a token the tuning is saved
        // with no pictures; an unknown one is refused, because the empty user does not match.
        const Upload upload = m_uploads.value(token);
        if (!token.isEmpty() && upload.user != user)
            refuse(Status::Forbidden, "notYours");

        QJsonArray pictures;
        for (const QString& name : upload.arrived)
            pictures.append(upload.folder + name);
        // Goes by index, not by arrival, and skips what is missing: if 2 arrived before 0 and
        // nothing else did, the list holds 0, then 2.
        QJsonArray snapshots;
        for (int i = 0; i < SNAPSHOT_COUNT; ++i) {
            if (upload.arrived.contains(snapshotName(i)))
                snapshots.append(paths::protocolRelativeUrl(upload.folder + snapshotName(i)));
        }
        // Set after the body is read, so that values the client sent under these names are
        // overwritten.
        tuning["_id"] = id;
        tuning["user"] = user;
        tuning["pictures"] = pictures;
        tuning["snapshots"] = snapshots;
        m_records.tunings.save(tuning);
        m_uploads.remove(token);
        return tuning;
    }

    void removePictures(const QJsonObject& tuning) {
        for (const QJsonValue path : tuning["pictures"].toArray())
            m_records.files.remove(path.toString());
    }

    Records& m_records;
    QMap<QString, Upload> m_uploads; ///< By token.
};

} // namespace

void addTuningRoutes(Router& router, Records& records) {
    // The handlers share this one object and so see the same uploads. It only refers to `records`,
    // which must outlive them.
    const auto tunings = std::make_shared<Tunings>(records);
    router.add("GET", API + "tunings", std::bind_front(&Tunings::list, tunings));
    router.add("POST", API + "tunings", std::bind_front(&Tunings::create, tunings));
    router.add("GET", API + "tunings/snapshots-upload-urls", std::bind_front(&Tunings::handOutUploadUrls, tunings));
    router.add("GET", API + "tunings/*", [tunings](const Request&, const QString& id) { return tunings->read(id); });
    router.add("PUT", API + "tunings/*", std::bind_front(&Tunings::replace, tunings));
    router.add("DELETE", API + "tunings/*", std::bind_front(&Tunings::remove, tunings));
    router.add("PUT", "/blobs/*", std::bind_front(&Tunings::putBlob, tunings));
}

} // namespace standin
