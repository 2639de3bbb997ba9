/*
 * Answers a small part of the VK API: an authorisation page, three API methods and the picture
 * upload. One Wall is shared by the method and upload routes and carries a picture from step to
 * step: ask for an upload address, upload, save, post. Each step looks up what the one before it
 * stored, so a call out of turn is refused.
 */
#include "standin/content/SharedKeys.h"
#include "standin/service/Pages.h"
#include "standin/service/Routes.h"
#include "standin/service/Secrets.h"

#include <QImage>

namespace standin {

namespace {

constexpr int UPLOAD_SERVER = 4100;

/// This API reports its errors under the status 200.
[[noreturn]] void fail(const char* message) {
    // The throw leaves the handler at once, so callers need no return after it and result() can
    // end with it.
    throw Refusal{Response::json(QJsonObject{{"error", QJsonObject{{"error_msg", message}}}})};
}

/// A picture reaches the wall in four steps, each of which hands out what the next one must show.
class Wall {
public:
    explicit Wall(Records& records) : m_records(records) {}

    Response call(const Request& request, const QString& method) {
        if (!m_records.isGranted(VK, request.form["access_token"], "wall"))
            fail("The access token is invalid.");
        if (request.form.contains("group_id"))
            fail("There is no such group.");
        return Response::json(QJsonObject{{"response", result(request, method)}});
    }

    Response upload(const Request& request, const QString& ticket) {
        const QByteArray picture = request.files["photo"];
        // The ticket must be one that photos.getWallUploadServer handed out. Data that does not
        // decode as a PNG, empty data included, gives a null image and is refused too.
        if (!m_tickets.contains(ticket) || QImage::fromData(picture, "PNG").isNull())
            refuse(Status::BadRequest, "badPicture");
        const QString photo = newId();
        m_uploaded[photo] = picture;
        // The hash is made from the id and not from the picture, so savePhoto can work it out
        // again and nothing more has to be stored.
        return Response::json(QJsonObject{{"server", UPLOAD_SERVER}, {"photo", photo}, {"hash", fingerprint(photo)}});
    }

private:
    QJsonValue result(const Request& request, const QString& method) {
        if (method == "photos.getWallUploadServer") {
            m_tickets.append(newId());
            return QJsonObject{{"upload_url", request.url("/vk-upload/" + m_tickets.last())}};
        }
        if (method == "photos.saveWallPhoto")
            return savePhoto(request.form);
        if (method == "wall.post")
            return post(request.form);
        fail("There is no such method.");
    }

    QJsonArray savePhoto(const Fields& form) {
        const QString photo = form["photo"];
        // The server went out as a number but comes back as form text, so it is compared as
        // "4100".
        if (!m_uploaded.contains(photo) || form["hash"] != fingerprint(photo) ||
            form["server"] != QString::number(UPLOAD_SERVER) || form["user_id"] != VK.userId)
            fail("The photo, hash, server or user is wrong.");
        const QString attachment = QString("photo%1_%2").arg(VK.userId, photo);
        // Taking the picture out of m_uploaded means that an id can be saved only once; post()
        // does the same with the attachment.
        m_saved[attachment] = m_uploaded.take(photo);
        return {QJsonObject{{"id", attachment}}};
    }

    QJsonObject post(const Fields& form) {
        if (!m_saved.contains(form["attachment"]) || form["message"].isEmpty())
            fail("A post needs a saved photo and a message.");
        return {{"post_id", m_records.post(VK, form["message"], m_saved.take(form["attachment"]))}};
    }

    Records& m_records;
    QStringList m_tickets;
    QMap<QString, QByteArray> m_uploaded;
    QMap<QString, QByteArray> m_saved;
};

} // namespace

void addVkRoutes(Router& router, Records& records) {
    router.add("GET", "/vk-oauth/authorize", [&](const Request& request) {
        return implicitGrantPage(request, records, VK, "vk", {sharedKey("VK_API_ID")}, {{"user_id", VK.userId}});
    });
    // Both handlers hold this pointer, which keeps the Wall alive and its state common to them.
    // The records are held by reference and must outlive the router.
    const auto wall = std::make_shared<Wall>(records);
    router.add("POST", "/vk-api/method/*", std::bind_front(&Wall::call, wall));
    router.add("POST", "/vk-upload/*", std::bind_front(&Wall::upload, wall));
}

} // namespace standin
