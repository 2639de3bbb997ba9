/*
 * Turns the argument list into a HostOptions in one pass: the parser splits it, a small function
 * per option checks and converts its value, and parseCommandLine gathers the results. Whatever is
 * wrong ends in refuse(), whose exception leaves parseCommandLine, so a caller gets either
 * complete options or one message. A request for help returns early with nothing but the help
 * text. Folders are made last, after the other values have been accepted.
 */
#include "hosts/desktop/CommandLine.h"

#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

#include <stdexcept>

namespace gearwick {

namespace {

constexpr int MIN_SCREEN_SIDE = 100;
constexpr int MAX_SCREEN_SIDE = 8192;

[[noreturn]] void refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// The names given here are the same strings that the functions below pass to isSet() and value(),
// so a renamed option has to change in both places.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("Gearwick: restyle a car. The mouse is a finger, the wheel pinches, and Escape is "
                                     "the back key.");
    // An entry with a third string takes a value, and parse() fails when that value is missing;
    // "help" has none and is a plain switch.
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"screen", "The screen in pixels. Default: 1334x750.", "WxH"},
        {"platform", "The kind of device. Default: android.", "ios|android"},
        {"locale", "The device's locale, such as en-US. Default: this machine's.", "CODE"},
        {"memory", "The device's total memory. Default: this machine's.", "MB"},
        {"data-dir", "Keep everything in DIR/cache, DIR/storage and DIR/gallery. Default: the XDG folders.", "DIR"},
        {"settings", "A JSON object whose members replace the build's settings.", "FILE"},
        {"camera", "A picture that stands for the camera's view.", "FILE"},
        {"pick", "A picture that stands for the user's pick in the gallery.", "FILE"},
    });
    parser.addPositionalArgument("URL", "Handed to the instance that runs on the same data folder, or to this one.",
                                 "[URL]");
}

// Text that does not match leaves both captures empty, and toInt() makes 0 of an empty or
// overflowing number, so the range check also refuses malformed input. "1334x750" passes with 750
// as the smaller side; "50x750" fails because 50 is below 100.
QSize screenFrom(const QString& text) {
    const auto match = QRegularExpression(R"(\A(\d+)x(\d+)\z)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < MIN_SCREEN_SIDE ||
        std::max(size.width(), size.height()) > MAX_SCREEN_SIDE)
        refuse(QString("--screen takes WxH, each from %1 to %2, not \"%3\"")
                   .arg(MIN_SCREEN_SIDE)
                   .arg(MAX_SCREEN_SIDE)
                   .arg(text));
    return size;
}

Platform platformFrom(const QString& text) {
    if (text != "ios" && text != "android")
        refuse(QString("--platform takes ios or android, not \"%1\"").arg(text));
    return text == "ios" ? Platform::Ios : Platform::Android;
}

// Takes both separators but returns only hyphens, so "en_US" and "en-US" give the same locale.
QString localeFrom(QString text) {
    if (!QRegularExpression(R"(\A[A-Za-z]+([-_][A-Za-z0-9]+)*\z)").match(text).hasMatch())
        refuse(QString("--locale takes a code such as en-US, not \"%1\"").arg(text));
    return text.replace('_', '-');
}

// toInt() yields 0 for text that is no number or does not fit an int, so the one comparison
// refuses those together with zero and negative sizes.
int megabytesFrom(const QString& text) {
    const int megabytes = text.toInt();
    if (megabytes <= 0)
        refuse(QString("--memory takes a number of megabytes, not \"%1\"").arg(text));
    return megabytes;
}

DeviceFacts thisMachine() {
    DeviceFacts device;
    // The C locale stands for no real language, so the default in DeviceFacts is kept then.
    // Otherwise Qt's "en_US" becomes "en-US", the same form that localeFrom returns.
    if (const QLocale locale = QLocale::system(); locale.language() != QLocale::C)
        device.locale = locale.name().replace('_', '-');
    // Multiplied in 64 bits, because the byte count overflows an int, and only then shifted down
    // to megabytes: 4194304 pages of 4096 bytes are 17179869184 bytes, which gives 16384.
    device.totalMemoryMegabytes = static_cast<int>(qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
    return device;
}

// Starts from this machine's facts and overwrites just what was given. Screen size and platform
// are not read from the machine, so without their options they keep the defaults of DeviceFacts,
// which the help text has to match.
DeviceFacts deviceFrom(const QCommandLineParser& parser) {
    DeviceFacts device = thisMachine();
    if (parser.isSet("screen"))
        device.screenSize = screenFrom(parser.value("screen"));
    if (parser.isSet("platform"))
        device.platform = platformFrom(parser.value("platform"));
    if (parser.isSet("locale"))
        device.locale = localeFrom(parser.value("locale"));
    if (parser.isSet("memory"))
        device.totalMemoryMegabytes = megabytesFrom(parser.value("memory"));
    return device;
}

/// By its canonical path: stores and the keychain remember paths, whichever way the folder was spelled.
QString madeFolder(const QString& path) {
    if (!FileSystem::makeFolders(path) || !QFileInfo(path).isWritable())
        refuse(QString("cannot write to the folder \"%1\"").arg(path));
    // Must come after the folder is made: canonicalFilePath() returns an empty string for a path
    // that does not exist.
    return QFileInfo(path).canonicalFilePath();
}

// Only the cache and storage folders are created and checked for writing; the gallery folder is
// passed on as a path that may not exist yet.
void chooseFolders(const QCommandLineParser& parser, HostOptions& options) {
    Folders& folders = options.runtime.folders;
    if (!parser.isSet("data-dir")) {
        folders.cache =
            madeFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/gearwick");
        folders.storage =
            madeFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/gearwick");
        options.galleryFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        return;
    }
    if (parser.value("data-dir").isEmpty())
        refuse("--data-dir takes a folder");
    // The root is made first, so that the gallery path built from its canonical form is free of
    // links and relative parts up to that point.
    const QString root = madeFolder(parser.value("data-dir"));
    folders.cache = madeFolder(root + "/cache");
    folders.storage = madeFolder(root + "/storage");
    options.galleryFolder = root + "/gallery";
}

// The option's name comes without dashes and serves both the lookup and the message. An empty file
// is accepted here; judging the content is left to the caller.
QByteArray contentOf(const QCommandLineParser& parser, const QString& option) {
    const QString path = parser.value(option);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        refuse(QString("cannot read the --%1 file \"%2\"").arg(option, path));
    return file.readAll();
}

QJsonObject settingsFrom(const QCommandLineParser& parser) {
    const QJsonDocument document = QJsonDocument::fromJson(contentOf(parser, "settings"));
    // Broken JSON gives a null document, which is no object either, so syntax errors and a
    // top-level array are refused alike.
    if (!document.isObject())
        refuse(QString("the --settings file \"%1\" holds no JSON object").arg(parser.value("settings")));
    return document.object();
}

QImage cameraViewFrom(const QCommandLineParser& parser) {
    QImage view = decodePicture(contentOf(parser, "camera"), Orientation::Upright);
    // A null image must not get through, since in HostOptions it means the real camera.
    if (view.isNull())
        refuse(QString("the --camera file \"%1\" is no PNG, JPEG or GIF picture").arg(parser.value("camera")));
    return view;
}

/// It need not be a picture: a user can pick a broken file too.
QString pickedFileFrom(const QCommandLineParser& parser) {
    // Called only for its check that the file can be read; the bytes are dropped.
    contentOf(parser, "pick");
    return QFileInfo(parser.value("pick")).absoluteFilePath();
}

QStringList invokeArgumentsFrom(const QCommandLineParser& parser) {
    // The messages do not quote the argument, which may hold a token.
    QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1)
        refuse("only one URL can be given");
    // A colon is all that is asked of a URL here. It catches a mistyped option or a stray word.
    if (!arguments.isEmpty() && !arguments.first().contains(':'))
        refuse("the argument is neither an option nor a URL; see --help");
    return arguments;
}

} // namespace

HostOptions parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    // parse() only reports errors, whereas process() would print them and exit the program itself.
    if (!parser.parse(arguments))
        refuse(parser.errorText() + " See --help.");
    // Comes before any value is checked, so "--help --memory x" still shows the help.
    if (parser.isSet("help"))
        return {.helpText = parser.helpText()};

    HostOptions options;
    options.runtime.device = deviceFrom(parser);
    options.invokeArguments = invokeArgumentsFrom(parser);
    if (parser.isSet("settings"))
        options.settings = settingsFrom(parser);
    if (parser.isSet("camera"))
        options.cameraView = cameraViewFrom(parser);
    if (parser.isSet("pick"))
        options.pickedFile = pickedFileFrom(parser);
    // Last because it writes to the disk: an option refused above leaves no new folders behind.
    chooseFolders(parser, options);
    return options;
}

} // namespace gearwick
