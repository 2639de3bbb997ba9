#pragma once

#include "standin/service/Http.h"
#include "standin/service/OversizedPictures.h"
#include "standin/service/Table.h"

namespace standin {

/// How the development option `--break-pictures` spoils some layer pictures.
enum class PictureDamage { None, CutShort, Page };

struct Options {
    int passwordRounds = 10'000;
    /// The program that the consent pages name for handing a return over to the app.
    QString appCommand = "gearwick";
    /// For trying out a stalled host: a request whose line, such as "GET /cars/coupe/body/default/glossy/0.png",
    /// matches this regular expression gets half of its answer and then silence until it hangs up. Empty for none.
    QString stallPattern;
    /// Plays a hostile image host that spoils every picture (OversizedPictures.h).
    HostilePictures hostilePictures = HostilePictures::None;
    PictureDamage brokenPictures = PictureDamage::None;
};

/// The one user of each social network.
struct Network {
    const char* id;
    const char* name;
    const char* userId;
    const char* userName;
};

inline constexpr Network FACEBOOK{"facebook", "Facebook", "7001", "facebook_driver"};
inline constexpr Network VK{"vk", "VK", "7002", "vk_driver"};
inline constexpr Network TWITTER{"twitter", "Twitter", "7003", "twitter_driver"};

/// A Twitter access token counts only together with its secret.
inline QString twitterCredential(const QString& token, const QString& secret) {
    return token + '&' + secret;
}

/// What the service remembers, and the questions that several routes ask of it. Tokens are kept as fingerprints.
struct Records {
    Records(const ContentStore& content, ContentStore& files, Options options);

    /// Opens a session and returns the value of its "Set-Cookie" header.
    QString openSession(const QString& accountId);
    /// The id of the account whose session the request carries; refuses a request without one.
    QString signedInUser(const Request& request) const;
    /// The record with that id, which the signed-in user may change; refuses the request otherwise.
    QJsonObject ownRecord(const Table& table, const QString& id, const Request& request) const;

    void grant(const Network& network, const QString& token, const QString& scope = {});
    bool isGranted(const Network& network, const QString& token, const QString& permission = {}) const;
    /// Publishes a picture on the network's wall and returns the post's id.
    QString post(const Network& network, const QString& message, const QByteArray& picture);

    const ContentStore& content; ///< The catalogue.
    ContentStore& files;         ///< The tables and everything uploaded.
    const Options options;

    Table accounts;
    Table sessions;
    Table tunings;
    Table backgrounds;
    Table grants;
    Table posts;
    /// New passwords by e-mail address. In memory only, so that none is ever stored in the clear.
    Fields mailbox;
};

} // namespace standin
