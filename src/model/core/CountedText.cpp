/*
 * Converts between a text and its length-prefixed UTF-8 bytes, refusing what does not fit or is
 * cut short.
 */
#include "model/core/CountedText.h"

#include <QtEndian>

#include <limits>

namespace gearwick {
namespace {

using Count = quint16;
constexpr qsizetype COUNT_BYTES = sizeof(Count);

} // namespace

std::optional<QByteArray> toCountedText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > std::numeric_limits<Count>::max())
        return std::nullopt;
    QByteArray bytes(COUNT_BYTES, 0);
    // The count is of bytes, not characters: "é" becomes 00 02 C3 A9.
    qToBigEndian(static_cast<Count>(utf8.size()), bytes.data());
    return bytes + utf8;
}

std::optional<QString> fromCountedText(const QByteArray& bytes) {
    if (bytes.size() < COUNT_BYTES)
        return std::nullopt;
    const qsizetype count = qFromBigEndian<Count>(bytes.constData());
    // Bytes beyond the counted ones are allowed and ignored.
    if (bytes.size() < COUNT_BYTES + count)
        return std::nullopt;
    return QString::fromUtf8(bytes.mid(COUNT_BYTES, count));
}

} // namespace gearwick
