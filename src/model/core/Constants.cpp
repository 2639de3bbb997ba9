/*
 * Fills a `Constants` from JSON through a table that ties each setting's name to a member pointer.
 * The compiled-in settings are loaded on the first access and must name every entry of the table,
 * while a later replacement may name just some. Both paths build a separate copy in
 * `withSettings`, which checks each value by the type of its field. Device flags and stage metrics
 * have no entry in the table and are written straight into the current object, the one that
 * `constants()` hands out.
 */
#include "model/core/Constants.h"

#include "generated/CompiledIn.h"
#include "platform/runtime/PerRun.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>

namespace gearwick {
namespace {

// `count` is in bytes, so the text in the settings has twice as many digits: 16 bytes take 32.
struct HexBytes {
    QByteArray Constants::*field;
    int count;
};

// The alternative held by `field` selects the check in `Assignment`, so a new kind of field needs
// an overload there too.
struct Setting {
    const char* key;
    std::variant<bool Constants::*, int Constants::*, QString Constants::*, HexBytes> field;
};

// A name added here becomes compulsory in the compiled-in settings, and a name without a row is
// rejected as unknown.
constexpr Setting SETTINGS[] = {
    {"isExport", &Constants::isExport},
    {"exportAppTitle", &Constants::exportAppTitle},
    {"API_URL_api", &Constants::API_URL_api},
    {"API_URL_assets", &Constants::API_URL_assets},
    {"API_URL_assets2", &Constants::API_URL_assets2},
    {"EMBED_KEY", &Constants::EMBED_KEY},
    {"IMAGES_URL", &Constants::IMAGES_URL},
    {"BACKGROUNDS_URL", &Constants::BACKGROUNDS_URL},
    {"PARTS_MEDIA_URL", &Constants::PARTS_MEDIA_URL},
    {"AD_SERVER_URL", &Constants::AD_SERVER_URL},
    {"TIME_SERVICE_URL", &Constants::TIME_SERVICE_URL},
    {"SCRAMBLE_PREFIX", &Constants::SCRAMBLE_PREFIX},
    {"SCRAMBLE_SUFFIX", &Constants::SCRAMBLE_SUFFIX},
    {"SCRAMBLE_KEY_HEAD", HexBytes{&Constants::SCRAMBLE_KEY_HEAD, 16}},
    {"SCRAMBLE_MASK", HexBytes{&Constants::SCRAMBLE_MASK, 32}},
    {"FACEBOOK_WEB_URL", &Constants::FACEBOOK_WEB_URL},
    {"FACEBOOK_GRAPH_URL", &Constants::FACEBOOK_GRAPH_URL},
    {"FACEBOOK_APP_ID", &Constants::FACEBOOK_APP_ID},
    {"FACEBOOK_APP_ID_test", &Constants::FACEBOOK_APP_ID_test},
    {"FACEBOOK_APP_ID_SHARE", &Constants::FACEBOOK_APP_ID_SHARE},
    {"VK_OAUTH_URL", &Constants::VK_OAUTH_URL},
    {"VK_API_URL", &Constants::VK_API_URL},
    {"VK_API_ID", &Constants::VK_API_ID},
    {"VK_API_secret", &Constants::VK_API_secret},
    {"TWITTER_API_URL", &Constants::TWITTER_API_URL},
    {"TW_CALLBACK", &Constants::TW_CALLBACK},
    {"TW_CONSUMER_KEY", &Constants::TW_CONSUMER_KEY},
    {"TW_CONSUMER_SECRET", &Constants::TW_CONSUMER_SECRET},
    {"REMOTE_LOGGING", &Constants::REMOTE_LOGGING},
    {"REMOTE_LOGGING_KEY", &Constants::REMOTE_LOGGING_KEY},
    {"REMOTE_LOGGING_SECRET", &Constants::REMOTE_LOGGING_SECRET},
    {"version0", &Constants::version0},
    {"version1", &Constants::version1},
    {"IMAGE_REQUESTS_TIMEOUT", &Constants::IMAGE_REQUESTS_TIMEOUT},
    {"MIN_UPLOAD_IMAGE_WIDTH", &Constants::MIN_UPLOAD_IMAGE_WIDTH},
    {"MIN_UPLOAD_IMAGE_HEIGHT", &Constants::MIN_UPLOAD_IMAGE_HEIGHT},
};

struct BannerRow {
    int stageWidth;
    BannerSize size;
};

/// The first row also serves every width that is not listed.
constexpr BannerRow BANNERS[] = {
    {480, {320, 50, 0.9, 10}}, {568, {320, 50, 1, 10}},    {667, {320, 50, 1, 10}},   {736, {468, 60, 1, 10}},
    {512, {728, 90, 0.7, 25}}, {1024, {728, 90, 0.7, 25}}, {640, {320, 50, 0.7, 25}},
};

/// Checks one JSON value against the type of its field, and stores it there.
struct Assignment {
    // Refers to the working copy inside `withSettings`, so values stored before a failure never
    // reach the current settings.
    Constants& target;
    QString key;
    QJsonValue value;

    void operator()(bool Constants::*field) const {
        require(value.isBool(), "true or false");
        target.*field = value.toBool();
    }
    void operator()(int Constants::*field) const {
        // `toInt` falls back to -1 for text, fractions and numbers outside the int range, so 1.5
        // and "5" fail just as -3 does.
        require(value.toInt(-1) >= 0, "a whole number, 0 or more");
        target.*field = value.toInt();
    }
    void operator()(QString Constants::*field) const {
        require(value.isString(), "a text");
        target.*field = value.toString();
    }
    void operator()(HexBytes table) const {
        const QByteArray digits = value.toString().toLatin1().toLower();
        const QByteArray bytes = QByteArray::fromHex(digits);
        // `fromHex` skips characters that are not hexadecimal, so the size alone would let stray
        // ones through. Converting back and comparing catches them. The digits were lowered first
        // because `toHex` writes lower case. A value that is no text reads as empty and fails on
        // the size.
        require(bytes.size() == table.count && bytes.toHex() == digits,
                QString("a text of %1 hexadecimal digits").arg(2 * table.count));
        target.*table.field = bytes;
    }

    void require(bool holds, const QString& form) const {
        if (!holds)
            throw std::invalid_argument(QString("the setting \"%1\" must be %2").arg(key, form).toStdString());
    }
};

// Takes `target` by value: fields that `values` does not name keep what they had, and an exception
// leaves the caller's object as it was.
Constants withSettings(Constants target, const QJsonObject& values) {
    for (const QString& key : values.keys()) {
        const auto* setting = std::ranges::find_if(SETTINGS, [&](const Setting& known) { return key == known.key; });
        if (setting == std::end(SETTINGS))
            throw std::invalid_argument(QString("unknown setting \"%1\"").arg(key).toStdString());
        std::visit(Assignment{target, key, values[key]}, setting->field);
    }
    return target;
}

Constants compiledInSettings() {
    // Text that does not parse gives an empty object, which then fails on the first name of the
    // table.
    const QJsonObject values = QJsonDocument::fromJson(compiledIn::SETTINGS).object();
    for (const Setting& setting : SETTINGS) {
        if (!values.contains(setting.key))
            throw std::invalid_argument(std::string("the build lacks the setting \"") + setting.key + '"');
    }
    return withSettings({}, values);
}

Constants& current() {
    // Built on the first call. If that throws, the static stays uninitialized and the next call
    // tries again.
    static PerRun<Constants> values{compiledInSettings()};
    return *values;
}

} // namespace

const Constants& constants() {
    return current();
}

QString Constants::export_Crutch_1() const {
    return "embed?key=" + EMBED_KEY;
}

QString Constants::export_Crutch_2() const {
    return API_URL_api + "cars/embed?key=" + EMBED_KEY;
}

// `ALL_CARS_AND` starts with an ampersand, so it has to follow the first query parameter.
QString Constants::export_Crutch_3() const {
    return API_URL_api + "cars/embed/recent?key=" + EMBED_KEY + ALL_CARS_AND;
}

// Matches the exact width, not the nearest: 667 finds its own row, while 700 gets the first one,
// 320 by 50 at scale 0.9. Reordering the rows would therefore change the fallback.
BannerSize Constants::FLURRY_ADS_BANNER_SIZES(int stageWidth) {
    const auto* row = std::ranges::find(BANNERS, stageWidth, &BannerRow::stageWidth);
    return row == std::end(BANNERS) ? BANNERS[0].size : row->size;
}

void Constants::replaceSettings(const QJsonObject& values) {
    current() = withSettings(current(), values);
}

void Constants::setDeviceFlags(bool thisIsIpad, bool ios) {
    current().ThisIsIPAD = thisIsIpad;
    current().isIOS = ios;
}

void Constants::setStageMetrics(int width, int height, double scaleFactor) {
    current().STAGE_WIDTH = width;
    current().STAGE_HEIGHT = height;
    current().SCALE_FACTOR = scaleFactor;
}

} // namespace gearwick
