/*
 * Times how fast this machine fetches files with curl and decodes pictures on its cores, as
 * baselines for the benchmarks. Both functions split the work, run the shares side by side and
 * return the wall time until the last share has ended.
 */
#include "benchmarks/MachineLimit.h"

#include "benchmarks/Benchmark.h"
#include "model/core/images/BitmapDataUtil.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <QFile>
#include <QProcess>
#include <QUrl>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace gearwick::benchmark {

double fetchInParallel(const QStringList& urls, const std::function<QString(int index, const QString& url)>& fileFor,
                       const QString& folder) {
    // The URLs are dealt out in turn: with six processes, the one at index 7 goes to list 7 % 6 =
    // 1.
    std::vector<QString> lists(CURL_PROCESSES);
    for (int index = 0; index < urls.size(); ++index)
        lists[index % CURL_PROCESSES] +=
            QString("url = \"%1\"\noutput = \"%2\"\n").arg(QUrl(urls[index]).toEncoded(), fileFor(index, urls[index]));
    std::vector<QString> configurations;
    for (std::size_t index = 0; index < lists.size(); ++index) {
        // Closed at the end of each pass, which writes out its buffer before curl reads it. This
        // happens before the clock starts.
        QFile file(QString("%1/curl-%2.config").arg(folder).arg(index));
        if (!file.open(QIODevice::WriteOnly) || file.write(lists[index].toUtf8()) < 0)
            throw std::runtime_error("the lists for curl cannot be written");
        configurations.push_back(file.fileName());
    }
    std::vector<std::unique_ptr<QProcess>> processes;
    const double milliseconds = millisecondsOf([&] {
        // All processes start before the first wait, so that they run at the same time.
        for (const QString& configuration : configurations) {
            auto& curl = processes.emplace_back(std::make_unique<QProcess>());
            curl->start("curl",
                        {"--parallel", "--no-progress-meter", "--create-dirs", "--fail", "--config", configuration});
        }
        for (const auto& curl : processes) {
            if (!curl->waitForFinished(-1) || curl->exitCode() != 0)
                throw std::runtime_error("curl failed");
        }
    });
    return milliseconds;
}

double decodeOnAllCores(const std::vector<PictureFile>& pictures) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        // next++ gives each index to one thread only, so a thread that gets small pictures simply
        // takes more of them.
        for (std::size_t index = next++; index < pictures.size(); index = next++) {
            const PictureFile& picture = pictures[index];
            QFile file(picture.file);
            if (!file.open(QIODevice::ReadOnly)) {
                // A flag and no exception, because an exception that leaves a thread's function
                // ends the program.
                failed = true;
                continue;
            }
            QByteArray bytes = file.readAll();
            if (picture.scrambled)
                BitmapDataUtil::descrambler(picture.url, picture.entryName)(bytes);
            failed = failed || decodePicture(bytes).isNull();
        }
    };
    const double milliseconds = millisecondsOf([&] {
        // The threads join when this vector goes out of scope, still inside the timed function, so
        // the time covers the slowest of them.
        std::vector<std::jthread> threads;
        // hardware_concurrency() may return 0 where the number is unknown; one thread then does
        // the work.
        for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core)
            threads.emplace_back(work);
    });
    if (failed)
        throw std::runtime_error("a picture file cannot be read or decoded");
    return milliseconds;
}

} // namespace gearwick::benchmark
