/*
 * Builds the model layer for a test and records what comes out of it. TestModel's constructor
 * makes the client and proxies, directs their messages into public fields and then observes the
 * listed notifications. ModelFixture decides the order around it: the old model goes, the runtime
 * restarts, the settings are put in place, and only then is a new model made. A test then triggers
 * requests through a proxy and reads the result with outcome().
 */
#include "support/ModelFixture.h"

#include "model/brands/BrandsProxy.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/cars/CarsProxy.h"
#include "model/core/Constants.h"
#include "model/core/http/caching/HttpFileCache.h"
#include "model/disks/DiskBrandsProxy.h"
#include "model/languages/LanguagesProxy.h"
#include "model/parts/PartSlotsProxy.h"
#include "model/settings/SettingsProxy.h"
#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"

#include <tuple>

namespace gearwick::test {
namespace {

using namespace Notifications;

// A tuple rather than an array, because topics with different bodies have different types. What is
// not listed here is not recorded: its name is missing from takeNotifications(), and lastBody()
// throws for it.
constexpr std::tuple PROXY_NOTIFICATIONS{BRANDS_LOADED,
                                         BRANDS_LOADING_FAILED,
                                         DISK_BRANDS_LOADED,
                                         DISK_BRANDS_LOADING_FAILED,
                                         LANGUAGES_LOADED,
                                         LANGUAGES_LOADING_FAILED,
                                         LANGUAGE_LOADED,
                                         LANGUAGE_LOADING_FAILED,
                                         CAR_LOADED,
                                         CAR_TUNNING_LOADED,
                                         CAR_LOADING_FAILED,
                                         CAR_TUNNING_LOADING_FAILED,
                                         CAR_PARTS_DOWNLOADED,
                                         CAR_PARTS_DOWNLOAD_FAILED,
                                         CAR_PARTS_DOWNLOAD_CACHING_FAILED,
                                         TUNINGS_LOADED,
                                         TUNINGS_LOADING_FAILED,
                                         TUNING_SAVED,
                                         TUNING_NOT_SAVED,
                                         TUNING_DELETED,
                                         TUNING_DELETION_FAILED,
                                         CAR_BACKGROUNDS_LOADED,
                                         CAR_BACKGROUNDS_LOADING_FAILED,
                                         CAR_BACKGROUND_UPLOADED,
                                         CAR_BACKGROUND_UPLOADING_FAILED,
                                         CAR_BACKGROUND_DELETED,
                                         CAR_BACKGROUND_DELETION_FAILED,
                                         USER_LOGGED_IN,
                                         USER_LOGGED_OUT,
                                         USER_LOGIN_FAILED,
                                         USER_REGISTERED,
                                         USER_REGISTRATION_FAILED,
                                         USER_AUTHENTICATED,
                                         USER_SESSION_EXTENDED,
                                         USER_SESSION_EXTENDING_FAILED,
                                         USER_SESSION_EXTENDING_NOT_POSSIBLE,
                                         PASSWORD_RESET,
                                         PASSWORD_RESETTING_FAILED};

} // namespace

template <class Body>
void TestModel::record(Topic<Body> topic) {
    // The name is noted for every topic, with or without a body, in the order of sending. A topic
    // sent twice is therefore listed twice.
    m_facade->observe(topic, m_scope.lifetime(), [this, topic] { m_names += QString::fromUtf8(topic.name.data()); });
    // Topics without a body have nothing to store. For the others a later body replaces the
    // earlier one, and takeNotifications() clears only the names, so lastBody() can still give a
    // body from a previous step.
    if constexpr (!std::is_void_v<Body>)
        m_facade->observe(topic, m_scope.lifetime(), [this, topic](const Body& body) { m_bodies[topic.name] = body; });
}

TestModel::TestModel()
    : client(std::make_shared<HttpClient>(std::make_unique<HttpFileCache>(&HttpFileCache::applicationDirectoryFor))) {
    // Held in a local variable because its two display hooks are set before it is registered, and
    // its current user is needed for the client below.
    const auto users = std::make_shared<UsersProxy>(client);
    users->showToast = {m_scope.lifetime(), [this](const QString& text, Seconds) { toasts += text; }};
    // Only the latest box is kept. Its button does nothing by itself; a test presses it by calling
    // onButton.
    users->showFinalBox = {m_scope.lifetime(), [this](const QString& text, const QString& title, Callback<void()> tap) {
                               finalBox = {text, title, std::move(tap)};
                           }};
    client->onError = {m_scope.lifetime(), [this](const QString& text) { shownErrors += text; }};
    // A user whom the proxy already knows at the start, such as one from an earlier run on the
    // same folders, makes the client begin as signed in.
    client->isUserSigned = users->currentUser() != nullptr;

    m_facade->registerProxy(users);
    m_facade->registerProxy(std::make_shared<TuningsProxy>(client));
    m_facade->registerProxy(std::make_shared<BrandsProxy>(client));
    m_facade->registerProxy(std::make_shared<DiskBrandsProxy>(client));
    m_facade->registerProxy(std::make_shared<CarsProxy>(client));
    m_facade->registerProxy(std::make_shared<CarBackgroundsProxy>(client));
    m_facade->registerProxy(std::make_shared<LanguagesProxy>(client));
    m_facade->registerProxy(std::make_shared<PartSlotsProxy>());
    m_facade->registerProxy(std::make_shared<SettingsProxy>());
    // Unpacks the tuple and calls record() once per topic, with the body type of each deduced.
    // Observing begins after the registrations, so a notification sent while a proxy is being
    // registered would not be in the list.
    std::apply([this](auto... topics) { (record(topics), ...); }, PROXY_NOTIFICATIONS);
}

void ModelFixture::startModel(const QJsonObject& settings, const std::optional<DeviceFacts>& device) {
    // The model needs a runtime, so it must go before restartRuntime() ends the present one. On
    // the first call there is no model yet, and this does nothing.
    model.reset();
    restartRuntime(device);
    // Comes after the restart, so that the settings belong to the new run, and before the model is
    // made, so that its client and proxies find them.
    Constants::replaceSettings(settings);
    model.emplace();
}

QStringList ModelFixture::outcome() {
    // Without this wait, notifications of requests still under way would turn up in a later call.
    // A second call with nothing in between gives an empty list.
    settle();
    return model->takeNotifications();
}

} // namespace gearwick::test
