#pragma once

#include "model/Notifications.h"
#include "model/core/http/HttpClient.h"
#include "platform/mvc/Facade.h"
#include "support/RuntimeFixture.h"

#include <any>
#include <map>

namespace gearwick::test {

/// A facade with the REST client and the service's proxies, wired as in the application. It records what they send and
/// what they would show. It needs a runtime, and must go before that does.
class TestModel {
public:
    struct FinalBox {
        QString text;
        QString buttonTitle;
        Callback<void()> onButton;
    };

    TestModel();

    /// The names of the notifications since the last call.
    QStringList takeNotifications() { return std::exchange(m_names, {}); }
    /// The body that `topic` had last. Throws when it was never sent.
    template <class Body>
    [[nodiscard]] Body lastBody(Topic<Body> topic) const {
        return std::any_cast<Body>(m_bodies.at(topic.name));
    }

    const std::shared_ptr<HttpClient> client;
    QStringList shownErrors;
    QStringList toasts;
    std::optional<FinalBox> finalBox;

private:
    template <class Body>
    void record(Topic<Body> topic);

    Scope m_scope;
    std::shared_ptr<Facade> m_facade = std::make_shared<Facade>();
    QStringList m_names;
    std::map<std::string_view, std::any> m_bodies;
};

/// The model on a test runtime, talking to the service that the given settings name.
class ModelFixture : public RuntimeFixture {
protected:
    /// Starts the model; or ends the run and starts another on the same folders.
    void startModel(const QJsonObject& settings, const std::optional<DeviceFacts>& device = {});

    template <class ProxyClass>
    [[nodiscard]] static ProxyClass& proxy() {
        return facade().retrieveProxy<ProxyClass>();
    }
    [[nodiscard]] HttpClient& client() const { return *model->client; }

    /// Waits for all requests, and gives the names of the notifications since the last call.
    QStringList outcome();

    std::optional<TestModel> model;
};

} // namespace gearwick::test
