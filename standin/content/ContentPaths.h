#pragma once

#include <QString>

/// Where the catalogue's documents lie in a `ContentStore`. Pictures lie at the paths of their URLs.
namespace standin::paths {

/// Stands for the service's host and port in stored documents, so that one copy serves on any port.
inline constexpr char HOST[] = "{host}";

inline constexpr char BRANDS[] = "api/brands.json";
inline constexpr char FEATURED_CARS[] = "api/featured.json";
inline constexpr char WHEEL_BRANDS[] = "api/wheel-brands.json";
inline constexpr char BACKGROUNDS[] = "api/backgrounds.json";

inline QString carDescription(const QString& carId) {
    return "api/cars/" + carId + "/description.json";
}

inline QString carComponents(const QString& carId) {
    return "api/cars/" + carId + "/components.json";
}

inline QString protocolRelativeUrl(const QString& path) {
    return QString("//") + HOST + '/' + path;
}

inline QString url(const QString& path) {
    return "http:" + protocolRelativeUrl(path);
}

} // namespace standin::paths
