/*
 * Finds a handler by comparing paths segment by segment. Patterns are split once, when a route is
 * added, and each request's path is split the same way, so the empty segment before a leading
 * slash is on both sides. Routes are tried in the order they were added.
 */
#include "standin/service/Router.h"

namespace standin {

namespace {

QStringList segmentsOf(const QString& path) {
    return (path.endsWith('/') ? path.chopped(1) : path).split('/');
}

/// The argument, when the path fits the pattern.
std::optional<QString> match(const QStringList& pattern, const QStringList& path) {
    // Stays a null string when the pattern has no star; with several "*", the last one wins.
    QString argument;
    for (qsizetype i = 0; i < pattern.size() && i < path.size(); ++i) {
        if (pattern[i] == u"**")
            return path.sliced(i).join('/');
        if (pattern[i] == u"*")
            argument = path[i];
        else if (pattern[i] != path[i])
            return std::nullopt;
    }
    // The loop stops at the shorter list, so without this check "/a" would fit the pattern "/a/b".
    return pattern.size() == path.size() ? std::optional(argument) : std::nullopt;
}

} // namespace

void Router::add(const QString& method, const QString& pattern, Handler handler) {
    m_routes.push_back({method, segmentsOf(pattern), std::move(handler)});
}

void Router::add(const QString& method, const QString& pattern, std::function<Response(const Request&)> handler) {
    add(method, pattern,
        [handler = std::move(handler)](const Request& request, const QString&) { return handler(request); });
}

std::optional<Response> Router::dispatch(const Request& request) const {
    const QStringList path = segmentsOf(request.path);
    const QString method = request.method == u"HEAD" ? "GET" : request.method;
    bool isKnownPath = false;
    for (const Route& route : m_routes) {
        const std::optional<QString> argument = match(route.segments, path);
        if (argument && route.method == method)
            return route.handler(request, *argument);
        isKnownPath |= argument.has_value();
    }
    // Decided only after the loop, since a later route may have the same path with the right
    // method.
    if (isKnownPath)
        return Response::error(Status::MethodNotAllowed, "badRequest");
    return std::nullopt;
}

} // namespace standin
