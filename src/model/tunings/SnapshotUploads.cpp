/*
 * Pairs the pictures of a tuning with the upload URLs the service has handed out, and gives each
 * pair its number and format. A picture without a URL, or a URL without a picture, is passed over.
 * The Full HD picture is not supplied by the caller but painted here from the background and the
 * car.
 */
#include "model/tunings/SnapshotUploads.h"

#include "model/core/Json.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <QPainter>

namespace gearwick {
namespace {

constexpr SnapshotFormat SNAPSHOT{.height = 373, .width = 1004, .addLogo = true};
constexpr SnapshotFormat THUMBNAIL{.height = 190};
constexpr SnapshotFormat PURE{.height = SNAPSHOT.height, .width = SNAPSHOT.width};
constexpr SnapshotFormat FULL_HD{.height = 1080, .width = 1920, .isJpeg = true, .addLogo = true};
// Where the top left corner of the car's picture goes on the 1920 by 1080 canvas.
constexpr QPoint CAR_IN_FULL_HD{458, 414};

// Snapshots are numbered by their index from 0, so these fixed numbers stay distinct from them
// while there are at most 500 snapshots.
constexpr int PURE_NUMBER = 500;
constexpr int CUSTOM_NUMBER = 600;
constexpr int FULL_HD_NUMBER = 901;

// Needs both layers. Without one of them the result is a null picture, which the planning then
// skips.
QImage composeFullHd(const TuningPictures& pictures) {
    if (pictures.background.isNull() || pictures.carForBackground.isNull())
        return {};
    QImage canvas(FULL_HD.width, FULL_HD.height, PICTURE_FORMAT);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(), pictures.background);
    painter.drawImage(CAR_IN_FULL_HD, pictures.carForBackground);
    painter.end();
    return canvas;
}

} // namespace

std::vector<SnapshotUpload> planSnapshotUploads(const TuningPictures& pictures, const QJsonValue& uploadUrls) {
    std::vector<SnapshotUpload> uploads;
    const auto add = [&](int number, const QImage& picture, const QJsonValue& url, const SnapshotFormat& format) {
        if (!picture.isNull() && !json::text(url).isEmpty())
            uploads.push_back({number, picture, json::text(url), format});
    };

    const QJsonArray snapshotUrls = json::list(json::required(uploadUrls["snapshots"], "the snapshots' URLs"));
    // The shorter list sets the limit: five pictures and three URL entries give uploads for
    // pictures 0 to 2.
    for (int index = 0; index < std::ssize(pictures.snapshots) && index < snapshotUrls.size(); ++index) {
        const QJsonObject urls = json::object(snapshotUrls[index]);
        // One picture can yield two uploads under the same number, which differ in URL and format.
        add(index, pictures.snapshots[index], urls["snapshot"], SNAPSHOT);
        add(index, pictures.snapshots[index], urls["thumbnail"], THUMBNAIL);
    }
    add(PURE_NUMBER, pictures.withoutNeon, json::object(uploadUrls["additionalSnapshots"]).value("pure"), PURE);
    add(CUSTOM_NUMBER, pictures.carForBackground, uploadUrls["customSnapshot"], SNAPSHOT);
    add(FULL_HD_NUMBER, composeFullHd(pictures), uploadUrls["fullHdSnapshot"], FULL_HD);
    return uploads;
}

} // namespace gearwick
