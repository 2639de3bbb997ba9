#pragma once

#include "support/ModelFixture.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace gearwick::test {

/// The model against a service whose every answer the test writes.
class ScriptedService : public ModelFixture {
protected:
    static constexpr auto KEY = "SecretAccessKey0123456789abcdefg";
    /// What a hotel's network answers to every request.
    static inline const TestServer::Response PORTAL_PAGE{.body = "<html>Please log in</html>"};

    ScriptedService() { restart(); }

    void restart(const std::optional<DeviceFacts>& device = {}) {
        startModel({{"API_URL_api", server.url("/api/v1/")}, {"AD_SERVER_URL", server.url("/ads")}, {"EMBED_KEY", KEY}},
                   device);
    }

    /// Scripts the answer to a path below the API root.
    void answer(const QString& method, const QString& path, const TestServer::Response& response) {
        server.on(method, "/api/v1/" + path, response);
    }
    void answer(const QString& method, const QString& path, const char* body) { answer(method, path, {.body = body}); }

    [[nodiscard]] TestServer::Request lastRequest() const { return server.requests().at(server.requests().size() - 1); }

    TestServer server;
};

} // namespace gearwick::test
