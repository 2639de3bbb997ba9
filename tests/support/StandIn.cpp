#include "support/StandIn.h"

#include "standin/content/CatalogueWriter.h"
#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/content/Pictures.h"
#include "standin/service/HttpServer.h"
#include "standin/service/OversizedPictures.h"
#include "standin/service/Routes.h"
#include "standin/service/Service.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <condition_variable>
#include <stdexcept>

namespace gearwick::test {

using standin::API;
using standin::Records;
using standin::Response;

namespace {

// The header spells the demo account out for tests; if the service's own values differ, the build
// stops here. asDemoUser() depends on USER_ID to open its session.
static_assert(std::string_view(StandIn::USERNAME) == standin::DEMO_USERNAME &&
              std::string_view(StandIn::PASSWORD) == standin::DEMO_PASSWORD &&
              std::string_view(StandIn::EMAIL) == standin::DEMO_EMAIL &&
              std::string_view(StandIn::USER_ID) == standin::DEMO_ID);

// Zero is free for this, as the ordinals of injectOnce() count from 1.
constexpr int EVERY_REQUEST = 0;
constexpr QSize SNAPSHOT_SIZE{200, 74};

struct TinyContent {
    TinyContent() {
        standin::CatalogueWriter writer(store);
        tiny::write(writer);
        writer.finish();
    }

    standin::MemoryStore store;
};

// Built on first use and shared by every StandIn in the process, so the catalogue is written only
// once. It is handed out as const; what a test uploads goes to the `files` of its own StandIn.
const standin::ContentStore& tinyContent() {
    static const TinyContent content;
    return content.store;
}

// Throws on a bad pattern, because an invalid QRegularExpression matches nothing: a fault would
// silently not apply and a count would be 0.
QRegularExpression compiled(const QString& pattern) {
    QRegularExpression expression(pattern);
    if (!expression.isValid())
        throw std::invalid_argument("not a regular expression: " + pattern.toStdString());
    return expression;
}

Response::Delivery deliveryFor(Fault::Kind kind) {
    switch (kind) {
    case Fault::Kind::CutShort:
        return Response::Delivery::Half;
    case Fault::Kind::Silence:
        return Response::Delivery::HalfThenSilence;
    case Fault::Kind::Trickle:
        return Response::Delivery::Trickle;
    // Truncated and Oversized alter the response itself and a healed stall is answered properly,
    // so all of these are delivered whole.
    default:
        return Response::Delivery::Whole;
    }
}

StandIn::Request listed(const standin::Request& request) {
    return {request.method + ' ' + request.target,
            request.method,
            request.path,
            request.query,
            request.form,
            request.headers,
            request.files.isEmpty() ? request.body : request.files.first()};
}

QJsonObject parsed(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}

// Gives a colour, as hexadecimal text, to those parts whose name ends in ".body.default" and
// copies the others unchanged.
QJsonArray factoryPartsInBlue(const QJsonObject& description) {
    QJsonArray components;
    for (const QJsonValue entry : description["components"].toArray()) {
        QJsonObject component = entry.toObject();
        if (component["component"].toString().endsWith(".body.default"))
            component["color"] = QString::number(tiny::FACTORY_BLUE, 16);
        components.append(component);
    }
    return components;
}

} // namespace

struct StandIn::Internals {
    struct Rule {
        QRegularExpression pattern;
        Fault fault;
        int ordinal = EVERY_REQUEST;
        int seen = 0;
    };

    /// Runs on the server's threads.
    Response handle(const standin::Request& request) {
        const std::optional<Fault> fault = admit(request);
        // Answer and Drop return before the service sees the request, so it changes nothing there.
        // With the other kinds the request is carried out, even when its answer arrives damaged.
        if (fault && fault->kind == Fault::Kind::Answer)
            return {static_cast<standin::Status>(fault->status), fault->contentType, fault->body};
        if (fault && fault->kind == Fault::Kind::Drop)
            return {.delivery = Response::Delivery::None};
        Response response = service.handle(request);
        if (fault)
            response.delivery = deliveryFor(fault->kind);
        if (fault && fault->kind == Fault::Kind::Oversized)
            standin::spoilPicture(fault->pictures, request.path, response);
        // Shortens the body before it is delivered, so 101 bytes become a seemingly complete
        // answer of 50. CutShort leaves the body alone and breaks off the delivery instead.
        if (fault && fault->kind == Fault::Kind::Truncated)
            response.body.truncate(response.body.size() / 2);
        return response;
    }

    /// Lists the request and finds its fault; sits a stall out.
    std::optional<Fault> admit(const standin::Request& request) {
        std::unique_lock lock(mutex);
        log.push_back(listed(request));
        std::optional<Fault> fault;
        for (Rule& rule : rules) {
            // Every match raises `seen`, even if a later rule then overrides this one. With
            // ordinal 2, `seen` goes 1, 2, 3 and only the second request gets the fault. The loop
            // runs on after a hit so that the last rule injected wins.
            if (rule.pattern.match(log.back().line).hasMatch() &&
                (++rule.seen == rule.ordinal || rule.ordinal == EVERY_REQUEST))
                fault = rule.fault;
        }
        if (fault && fault->kind == Fault::Kind::Stall) {
            ++stalled;
            // Waiting gives up the mutex, so other requests and the test can go on. The request
            // remembers the number of healings when it stalled: if that was 2, the heal that makes
            // it 3 frees it, even when a new stall is injected straight afterwards.
            released.wait(lock, [this, since = healings] { return isStopped || healings != since; });
            --stalled;
        }
        // Checked after the wait, so a request that stop() woke is dropped and not carried out.
        return isStopped ? Fault::drop() : fault;
    }

    void setStopped(bool value) {
        const std::lock_guard lock(mutex);
        isStopped = value;
        released.notify_all();
    }

    standin::Request request(const QString& method, QString urlOrPath) const {
        // Cuts away everything up to and including the host, which leaves "/api/v1/cars" of a full
        // URL. A plain path has no host in it and stays as it is.
        if (const qsizetype start = urlOrPath.indexOf(host); start >= 0)
            urlOrPath.remove(0, start + host.size());
        return standin::Request::of(method, host, urlOrPath);
    }

    /// Sends a request in the demo account's name, past the list and the faults.
    QJsonObject asDemoUser(standin::Request request) {
        const QString cookie = service.withRecords([](Records& records) { return records.openSession(USER_ID); });
        // Keeps only the part before the first semicolon, since a client sends back the name and
        // value of a cookie but not its attributes.
        request.headers["cookie"] = cookie.section(';', 0, 0);
        const Response response = service.handle(request);
        if (response.status >= standin::Status::BadRequest)
            throw std::runtime_error("the stand-in refused a seed: " + response.body.toStdString());
        return parsed(response.body);
    }

    // Stored rows carry a placeholder for the host. Replacing it in the JSON text reaches every
    // string at any depth, and the rows then hold URLs of the running service.
    QJsonArray rowsOf(standin::Table Records::*table) {
        const QJsonArray stored = service.withRecords([table](Records& records) { return (records.*table).all(); });
        return QJsonDocument::fromJson(QJsonDocument(stored).toJson().replace(standin::paths::HOST, host.toUtf8()))
            .array();
    }

    standin::MemoryStore files;
    standin::Service service{tinyContent(), files, {.passwordRounds = 1}};
    int port = standin::HttpServer::ANY_PORT;
    QString host;

    std::mutex mutex;
    std::condition_variable released;
    std::vector<Rule> rules;
    std::vector<Request> log;
    int stalled = 0;
    int healings = 0;
    bool isStopped = false;

    // Declared last so that it is destroyed first, while the service, the mutex and the rules that
    // its threads use still exist.
    std::optional<standin::HttpServer> server;
};

StandIn::StandIn() : m_internals(std::make_unique<Internals>()) {
    start();
}

StandIn::~StandIn() {
    stop();
}

QJsonObject StandIn::settings() const {
    return standin::appSettings(m_internals->host);
}

QString StandIn::url(const QString& path) const {
    return "http://" + m_internals->host + path;
}

void StandIn::stop() {
    // Has to come before the server goes: a stalled request waits for either this flag or heal(),
    // and would otherwise stay parked on its thread.
    m_internals->setStopped(true);
    m_internals->server.reset();
}

void StandIn::start() {
    if (m_internals->server)
        return;
    // Cleared before serving begins, or admit() would drop the first requests.
    m_internals->setStopped(false);
    m_internals->server.emplace(m_internals->port);
    // The first start asks for any free port. Keeping the one it got makes a later start reuse it,
    // so URLs handed out earlier stay valid.
    m_internals->port = m_internals->server->port();
    m_internals->host = m_internals->server->host();
    m_internals->server->serve(std::bind_front(&Internals::handle, m_internals.get()));
}

void StandIn::inject(const QString& pattern, const Fault& fault) {
    injectOnce(pattern, fault, EVERY_REQUEST);
}

void StandIn::injectOnce(const QString& pattern, const Fault& fault, int ordinal) {
    const std::lock_guard lock(m_internals->mutex);
    m_internals->rules.push_back({compiled(pattern), fault, ordinal});
}

void StandIn::heal() {
    const std::lock_guard lock(m_internals->mutex);
    m_internals->rules.clear();
    // Waking the threads is not enough, as their wait condition compares this number.
    ++m_internals->healings;
    m_internals->released.notify_all();
}

int StandIn::stalledCount() const {
    const std::lock_guard lock(m_internals->mutex);
    return m_internals->stalled;
}

// Returns copies, so the caller can read them without the lock while new requests are being
// logged.
std::vector<StandIn::Request> StandIn::requests(const QString& pattern) const {
    const QRegularExpression expression = compiled(pattern);
    const std::lock_guard lock(m_internals->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(m_internals->log, std::back_inserter(found),
                         [&](const Request& request) { return expression.match(request.line).hasMatch(); });
    return found;
}

int StandIn::count(const QString& pattern) const {
    return static_cast<int>(requests(pattern).size());
}

// Leaves the rules and their counts alone: a fault meant for the third match still counts those
// that came before this call.
void StandIn::forgetRequests() {
    const std::lock_guard lock(m_internals->mutex);
    m_internals->log.clear();
}

// Follows the "allow" link from page to page until it leads away from "http:", which is the URL
// that invokes the app. The link is read out of HTML, so "&amp;" has to become "&" first. A page
// that fails to load gives an empty text and throws like one without the link.
QString StandIn::consent(const QString& pageUrl) {
    static const QRegularExpression allowLink(R"re(id="allow" href="([^"]+)")re");
    const QString target = allowLink.match(fetch(pageUrl)).captured(1).replace("&amp;", "&");
    if (target.isEmpty())
        throw std::runtime_error("no consent page at " + pageUrl.toStdString());
    return target.startsWith("http:") ? consent(target) : target;
}

QString StandIn::forgedReturn(const QString& pageUrl, Forgery forgery) {
    QUrl page(pageUrl);
    QUrlQuery query(page);
    query.removeAllQueryItems("state");
    if (forgery == Forgery::OtherState)
        query.addQueryItem("state", "0123456789abcdef0123456789abcdef");
    // For OtherScheme the page keeps its query, and with it the hand-off's own state; only the
    // scheme of the result changes. The other two forgeries lose the state, and OtherState puts a
    // fixed one in its place.
    if (forgery != Forgery::OtherScheme)
        page.setQuery(query);
    const QString returned = consent(page.toString());
    return forgery == Forgery::OtherScheme ? "x-evil" + returned.mid(returned.indexOf(':')) : returned;
}

void StandIn::revokeTokens() {
    m_internals->service.withRecords([](Records& records) { records.grants.clear(); });
}

void StandIn::endSessions() {
    m_internals->service.withRecords([](Records& records) { records.sessions.clear(); });
}

// Takes the steps of a real save: ask for upload URLs, put the snapshot at the first one, then
// post the tuning with the token that came with the URLs. A refusal at any step throws.
QString StandIn::seedTuning(const QString& name, const QJsonObject& members) {
    const QJsonObject urls =
        m_internals->asDemoUser(m_internals->request("GET", API + "tunings/snapshots-upload-urls?forDefaults=true"));
    QImage snapshot(SNAPSHOT_SIZE, QImage::Format_RGB32);
    snapshot.fill(QColor(tiny::FACTORY_BLUE));
    standin::Request upload = m_internals->request("PUT", urls["snapshots"][0]["snapshot"].toString());
    upload.headers["x-ms-blob-type"] = "BlockBlob";
    upload.body = standin::encodePng(snapshot);
    m_internals->asDemoUser(upload);

    // Settled before the defaults are built, so that the factory parts are those of the car that
    // `members` names.
    const QString car = members["car"].toString(tiny::COUPE);
    QJsonObject tuning{{"name", name},
                       {"car", car},
                       {"components", factoryPartsInBlue(parsed(fetch(API + "cars/" + car)))},
                       {"suspension", 0},
                       {"background", QJsonValue()},
                       {"token", urls["token"]}};
    for (auto member = members.begin(); member != members.end(); ++member)
        tuning[member.key()] = member.value();
    // The loop above copied this entry in with the rest. take() removes it again, so the service
    // is sent only the joined list. If `members` also has "components", the added ones join those
    // instead of the factory parts.
    if (tuning.contains(ADDED_COMPONENTS)) {
        QJsonArray components = tuning["components"].toArray();
        for (const QJsonValue added : tuning.take(ADDED_COMPONENTS).toArray())
            components.append(added);
        tuning["components"] = components;
    }
    standin::Request save = m_internals->request("POST", API + "tunings");
    save.body = QJsonDocument(tuning).toJson();
    return standin::idOf(m_internals->asDemoUser(save));
}

QString StandIn::seedBackground(const QImage& picture) {
    standin::Request upload = m_internals->request("POST", API + "backgrounds");
    // JPEG is lossy, so the pixels that come back may differ slightly from those of `picture`.
    upload.files["files[]"] = standin::encodeJpeg(picture);
    return standin::idOf(m_internals->asDemoUser(upload));
}

QJsonArray StandIn::tunings() const {
    return m_internals->rowsOf(&Records::tunings);
}

QJsonArray StandIn::backgrounds() const {
    return m_internals->rowsOf(&Records::backgrounds);
}

QJsonArray StandIn::accounts() const {
    return m_internals->rowsOf(&Records::accounts);
}

std::vector<StandIn::Post> StandIn::posts() const {
    std::vector<Post> posts;
    for (const QJsonValue post : m_internals->rowsOf(&Records::posts)) {
        // A post's record holds only the key of its picture; the bytes are in `files`.
        posts.push_back({post["network"].toString(), post["message"].toString(),
                         QImage::fromData(m_internals->files.get(post["picture"].toString()).value())});
    }
    return posts;
}

QString StandIn::mailedPassword(const QString& email) const {
    return m_internals->service.withRecords([&](Records& records) { return records.mailbox.value(email); });
}

// Asks the service and not the server, so it also works after stop(). It sends no session cookie,
// and any status but Ok, a redirect included, gives an empty result.
QByteArray StandIn::fetch(const QString& urlOrPath) const {
    const Response response = m_internals->service.handle(m_internals->request("GET", urlOrPath));
    return response.status == standin::Status::Ok ? response.body : QByteArray();
}

} // namespace gearwick::test
