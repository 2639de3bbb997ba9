#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace gearwick::benchmark {

/// How several curl processes, each with many transfers at once, share the fetching of `urls`.
inline constexpr int CURL_PROCESSES = 6;

/// Milliseconds that CURL_PROCESSES curl processes take to fetch `urls` into `folder`, each URL to the file that
/// `fileFor` names.
double fetchInParallel(const QStringList& urls, const std::function<QString(int index, const QString& url)>& fileFor,
                       const QString& folder);

/// One picture file on the disk as a cache holds it.
struct PictureFile {
    QString file;
    QString url;
    QString entryName;
    bool scrambled = false;
};

/// Milliseconds that every core takes to read, descramble and decode `pictures`, with the application's decoder.
double decodeOnAllCores(const std::vector<PictureFile>& pictures);

} // namespace gearwick::benchmark
