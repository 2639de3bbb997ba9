#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace gearwick {

/// The contents of a ".gwk" file: "GWK", the version 1 and an entry count, then for each entry a name that ends in a
/// zero byte, a length and that many bytes. Numbers are unsigned, 32 bits wide and little-endian.
struct PackedFile {
    struct Entry {
        /// Says the frame and its offset, and is the name that `data` is scrambled with.
        QString name;
        QByteArray data;
    };

    /// Takes any bytes; no count or length in them is trusted.
    static PackedFile parse(const QByteArray& bytes);

    /// The entries that are there in full.
    std::vector<Entry> entries;
    /// False when the bytes are no such file, or end too early.
    bool isComplete = false;
};

} // namespace gearwick
