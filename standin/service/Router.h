#pragma once

#include "standin/service/Http.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace standin {

/// Finds the handler of a request: the first whose method and pattern fit.
class Router {
public:
    /// `argument` is what the pattern's "*" (one segment) or "**" (the rest of the path) stood for.
    using Handler = std::function<Response(const Request&, const QString& argument)>;

    void add(const QString& method, const QString& pattern, Handler handler);
    /// For patterns without an argument.
    void add(const QString& method, const QString& pattern, std::function<Response(const Request&)> handler);

    /// None when no pattern fits the path. A trailing slash makes no difference.
    std::optional<Response> dispatch(const Request& request) const;

private:
    struct Route {
        QString method;
        QStringList segments;
        Handler handler;
    };

    std::vector<Route> m_routes;
};

} // namespace standin
