#pragma once

#include "standin/service/OversizedPictures.h"
#include "standin/service/TinyCatalogue.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace gearwick::test {

/// The ids, places and colours of what the stand-in serves to tests.
namespace tiny = standin::tiny;

/// What the stand-in does with a request in place of answering it properly.
struct Fault {
    enum class Kind { Answer, Stall, CutShort, Truncated, Silence, Trickle, Drop, Oversized };

    Kind kind = Kind::Answer;
    int status = 0;
    QByteArray body;
    QString contentType = "text/plain";
    standin::HostilePictures pictures = standin::HostilePictures::None;

    static Fault answer(int status, QByteArray body = {}) { return {Kind::Answer, status, std::move(body)}; }
    /// Status 500 with no body.
    static Fault fail() { return answer(500); }
    /// Status 200 with bytes that are neither JSON nor a picture.
    static Fault garbage() { return answer(200, "\x89{[<\xff garbage"); }
    /// Status 200 with the page that a captive portal sends in place of whatever was asked.
    static Fault portalPage() {
        return {Kind::Answer, 200, "<!DOCTYPE html><html><body>Sign in to use this network</body></html>", "text/html"};
    }
    /// Holds the request until `StandIn::heal`, then answers it properly.
    static Fault stall() { return {Kind::Stall}; }
    /// Carries the request out, announces the whole answer, sends half of it and hangs up.
    static Fault cutShort() { return {Kind::CutShort}; }
    /// Carries the request out and sends the first half of the answer as if it were all of it, as a chunked answer
    /// that breaks off can reach a client that takes it for whole.
    static Fault truncated() { return {Kind::Truncated}; }
    /// Carries the request out, announces the whole answer, sends half of it and then nothing until the client hangs
    /// up.
    static Fault silence() { return {Kind::Silence}; }
    /// Carries the request out and sends the answer a byte at a time, 20 ms of real time apart.
    static Fault trickle() { return {Kind::Trickle}; }
    /// Hangs up without a word. HTTP clients silently try again a few times, so use it with `StandIn::inject`.
    static Fault drop() { return {Kind::Drop}; }
    /// Answers a picture or packed file as a hostile image host would: with valid pictures of 8000 x 8000 pixels in
    /// place of the proper ones, scrambled where those are, or of 4096 x 4096 pixels, or with a gzip bomb.
    static Fault oversized(standin::HostilePictures pictures = standin::HostilePictures::Oversized) {
        return {.kind = Kind::Oversized, .pictures = pictures};
    }
};

/// The stand-in service with the tiny catalogue, on a free loopback port and on threads of its own. It keeps its
/// state in memory.
///
/// A `pattern` is a regular expression that is searched for in a request's line, such as
/// "GET /api/v1/cars/coupe/components/embed?key=...". So "POST .*/tunings$" and "\\.gwk" are patterns, and the empty
/// one matches every request.
class StandIn {
public:
    static constexpr QLatin1StringView ADDED_COMPONENTS{"addedComponents"};

    struct Request {
        QString line;
        QString method;
        QString path;
        QMap<QString, QString> query;
        QMap<QString, QString> form;    ///< The text fields of a URL-encoded or multipart body.
        QMap<QString, QString> headers; ///< By lower-case name.
        QByteArray body;                ///< Of a multipart request, its first file.
    };

    /// A picture that was shared.
    struct Post {
        QString network; ///< "facebook" or "vk".
        QString message;
        QImage picture;
    };

    /// The account that exists from the start.
    static constexpr char USERNAME[] = "demo";
    static constexpr char PASSWORD[] = "gearwick";
    static constexpr char EMAIL[] = "demo@gearwick.example";
    static constexpr char USER_ID[] = "demo-user";

    /// Starts the service.
    StandIn();
    ~StandIn();

    /// The members of the app's settings that point it at this service.
    QJsonObject settings() const;
    /// The URL of a path such as "/api/v1/cars".
    QString url(const QString& path) const;

    /// From now on connections are refused; open ones are cut.
    void stop();
    /// Starts again on the same port, with the accounts, sessions, tunings and uploads it had.
    void start();

    /// Applies `fault` to every later request that matches. Of several faults, the last one injected wins.
    void inject(const QString& pattern, const Fault& fault);
    /// Applies `fault` only to the `ordinal`-th matching request from now on, counted from 1.
    void injectOnce(const QString& pattern, const Fault& fault, int ordinal = 1);
    /// Removes all faults and lets the stalled requests go on.
    void heal();
    int stalledCount() const;

    /// The requests received, oldest first, those with a fault included.
    std::vector<Request> requests(const QString& pattern = {}) const;
    int count(const QString& pattern = {}) const;
    void forgetRequests();

    /// Plays the user who allows access on the Facebook, VK or Twitter page that the app opened in the browser.
    /// Returns the URL with which the browser invokes the app; throws when the page refuses the app's request.
    QString consent(const QString& pageUrl);
    /// How a stranger's return URL differs from the one that the app's own hand-off would get.
    enum class Forgery {
        OtherScheme, ///< The hand-off's own state, in the scheme "x-evil" in place of the app's.
        OtherState,  ///< From a hand-off of the stranger's, with a state of its own.
        NoState,     ///< From a hand-off of the stranger's without a state.
    };
    /// Plays a stranger who allows access on the page that `pageUrl` names, or on one like it, and hands the app a
    /// return URL that carries a token that the network really granted, forged as `forgery` says.
    QString forgedReturn(const QString& pageUrl, Forgery forgery);
    /// Makes every token that a social network has handed out invalid.
    void revokeTokens();
    /// Makes every session cookie invalid.
    void endSessions();

    /// Saves a tuning, with a snapshot, for the demo account and returns its id. `members` replace those of a blue
    /// Coupe with its factory parts ("car", "components", "suspension", "background"), except that those listed under
    /// ADDED_COMPONENTS join the factory parts. The newest is listed first.
    QString seedTuning(const QString& name, const QJsonObject& members = {});
    /// Uploads a background for the demo account and returns its id.
    QString seedBackground(const QImage& picture);

    /// Oldest first, each as it was sent, with "_id", "user" and the "snapshots" that arrived.
    QJsonArray tunings() const;
    /// The uploaded ones: "_id", "user", "imagePath" and "thumbnailPath".
    QJsonArray backgrounds() const;
    /// "_id", "username", "email" and "newsLetter"; "network" for the account of a social sign-in.
    QJsonArray accounts() const;
    std::vector<Post> posts() const;
    /// The new password that was last mailed to `email`, or the empty text.
    QString mailedPassword(const QString& email) const;
    /// What a GET of a URL or path answers, unlisted and past all faults; empty when it fails.
    QByteArray fetch(const QString& urlOrPath) const;

private:
    struct Internals;
    std::unique_ptr<Internals> m_internals;
};

} // namespace gearwick::test
