#pragma once

#include "platform/runtime/http/HttpMessage.h"

namespace gearwick {

/// Runs one HTTP request at a time and can be used again. Closing or destroying it stops the request at once.
class HttpLoader {
public:
    HttpLoader() = default;
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;
    virtual ~HttpLoader();

    /// Closes the request under way and sends this one. `handler` is called once, never inside this call, for any
    /// status as well as for a transport failure; it may load again, or destroy the loader.
    void load(const HttpRequest& request, HttpHandler handler);
    /// No answer follows. Safe at any time.
    void close();

    [[nodiscard]] bool isLoading() const { return m_cancel && m_owner.alive(); }

private:
    Lifetime m_owner;
    Callback<void()> m_cancel;
};

} // namespace gearwick
