#pragma once

namespace gearwick {

/// How a request uses the response cache. Under both caching policies every good answer is stored.
enum class HttpCachePolicy {
    NONE,
    /// The cache answers a GET that failed.
    INTERNET_FIRST,
    /// The cache answers a GET without a request.
    CACHE_FIRST,
};

} // namespace gearwick
