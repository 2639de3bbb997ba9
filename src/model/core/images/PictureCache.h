#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The layout of the picture cache on disk. The names in it come from the service, so every path that is read, written
/// or deleted there is made by these functions. They give absolute paths, marked as not to be backed up, or nothing
/// for names that would lead anywhere else.
namespace gearwick::PictureCache {

/// The cache's folder, relative to the cache directory.
inline constexpr QLatin1StringView ROOT{"Cars/"};

/// The file at `relativePath`, which starts with `ROOT`.
std::optional<QString> file(const QString& relativePath);

/// The file of a picture below `base`, which stands for the folder `cacheFolder`. A URL from elsewhere is taken whole
/// as a path inside that folder.
std::optional<QString> fileForUrl(const QString& url, const QString& base, const QString& cacheFolder = ROOT);

/// The file of a picture on the image CDN, below its "cars" base or that base's "cars2" sibling.
std::optional<QString> fileForCarPicture(const QString& url);

/// A car's folder (`Car::path`), or the one that `names` lead to inside it: slot, part, material. No name may be empty
/// or ".", so the result is never the parent of the folder that was meant, and is safe to delete.
std::optional<QString> folder(const QString& carPath, const QStringList& names = {});

/// Whether an absolute path lies inside the cache.
bool contains(const QString& path);

/// The text after a URL's last "/".
QString fileNameOf(const QString& url);

/// `url`, which lies below the CDN's "cars" base, moved to the "cars2" sibling.
QString onSecondCarsBase(const QString& url);

} // namespace gearwick::PictureCache
