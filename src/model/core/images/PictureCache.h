#pragma once

#include <QString>
#include <QStringList>

/// The layout of the picture cache on disk. The names in it come from the service, so every path that is read, written
/// or deleted there is made by these functions. They give absolute paths that lie inside the cache whatever the names
/// are. Folders come marked as not to be backed up; files are marked when they are written.
namespace gearwick::PictureCache {

/// The cache's folder, relative to the cache directory.
inline constexpr QLatin1StringView ROOT{"Cars/"};

/// The file of that name in one of the cache's own folders, such as "Brands".
QString file(const QString& folderName, const QString& fileName);

/// The file of a picture below `base`, which stands for the cache itself or for one of its own folders. A URL from
/// elsewhere is taken whole as a path there.
QString fileForUrl(const QString& url, const QString& base, const QString& folderName = {});

/// The file of a picture on the image CDN, below its "cars" base or that base's "cars2" sibling.
QString fileForCarPicture(const QString& url);

/// A car's folder (`Car::path`), or the one that `names` lead to inside it: slot, part, material. Even an empty name
/// or "." leads one level down, so the result is never the parent of the folder that was meant, and is safe to delete.
QString folder(const QString& carPath, const QStringList& names = {});

/// Whether an absolute path lies inside the cache.
bool contains(const QString& path);

/// The text after a URL's last "/".
QString fileNameOf(const QString& url);

/// `url`, which lies below the CDN's "cars" base, moved to the "cars2" sibling.
QString onSecondCarsBase(const QString& url);

} // namespace gearwick::PictureCache
