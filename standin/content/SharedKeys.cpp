#include "standin/content/SharedKeys.h"

#include <QJsonDocument>

namespace standin {

namespace {

constexpr char BUILD_SETTINGS[] =
#include "settings.inc"
    ;

} // namespace

const QJsonObject& sharedKeys() {
    static const QJsonObject keys = [] {
        const QJsonObject settings = QJsonDocument::fromJson(BUILD_SETTINGS).object();
        QJsonObject shared;
        for (const char* name :
             {"EMBED_KEY", "SCRAMBLE_PREFIX", "SCRAMBLE_SUFFIX", "SCRAMBLE_KEY_HEAD", "SCRAMBLE_MASK",
              "FACEBOOK_APP_ID", "FACEBOOK_APP_ID_SHARE", "VK_API_ID", "TW_CONSUMER_KEY", "TW_CONSUMER_SECRET"})
            shared.insert(name, settings.value(name));
        return shared;
    }();
    return keys;
}

QString sharedKey(const QString& name) {
    return sharedKeys().value(name).toString();
}

} // namespace standin
