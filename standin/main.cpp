#include "standin/content/ContentStore.h"
#include "standin/service/HttpServer.h"
#include "standin/service/PreparedContent.h"
#include "standin/service/Service.h"
#include "standin/service/TinyCatalogue.h"
#include "standin/studio/Studio.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLockFile>

#include <semaphore.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace standin {

namespace {

constexpr char DEFAULT_PORT[] = "8471";
constexpr int PROGRESS_STEP_PERCENT = 5;

struct Arguments {
    QString dataDir;
    int port = 0;
    bool isTiny = false;
    QString stallPattern;
    HostilePictures hostilePictures = HostilePictures::None;
    PictureDamage brokenPictures = PictureDamage::None;
};

std::atomic<bool> isServing;
sem_t stopRequested;

/// Until the service is up there is nothing to save: a half-made catalogue is never used, and the next run removes it.
void handleStopSignal(int) {
    if (!isServing)
        std::_Exit(EXIT_SUCCESS);
    sem_post(&stopRequested);
}

Arguments parseArguments(const QCoreApplication& application) {
    const QCommandLineOption dataDir("data-dir", "Keeps the catalogue, the accounts and settings.json in DIR.", "DIR");
    const QCommandLineOption port("port", "Listens on this loopback port (default 8471); 0 takes a free one.", "N",
                                  DEFAULT_PORT);
    const QCommandLineOption content("content", "Serves the rendered cars (showroom, the default) or flat ones (tiny).",
                                     "KIND", "showroom");
    const QCommandLineOption stall("stall",
                                   "Development aid: answers requests whose line (\"GET /path?query\") matches the "
                                   "regular expression PATTERN with half of the body, then silence.",
                                   "PATTERN");
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the services that Gearwick talks to.");
    parser.addHelpOption();
    const QCommandLineOption oversized("oversized-pictures",
                                       "Plays a hostile image host: every picture is 8000 x 8000 pixels.");
    const QCommandLineOption hostile("hostile-pictures",
                                     "Plays a hostile image host: every picture is 8000 x 8000 pixels (oversized), "
                                     "4096 x 4096 pixels (texture-sized) or a gzip bomb (gzip-bomb).",
                                     "KIND");
    const QCommandLineOption brokenPictures(
        "break-pictures",
        "For trying the app out: cuts one layer picture in three short (cut) or answers it with a page (page).",
        "KIND");
    parser.addOptions({dataDir, port, content, stall, oversized, hostile, brokenPictures});
    parser.process(application);

    bool isPort = false;
    Arguments arguments{parser.value(dataDir), parser.value(port).toUShort(&isPort), parser.value(content) == "tiny",
                        parser.value(stall)};
    if (arguments.dataDir.isEmpty())
        throw std::runtime_error("--data-dir is required");
    if (!isPort)
        throw std::runtime_error("--port needs a number from 0 to 65535");
    if (!arguments.isTiny && parser.value(content) != "showroom")
        throw std::runtime_error("--content needs showroom or tiny");
    const std::map<QString, HostilePictures> hostileKinds{{"oversized", HostilePictures::Oversized},
                                                          {"texture-sized", HostilePictures::TextureSized},
                                                          {"gzip-bomb", HostilePictures::GzipBomb}};
    if (parser.isSet(oversized))
        arguments.hostilePictures = HostilePictures::Oversized;
    if (parser.isSet(hostile)) {
        const auto kind = hostileKinds.find(parser.value(hostile));
        if (kind == hostileKinds.end())
            throw std::runtime_error("--hostile-pictures needs oversized, texture-sized or gzip-bomb");
        arguments.hostilePictures = kind->second;
    }
    if (parser.isSet(brokenPictures)) {
        const QString kind = parser.value(brokenPictures);
        if (kind != "cut" && kind != "page")
            throw std::runtime_error("--break-pictures needs cut or page");
        arguments.brokenPictures = kind == "cut" ? PictureDamage::CutShort : PictureDamage::Page;
    }
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument: " + parser.positionalArguments().first().toStdString());
    return arguments;
}

void renderWithProgress(CatalogueWriter& writer) {
    std::fputs("Rendering the sample cars; this is done once.\n", stderr);
    std::atomic<int> shown = 0;
    renderShowroom(writer, [&shown](double share) {
        const int percent = static_cast<int>(share * 100) / PROGRESS_STEP_PERCENT * PROGRESS_STEP_PERCENT;
        int earlier = shown;
        if (percent > earlier && shown.compare_exchange_strong(earlier, percent))
            std::fprintf(stderr, "%5d %%\n", percent);
    });
}

/// Returns the folder of the catalogue.
QString prepareCatalogue(const Arguments& arguments) {
    QString folder = arguments.dataDir + (arguments.isTiny ? "/tiny" : "/showroom");
    if (arguments.isTiny)
        prepareContent(folder, QString::number(tiny::VERSION), tiny::write);
    else
        prepareContent(folder, QString::number(STUDIO_VERSION), renderWithProgress);
    return folder;
}

void run(const Arguments& arguments) {
    // Declared before the server, whose threads use them until it is gone.
    std::optional<FolderStore> content;
    FolderStore files(arguments.dataDir + "/state");
    std::optional<Service> service;

    QLockFile lock(arguments.dataDir + "/lock");
    lock.setStaleLockTime(0);
    if (!QDir().mkpath(arguments.dataDir) || !lock.tryLock())
        throw std::runtime_error(
            (lock.error() == QLockFile::LockFailedError ? "another stand-in is using " : "cannot write to ") +
            arguments.dataDir.toStdString());

    // The port is taken first, so that a busy one is reported before the long render and not after it.
    HttpServer server(arguments.port);
    content.emplace(prepareCatalogue(arguments));
    service.emplace(*content, files,
                    Options{.appCommand = QCoreApplication::applicationDirPath() + "/gearwick",
                            .stallPattern = arguments.stallPattern,
                            .hostilePictures = arguments.hostilePictures,
                            .brokenPictures = arguments.brokenPictures});
    FolderStore(arguments.dataDir).put("settings.json", QJsonDocument(appSettings(server.host())).toJson());

    isServing = true;
    server.serve(std::bind_front(&Service::handle, &*service));
    std::printf("http://%s/\n", qPrintable(server.host()));
    std::fflush(stdout);
    while (sem_wait(&stopRequested) != 0) {
    }
}

} // namespace

} // namespace standin

int main(int argc, char** argv) {
    sem_init(&standin::stopRequested, 0, 0);
    for (const int stopSignal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(stopSignal, standin::handleStopSignal);

    // Drawing text needs an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        standin::run(standin::parseArguments(application));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "gearwick-standin: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
