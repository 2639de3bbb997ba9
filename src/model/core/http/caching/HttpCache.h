#pragma once

#include <QString>

#include <optional>

namespace gearwick {

/// Keeps the text of the service's answers by URL. Every call does its work before it returns.
class HttpCache {
public:
    virtual ~HttpCache() = default;

    [[nodiscard]] virtual bool contains(const QString& url) const = 0;
    /// Nothing when the URL is not held or its answer cannot be read.
    [[nodiscard]] virtual std::optional<QString> load(const QString& url) const = 0;
    /// Replaces an earlier answer, which stays when the new one cannot be written.
    virtual void store(const QString& url, const QString& data) = 0;
    /// A chance to drop what belongs to a user who has signed out.
    virtual void clean() = 0;
};

} // namespace gearwick
