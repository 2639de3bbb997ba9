/*
 * Keeps the means to cancel the current request in m_cancel, which load() fills and the answer or
 * close() empties.
 */
#include "platform/runtime/http/HttpLoader.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/http/HttpSession.h"

namespace gearwick {

HttpLoader::~HttpLoader() {
    close();
}

void HttpLoader::load(const HttpRequest& request, HttpHandler handler) {
    close();
    m_owner = handler.lifetime();
    // Capturing this is safe: the destructor cancels the request.
    m_cancel =
        runtime().http().send(request, {m_owner, [this, handler = std::move(handler)](const HttpResponse& response) {
                                            // Emptied before the handler runs: afterwards it could
                                            // wipe the cancel of a request the handler just
                                            // started, or touch a destroyed loader.
                                            m_cancel = {};
                                            handler(response);
                                        }});
}

void HttpLoader::close() {
    std::exchange(m_cancel, {})();
}

} // namespace gearwick
