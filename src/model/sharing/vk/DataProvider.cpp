/*
 * Posts a method call to the VK API and sorts the outcome into one of the caller's two handlers. A
 * failed request is reported by a fixed text, and a successful one is parsed and passed to
 * deliver().
 */
#include "model/sharing/vk/DataProvider.h"

#include "model/core/Constants.h"
#include "model/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/http/HttpSession.h"

namespace gearwick {

namespace {

// The error is tested first, so it wins if an answer has both members. Null, which stands for text
// that is no JSON, has neither and ends as UNREADABLE_ANSWER.
void deliver(const QJsonValue& answer, const DataProvider::Call& call) {
    if (json::flag(answer["error"]))
        call.onError(answer["error"]);
    else if (json::flag(answer["response"]))
        call.onComplete(answer["response"]);
    else
        call.onError(DataProvider::UNREADABLE_ANSWER);
}

} // namespace

DataProvider::DataProvider(Options options) : m_options(std::move(options)) {
    if (m_options.api_url.isEmpty())
        m_options.api_url = constants().VK_API_URL;
}

void DataProvider::request(const QString& method, const Call& call) const {
    HttpRequest request{.url = m_options.api_url + "/method/" + method, .method = "POST"};
    request.setFields(call.params);

    // This only selects the error text for a failure; the request is sent either way.
    const bool isWebAddress = request.url.startsWith("https://") || request.url.startsWith("http://");
    const auto onAnswer = [call, isWebAddress](const HttpResponse& response) {
        if (response.isSuccess())
            deliver(json::parse(response.text()).value_or(QJsonValue()), call);
        else
            call.onError(isWebAddress ? CONNECTION_ERROR : SECURITY_ERROR);
    };
    // The lifetime of onComplete guards onError as well, hence the rule that both belong to the
    // same owner.
    runtime().http().send(request, {call.onComplete.lifetime(), onAnswer});
}

} // namespace gearwick
