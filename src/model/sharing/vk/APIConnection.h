#pragma once

#include "model/sharing/vk/DataProvider.h"

namespace gearwick {

/// A client of the VK API. It shows nothing and retries nothing, and any number of calls may be under way.
class APIConnection {
public:
    explicit APIConnection(DataProvider::Options options) : m_provider(std::move(options)) {}

    /// Calls a method such as "wall.post". The answer comes later, through exactly one of the handlers.
    void api(const QString& method, const FormFields& params, const DataProvider::Handler& onComplete,
             const DataProvider::Handler& onError) const {
        m_provider.request(method, {params, onComplete, onError});
    }

private:
    DataProvider m_provider;
};

} // namespace gearwick
