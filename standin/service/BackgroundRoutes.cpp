/*
 * Lists, stores and deletes the backgrounds that users can put behind a car. Built-in ones come
 * from a JSON document in the content store, while a user's own consist of a record plus two JPEG
 * files whose paths derive from the record's id. Upload and deletion keep record and files in
 * step.
 */
#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/content/Pictures.h"
#include "standin/service/Routes.h"
#include "standin/service/Secrets.h"

#include <QJsonDocument>

namespace standin {

namespace {

QString picturePath(const QString& id) {
    return "bkg/custom/" + id + ".jpg";
}

QString thumbnailPath(const QString& id) {
    return "bkg/custom/" + id + "-thumbnail.jpg";
}

QJsonArray builtIn(const Records& records) {
    // A missing document is read as "[]", so the list then holds just the user's own backgrounds.
    return QJsonDocument::fromJson(records.content.get(paths::BACKGROUNDS).value_or("[]")).array();
}

Response list(const Records& records, const Request& request) {
    // Built-in backgrounds come first, then those of the user named in the query, newest first.
    QJsonArray backgrounds = builtIn(records);
    for (const QJsonValue own : records.backgrounds.newestWith("user", request.query["userId"]))
        backgrounds.append(own);
    return Response::json(backgrounds);
}

Response upload(Records& records, const Request& request) {
    const QString user = records.signedInUser(request);
    const QByteArray bytes = request.files["files[]"];
    // A missing file gives empty bytes, which decode to a null picture and are refused like
    // damaged ones. Decoding serves as a check and as the source of the thumbnail; the uploaded
    // bytes are stored unchanged.
    const QImage picture = QImage::fromData(bytes, "JPEG");
    if (picture.isNull())
        refuse(Status::BadRequest, "badPicture");

    // The id is made first because both paths contain it. The files are written before the record,
    // so a listed background already has its pictures.
    const QString id = newId();
    records.files.put(picturePath(id), bytes);
    records.files.put(thumbnailPath(id), encodeJpeg(backgroundThumbnail(picture)));
    return Response::json(records.backgrounds.save({{"_id", id},
                                                    {"user", user},
                                                    {"imagePath", paths::protocolRelativeUrl(picturePath(id))},
                                                    {"thumbnailPath", paths::protocolRelativeUrl(thumbnailPath(id))}}),
                          Status::Created);
}

Response remove(Records& records, const Request& request, const QString& requestedId) {
    // The paths are built from the id of the record found, not from the URL. The record goes
    // first, so the list stops naming the pictures before they vanish.
    const QString id = idOf(records.ownRecord(records.backgrounds, requestedId, request));
    records.backgrounds.remove(id);
    records.files.remove(picturePath(id));
    records.files.remove(thumbnailPath(id));
    return Response::json(QJsonObject());
}

} // namespace

void addBackgroundRoutes(Router& router, Records& records) {
    router.add("GET", API + "backgrounds", [&](const Request& request) { return list(records, request); });
    router.add("POST", API + "backgrounds", [&](const Request& request) { return upload(records, request); });
    router.add("DELETE", API + "backgrounds/*",
               [&](const Request& request, const QString& id) { return remove(records, request, id); });
}

} // namespace standin
