#pragma once

#include <QByteArray>
#include <QString>

class QJsonObject;

namespace gearwick {

/// The geometry of the ad banner on a stage of one width.
struct BannerSize {
    int width = 0;
    int height = 0;
    double scale = 1;
    int topOffset = 0;
};

/// The settings of the build and the metrics of the device, read as `constants().isExport`. The settings come from the
/// JSON file that the CMake variable GEARWICK_SETTINGS names; its keys are the names of the fields here.
struct Constants {
    /// The export edition: embed endpoints, its own title, and no account features on screen.
    bool isExport = false;
    QString exportAppTitle;

    /// The root of the content service's API; it ends in "/api/v1/".
    QString API_URL_api;
    QString API_URL_assets;
    /// The recent cars outside the export edition.
    QString API_URL_assets2;
    QString EMBED_KEY;
    /// The base of the car pictures; it ends in "/cars/".
    QString IMAGES_URL;
    /// The base of the backgrounds, without a scheme: "//host/bkg/".
    QString BACKGROUNDS_URL;
    /// The base of the wheel brands' logos.
    QString PARTS_MEDIA_URL;
    QString AD_SERVER_URL;
    QString TIME_SERVICE_URL;

    QString SCRAMBLE_PREFIX;
    QString SCRAMBLE_SUFFIX;
    /// 16 bytes, written in the settings as hexadecimal text.
    QByteArray SCRAMBLE_KEY_HEAD;
    /// 32 bytes, written in the settings as hexadecimal text.
    QByteArray SCRAMBLE_MASK;

    // The bases of the social networks have no trailing slash.
    QString FACEBOOK_WEB_URL;
    QString FACEBOOK_GRAPH_URL;
    QString FACEBOOK_APP_ID;
    QString FACEBOOK_APP_ID_test;
    QString FACEBOOK_APP_ID_SHARE;
    QString VK_OAUTH_URL;
    QString VK_API_URL;
    QString VK_API_ID;
    QString VK_API_secret;
    QString TWITTER_API_URL;
    QString TW_CALLBACK;
    QString TW_CONSUMER_KEY;
    QString TW_CONSUMER_SECRET;

    bool REMOTE_LOGGING = false;
    QString REMOTE_LOGGING_KEY;
    QString REMOTE_LOGGING_SECRET;

    /// The major and minor version of the service that this build can talk to.
    int version0 = 0;
    int version1 = 0;
    /// How long a picture download may take in all, in milliseconds. One that receives nothing for 30 s fails sooner.
    int IMAGE_REQUESTS_TIMEOUT = 0;
    int MIN_UPLOAD_IMAGE_WIDTH = 0;
    int MIN_UPLOAD_IMAGE_HEIGHT = 0;

    // The metrics, which start-up sets once.
    bool ThisIsIPAD = false;
    bool isIOS = false;
    int STAGE_WIDTH = 0;
    int STAGE_HEIGHT = 0;
    double SCALE_FACTOR = 1;

    static constexpr auto ALL_CARS_AND = "&allCars=true";

    /// What follows a car's components path, after a slash, in the export edition.
    [[nodiscard]] QString export_Crutch_1() const;
    /// The URL of the car list in the export edition.
    [[nodiscard]] QString export_Crutch_2() const;
    /// The URL of the recent cars in the export edition.
    [[nodiscard]] QString export_Crutch_3() const;

    /// The banner for a stage of this width; a width without a row of its own gets that of 480.
    [[nodiscard]] static BannerSize FLURRY_ADS_BANNER_SIZES(int stageWidth);

    /// Replaces the settings that `values` names, for this run and before its start-up. Throws std::invalid_argument,
    /// and changes nothing, when a key is unknown or a value has the wrong form; the message never holds a value.
    static void replaceSettings(const QJsonObject& values);
    static void setDeviceFlags(bool thisIsIpad, bool ios);
    static void setStageMetrics(int width, int height, double scaleFactor);
};

const Constants& constants();

} // namespace gearwick
