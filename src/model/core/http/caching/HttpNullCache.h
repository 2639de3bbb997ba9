#pragma once

#include "model/core/http/caching/HttpCache.h"

namespace gearwick {

/// The cache that holds nothing.
class HttpNullCache final : public HttpCache {
public:
    [[nodiscard]] bool contains(const QString&) const override { return false; }
    [[nodiscard]] std::optional<QString> load(const QString&) const override { return std::nullopt; }
    void store(const QString&, const QString&) override {}
    void clean() override {}
};

} // namespace gearwick
