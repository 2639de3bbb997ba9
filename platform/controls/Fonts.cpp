#include "platform/controls/Fonts.h"

#include "platform/runtime/PerRun.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRawFont>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

namespace gearwick {

namespace {

struct Face {
    QString family;
    QFont::Weight weight = QFont::Normal;
};

std::optional<Face> readFace(const QString& file) {
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (families.isEmpty())
        return std::nullopt;
    constexpr double ANY_SIZE = 12;
    // A raw font knows its style's name, but calls every weight below bold normal.
    const int weight = QFontDatabase::weight(families.first(), QRawFont(file, ANY_SIZE).styleName());
    return Face{families.first(), weight > 0 ? static_cast<QFont::Weight>(weight) : QFont::Normal};
}

/// Qt keeps an application font until the process ends, so this record of them outlasts a run as well. Faces may be
/// read on another thread than the application's.
std::optional<Face> faceOf(const QString& file) {
    static std::mutex reading;
    static std::map<QString, std::optional<Face>> faces;
    const std::scoped_lock lock(reading);
    const auto known = faces.find(file);
    return (known != faces.end() ? known : faces.emplace(file, readFace(file)).first)->second;
}

/// The face that a name stands for, once its files have been read.
using FaceOfName = std::shared_future<std::optional<Face>>;

std::map<QString, FaceOfName>& registeredFaces() {
    static PerRun<std::map<QString, FaceOfName>> faces;
    return *faces;
}

/// A read still under way when the application goes would go on using Qt's fonts after them.
void waitForReads() {
    for (const auto& [name, face] : registeredFaces())
        face.wait();
}

std::optional<Face> readFaces(const QStringList& files) {
    for (const QString& file : files)
        faceOf(file);
    return files.isEmpty() ? std::nullopt : faceOf(files.first());
}

FaceOfName readNow(const QStringList& files) {
    std::promise<std::optional<Face>> read;
    read.set_value(readFaces(files));
    return read.get_future().share();
}

} // namespace

bool registerFont(const QString& name, const QStringList& files) {
    const FaceOfName face = readNow(files);
    if (!face.get())
        return false;
    registeredFaces()[name] = face;
    return true;
}

void registerFontInBackground(const QString& name, const QStringList& files) {
    static const bool waitsAtTheEnd = (qAddPostRoutine(waitForReads), true);
    Q_UNUSED(waitsAtTheEnd);
    try {
        registeredFaces()[name] = std::async(std::launch::async, readFaces, files).share();
    } catch (const std::system_error&) {
        // Without a thread to spare, the faces are read at once.
        registeredFaces()[name] = readNow(files);
    }
}

QFont fontNamed(const QString& name) {
    QFont font;
    const auto& faces = registeredFaces();
    if (const auto face = faces.find(name); face != faces.end() && face->second.get()) {
        QStringList families{face->second.get()->family};
        for (const auto& [otherName, other] : faces) {
            if (other.get())
                families << other.get()->family;
        }
        families.removeDuplicates();
        font.setFamilies(families);
        font.setWeight(face->second.get()->weight);
    } else if (!name.isEmpty()) {
        font.setFamily(name);
    }
    // Text is laid out once and drawn at any scale, onto a transparent texture.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    return font;
}

} // namespace gearwick
