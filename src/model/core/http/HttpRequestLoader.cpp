#include "model/core/http/HttpRequestLoader.h"

#include "model/languages/Language.h"

namespace gearwick {
namespace {

constexpr auto ALERT_TEXTS = "mob_alertsAndOverlays";

QString textOf(const HttpResponse& response) {
    if (response.isTransportFailure())
        return HttpRequestLoader::transportFailureText();
    if (!response.isSuccess() && response.body.isEmpty())
        return Language::current().translate(ALERT_TEXTS, "requestFailed") + QString::number(response.status);
    return response.text();
}

} // namespace

QString HttpRequestLoader::transportFailureText() {
    return Language::hasCurrent() ? Language::current().translate(ALERT_TEXTS, "tryAgainLater") : "Error";
}

void HttpRequestLoader::start(ServiceRequest request, Callback<void(const Outcome&)> handler) {
    m_request = std::move(request);
    Lifetime owner = handler.lifetime();
    m_loader.load(m_request.message,
                  {std::move(owner), [handler = std::move(handler)](const HttpResponse& response) {
                       handler({response.isSuccess(), textOf(response), response.status, response.headers});
                   }});
}

} // namespace gearwick
