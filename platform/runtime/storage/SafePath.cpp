#include "platform/runtime/storage/SafePath.h"

#include <QCryptographicHash>
#include <QStringList>

namespace gearwick {

namespace {

constexpr qsizetype MAX_NAME_BYTES = 255;
/// Even at three bytes each, this many characters leave room for the digest.
constexpr qsizetype KEPT_OF_LONG_NAME = 60;
constexpr auto NAME_FOR_EMPTY_PIECE = "%empty";

QString shortened(const QString& name) {
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    QString start = name.left(KEPT_OF_LONG_NAME);
    if (start.back().isHighSurrogate())
        start.chop(1);
    return start + '~' + QString::fromLatin1(digest);
}

QString harmless(QString name) {
    // An encoder may drop half a surrogate pair, and so make ".." of a name that was not.
    if (!name.isValidUtf16())
        name = QString::fromStdU32String(name.toStdU32String());
    if (name == "." || name == "..")
        return name.replace('.', "%2E");
    name.replace('\\', "%5C").replace(QChar(QChar::Null), "%00");
    return name.toUtf8().size() > MAX_NAME_BYTES ? shortened(name) : name;
}

} // namespace

QString pathBelow(const QString& folder, std::initializer_list<QString> pieces) {
    QString path = folder;
    if (path.endsWith('/'))
        path.chop(1);
    for (const QString& piece : pieces) {
        QStringList names = piece.split('/', Qt::SkipEmptyParts);
        if (names.isEmpty())
            names.append(NAME_FOR_EMPTY_PIECE);
        for (const QString& name : names)
            path += '/' + harmless(name);
    }
    return path;
}

} // namespace gearwick
