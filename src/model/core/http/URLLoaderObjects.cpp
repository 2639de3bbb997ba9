#include "model/core/http/URLLoaderObjects.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/http/HttpLoader.h"

#include <algorithm>

namespace gearwick {

URLLoaderObjects& URLLoaderObjects::getInstance() {
    static PerRun<URLLoaderObjects> instance{URLLoaderObjects()};
    return *instance;
}

std::shared_ptr<HttpLoader> URLLoaderObjects::takeLoader() {
    const auto entry = std::ranges::find(m_entries, true, &URLLoaderObject::free);
    if (entry == m_entries.end())
        return m_entries.emplace_back(URLLoaderObject{.loader = std::make_shared<HttpLoader>()}).loader;
    entry->free = false;
    return entry->loader;
}

void URLLoaderObjects::releaseLoader(const std::shared_ptr<HttpLoader>& loader) {
    const auto entry = std::ranges::find(m_entries, loader, &URLLoaderObject::loader);
    if (entry == m_entries.end())
        return;
    entry->loader->close();
    entry->free = true;
}

} // namespace gearwick
