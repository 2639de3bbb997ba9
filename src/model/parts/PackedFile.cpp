/*
 * Splits the bytes of a pack into named entries, stopping at the first one that is cut short.
 * `PackedFile::parse` checks the tag, reads the count and calls `readEntry` in a loop; all of them
 * draw on one `FieldReader`, whose `m_rest` shrinks with every field taken. The order of the reads
 * is therefore the file format itself.
 */
#include "model/parts/PackedFile.h"

#include <QtEndian>

#include <optional>

namespace gearwick {

namespace {

constexpr QByteArrayView TAG_AND_VERSION{"GWK\x01"};

/// Takes fields off the front of the bytes. A field that is not there in full gives nothing.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes) : m_rest(bytes) {}

    std::optional<QByteArrayView> bytes(qint64 count) {
        // The count is 64 bits wide, so any 32-bit length fits without turning negative. On
        // failure `m_rest` stays unchanged.
        if (count > m_rest.size())
            return std::nullopt;
        const QByteArrayView field = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return field;
    }

    std::optional<quint32> number() {
        const auto field = bytes(sizeof(quint32));
        return field ? std::optional(qFromLittleEndian<quint32>(field->data())) : std::nullopt;
    }

    /// Of a name, only the characters from the blank to "z" count.
    std::optional<QString> name() {
        const qsizetype terminator = m_rest.indexOf('\0');
        if (terminator < 0)
            return std::nullopt;
        // Takes the terminator along so that the next field starts behind it; the filter below
        // drops it, as zero is less than a blank.
        const QByteArrayView field = *bytes(terminator + 1);
        QString text;
        for (const char character : field) {
            if (character >= ' ' && character <= 'z')
                text += QLatin1Char(character);
        }
        return text;
    }

private:
    QByteArrayView m_rest;
};

std::optional<PackedFile::Entry> readEntry(FieldReader& reader) {
    const auto name = reader.name();
    const auto length = name ? reader.number() : std::nullopt;
    const auto data = length ? reader.bytes(*length) : std::nullopt;
    if (!data)
        return std::nullopt;
    // Copies the data, so the entry does not depend on the input buffer.
    return PackedFile::Entry{*name, data->toByteArray()};
}

} // namespace

PackedFile PackedFile::parse(const QByteArray& bytes) {
    PackedFile file;
    if (!bytes.startsWith(TAG_AND_VERSION))
        return file;
    FieldReader reader(QByteArrayView(bytes).sliced(TAG_AND_VERSION.size()));
    const auto count = reader.number();
    if (!count)
        return file;

    // The count only limits the loop and reserves no memory: a count of a million over two whole
    // entries yields those two, with `isComplete` false. A count of 0 is a complete, empty pack.
    while (file.entries.size() < *count) {
        auto entry = readEntry(reader);
        if (!entry)
            return file;
        file.entries.push_back(std::move(*entry));
    }
    file.isComplete = true;
    return file;
}

} // namespace gearwick
