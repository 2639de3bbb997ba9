/*
 * Sends calls to the Facebook Graph API and reduces each answer to success or failure. init() has
 * to come before api(), which adds the stored token to the parameters and picks the body's
 * encoding by whether there is a picture.
 */
#include "model/sharing/facebook/FacebookGraph.h"

#include "model/core/Constants.h"
#include "model/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/http/HttpSession.h"

namespace gearwick {

namespace {

std::vector<FormPart> partsOf(const FacebookGraph::Parameters& parameters) {
    std::vector<FormPart> parts;
    for (const auto& [name, value] : parameters.fields)
        parts.push_back({.name = name, .data = value.toUtf8()});
    parts.push_back({.name = "image", .data = parameters.image, .fileName = "image.png", .contentType = "image/png"});
    return parts;
}

/// A good status alone proves nothing: a captive portal answers with one too.
bool isAccepted(const HttpResponse& response) {
    // Text that is no JSON turns into null here and fails the object test. With a good status,
    // {"id":"1"} is accepted, while {"error":{}} depends on isPresent() and an HTML page is
    // refused.
    const QJsonValue answer = json::parse(response.text()).value_or(QJsonValue());
    return response.isSuccess() && answer.isObject() && !json::isPresent(answer["error"]);
}

} // namespace

QString FacebookGraph::dialogUrl(const QString& appId, const QString& scope) {
    // An empty scope leaves the parameter out altogether; "a,b" adds "&scope=a,b".
    return QString("%1/dialog/oauth?client_id=%2&redirect_uri=fb%2://authorize%3&response_type=token")
        .arg(constants().FACEBOOK_WEB_URL, appId, scope.isEmpty() ? QString() : "&scope=" + scope);
}

void FacebookGraph::init(const QString& appId, const QString& accessToken) {
    m_appId = appId;
    m_accessToken = accessToken;
}

void FacebookGraph::api(const QString& path, const QString& method, Parameters parameters,
                        const Callback<void(bool)>& done) const {
    // Added before the encoding is chosen, so that the plain form and the multipart body both
    // carry the token.
    parameters.fields.push_back({"access_token", m_accessToken});
    HttpRequest request{.url = constants().FACEBOOK_GRAPH_URL + path, .method = method};
    if (parameters.image.isEmpty())
        request.setFields(parameters.fields);
    else
        request.setMultipartBody(partsOf(parameters));
    // The handler copies `done` and captures nothing of the client, which may therefore be gone
    // when the answer comes.
    runtime().http().send(request,
                          {done.lifetime(), [done](const HttpResponse& response) { done(isAccepted(response)); }});
}

} // namespace gearwick
