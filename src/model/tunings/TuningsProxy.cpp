/*
 * Talks to the service about the user's tunings and keeps the pending one in a local file. A save
 * is a chain: addTuning() asks for upload URLs, uploadPictures() starts the uploads, countUpload()
 * waits for the last of them, and sendTuning() sends the tuning itself. The state of a save
 * travels in a shared Save record held by the callbacks, so saves can overlap without mixing. Once
 * the chain has started, its outcomes are reported through endSave().
 */
#include "model/tunings/TuningsProxy.h"

#include "com/utils/Logger.h"
#include "model/Notifications.h"
#include "model/core/Json.h"
#include "model/core/http/HttpClient.h"
#include "model/tunings/SnapshotUploads.h"
#include "model/tunings/Tuning.h"
#include "model/tunings/TuningJson.h"
#include "model/users/User.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/ObjectSerializer.h"

namespace gearwick {
namespace {

constexpr auto TUNINGS = "tunings";
constexpr int PAGE_SIZE = 25;

QString pendingTuningFile() {
    return runtime().folders().cache + "/pendingTuning.json";
}

std::shared_ptr<Tuning> parseTuning(const QJsonObject& entry) {
    auto tuning = std::make_shared<Tuning>();
    tuning->id = json::text(entry["_id"]);
    tuning->name = json::text(entry["name"]);
    // The service gives snapshots as protocol-relative paths.
    if (const QString snapshot = json::text(entry["snapshots"][0]); !snapshot.isEmpty())
        tuning->imageURL = snapshot.contains("http") ? snapshot : "http:" + snapshot;
    return tuning;
}

// The flag tells whether there is a picture of the car for a background, since both the custom and
// the Full HD picture need it. The background itself may still be missing, in which case the Full
// HD URL goes unused.
FormFields uploadUrlsQuery(bool hasBackground) {
    if (hasBackground)
        return {{"forDefaults", "true"}, {"forCustom", "true"}, {"forFullHd", "true"}};
    return {{"forDefaults", "true"}, {"forCustom", "false"}};
}

} // namespace

/// One save, from the request for upload URLs to its notification.
struct TuningsProxy::Save {
    // The caller's own object: the id of a new tuning is written into it.
    std::shared_ptr<Tuning> tuning;
    bool byReplacing = false;
    TuningPictures pictures;
    // Comes with the upload URLs and goes back in the body of the save.
    QString token;
    // Uploads not yet reported as done; the save goes on when it reaches 0.
    size_t runningUploads = 0;
    // Set by the first failure. Later reports are then ignored, so that one save does not send
    // several notifications.
    bool uploadFailed = false;
};

void TuningsProxy::loadTunings(int startIndex, const User& user) {
    const auto onAnswer = [this](const HttpResult& result) {
        std::vector<std::shared_ptr<Tuning>> tunings;
        const bool loaded = readList(result, [&](const QJsonArray& entries) {
            for (const QJsonValue entry : entries)
                tunings.push_back(parseTuning(json::object(entry)));
        });
        // Only an empty page counts as the last. With 30 tunings, the pages from 0 and 25 bring 25
        // and 5 entries, and the one from 30 brings none and sets lastPage.
        if (loaded)
            sendNotification(Notifications::TUNINGS_LOADED, {.tunnings = tunings, .lastPage = tunings.empty()});
        else
            sendNotification(Notifications::TUNINGS_LOADING_FAILED);
    };
    const FormFields query{
        {"userId", user.id}, {"skip", QString::number(startIndex)}, {"limit", QString::number(PAGE_SIZE)}};
    // Renewing the scope discards the answer to an earlier page that is still on its way.
    httpClient().getPath(TUNINGS, query, {m_pageLoad.renew(), onAnswer});
}

void TuningsProxy::deleteTuning(const Tuning& tuning) {
    const auto onAnswer = [](const HttpResult& result) {
        sendNotification(isConfirmed(result) ? Notifications::TUNING_DELETED : Notifications::TUNING_DELETION_FAILED);
    };
    httpClient().deletePath(pathOf(TUNINGS, tuning.id), {}, {lifetime(), onAnswer});
}

void TuningsProxy::addTuning(const std::shared_ptr<Tuning>& tuning, std::vector<QImage> snapshots, QImage withoutNeon,
                             QImage carForBackground, bool byReplacing, QImage background) {
    // The body of the save is built from the car, so without one nothing is requested. This
    // failure is reported inside the call, unlike the later ones.
    if (!tuning || !tuning->car) {
        sendNotification(Notifications::TUNING_NOT_SAVED, tuning);
        return;
    }
    // Each callback of the chain holds this pointer, which keeps the record alive until the last
    // answer has been handled.
    const auto save = std::make_shared<Save>(
        Save{tuning,
             byReplacing,
             {std::move(snapshots), std::move(withoutNeon), std::move(carForBackground), std::move(background)}});
    httpClient().getPath("tunings/snapshots-upload-urls", uploadUrlsQuery(!save->pictures.carForBackground.isNull()),
                         {lifetime(), [this, save](const HttpResult& result) { uploadPictures(save, result); }});
}

void TuningsProxy::uploadPictures(const std::shared_ptr<Save>& save, const HttpResult& uploadUrls) {
    std::vector<SnapshotUpload> uploads;
    const bool readable = readAnswer(uploadUrls, [&](const QJsonValue& answer) {
        uploads = planSnapshotUploads(save->pictures, answer);
        save->token = json::text(answer["token"]);
    });
    // Copies of a QImage share their pixels. The planned uploads hold their own references by now,
    // so the save has to drop its own, or moving the pictures out below would free nothing.
    save->pictures = {};
    if (!readable) {
        endSave(*save, false);
        return;
    }

    // The full count is set before the first upload starts. Counting up inside the loop could
    // reach 0 too early if a report came in between.
    save->runningUploads = uploads.size();
    for (SnapshotUpload& upload : uploads) {
        // Moved out, so that each of these large pictures is freed as soon as it has been scaled.
        httpClient().sentBitmapData({lifetime(), [this, save](bool uploaded) { countUpload(save, uploaded); }},
                                    upload.number, std::exchange(upload.picture, {}), upload.url, upload.format);
    }
    // With no uploads there is no report to wait for, and countUpload() would never continue the
    // save.
    if (uploads.empty())
        sendTuning(save);
}

// Three uploads count 3, 2, 1, 0, and the last one sends the tuning. If the second fails, the save
// ends there and the third report changes nothing.
void TuningsProxy::countUpload(const std::shared_ptr<Save>& save, bool uploaded) {
    if (save->uploadFailed)
        return;
    if (!uploaded) {
        save->uploadFailed = true;
        endSave(*save, false);
    } else if (--save->runningUploads == 0) {
        sendTuning(save);
    }
}

void TuningsProxy::sendTuning(const std::shared_ptr<Save>& save) {
    // The car and the name are read now, after the uploads, so changes made to them in the
    // meantime go into the body.
    const Tuning& tuning = *save->tuning;
    const QJsonObject body = TuningJson::saved(*tuning.car, tuning.name, save->token);
    const auto onReplaced = [save](const HttpResult& result) { endSave(*save, isConfirmed(result)); };
    const auto onAdded = [this, save](const HttpResult& result) {
        const bool added = readAnswer(result, [&](const QJsonValue& answer) {
            // Written before endSave() runs, so that the tuning sent with TUNING_SAVED already has
            // its id.
            save->tuning->id = json::text(json::required(answer["_id"], "the tuning's id"));
        });
        endSave(*save, added);
    };
    if (save->byReplacing)
        httpClient().putPath(pathOf(TUNINGS, tuning.id), body, {lifetime(), onReplaced});
    else
        httpClient().postPath(TUNINGS, body, {lifetime(), onAdded});
}

void TuningsProxy::endSave(const Save& save, bool saved) {
    sendNotification(saved ? Notifications::TUNING_SAVED : Notifications::TUNING_NOT_SAVED, save.tuning);
    // Released after the notification has been sent, whether the save succeeded or not.
    save.tuning->bitmapData = {};
}

void TuningsProxy::savePendingTuning(const Tuning& tuning) {
    // Without a car there is nothing to write, and an earlier pending file stays as it is.
    if (!tuning.car)
        return;
    if (files().write(pendingTuningFile(), serializeObject(TuningJson::pending(*tuning.car))))
        files().excludeFromBackup(pendingTuningFile());
    else
        Logger::e("savePendingTuning error:the file could not be written", NAME);
}

bool TuningsProxy::hasPendingTuning() {
    return files().exists(pendingTuningFile());
}

std::optional<QJsonObject> TuningsProxy::getPendingTuningJSON() {
    const auto bytes = files().read(pendingTuningFile());
    return bytes ? deserializeObject(*bytes) : std::nullopt;
}

void TuningsProxy::deletePendingTuning() {
    files().remove(pendingTuningFile());
}

} // namespace gearwick
