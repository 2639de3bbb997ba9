#include "platform/controls/Fonts.h"

#include "platform/runtime/PerRun.h"

#include <QFontDatabase>
#include <QRawFont>

#include <map>
#include <optional>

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

/// Qt keeps an application font until the process ends, so this record of them outlasts a run as well.
const std::optional<Face>& faceOf(const QString& file) {
    static std::map<QString, std::optional<Face>> faces;
    const auto known = faces.find(file);
    return (known != faces.end() ? known : faces.emplace(file, readFace(file)).first)->second;
}

std::map<QString, Face>& registeredFaces() {
    static PerRun<std::map<QString, Face>> faces;
    return *faces;
}

} // namespace

bool registerFont(const QString& name, const QStringList& files) {
    for (const QString& file : files)
        faceOf(file);
    if (files.isEmpty() || !faceOf(files.first()))
        return false;
    registeredFaces()[name] = *faceOf(files.first());
    return true;
}

QFont fontNamed(const QString& name) {
    QFont font;
    if (const auto face = registeredFaces().find(name); face != registeredFaces().end()) {
        QStringList families{face->second.family};
        for (const auto& [otherName, other] : registeredFaces())
            families << other.family;
        families.removeDuplicates();
        font.setFamilies(families);
        font.setWeight(face->second.weight);
    } else if (!name.isEmpty()) {
        font.setFamily(name);
    }
    // Text is laid out once and drawn at any scale, onto a transparent texture.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    return font;
}

} // namespace gearwick
