#include "standin/content/LayerFiles.h"

#include "standin/content/SharedKeys.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <map>

namespace standin {

namespace {

/// A packed file carries every tenth frame, so an app that keeps every second or fifth fetches no others.
constexpr int PACK_STRIDE = 10;
constexpr char PACK_HEAD[] = "GWK\x01";
constexpr qsizetype KEY_SIZE = 32;

/// The app reads the frame and the offset from what follows the first "00".
QString frameName(const Frame& frame) {
    return QString::asprintf("frame00%03d_%d_%d.png", frame.index, frame.offset.x(), frame.offset.y());
}

LayerFile singleFile(const Frame& frame) {
    const QString name = frameName(frame);
    return {name, scrambled(frame.png, name)};
}

QByteArray littleEndian(qsizetype number) {
    QByteArray bytes(sizeof(quint32), 0);
    qToLittleEndian(static_cast<quint32>(number), bytes.data());
    return bytes;
}

LayerFile packedFile(const std::map<int, const Frame*>& frames) {
    QStringList indices;
    QByteArray bytes = PACK_HEAD + littleEndian(std::ssize(frames));
    for (const auto& [index, frame] : frames) {
        const LayerFile entry = singleFile(*frame);
        indices.append(QString::number(index));
        bytes += entry.name.toLatin1() + '\0' + littleEndian(entry.bytes.size()) + entry.bytes;
    }
    return {indices.join('_') + ".gwk", bytes};
}

} // namespace

QByteArray scrambled(QByteArray bytes, const QString& name) {
    static const QByteArray prefix = sharedKey("SCRAMBLE_PREFIX").toUtf8();
    static const QByteArray suffix = sharedKey("SCRAMBLE_SUFFIX").toUtf8();
    static const QByteArray head = QByteArray::fromHex(sharedKey("SCRAMBLE_KEY_HEAD").toLatin1());
    static const QByteArray maskBytes = QByteArray::fromHex(sharedKey("SCRAMBLE_MASK").toLatin1());

    const QByteArray keyBytes =
        head + QCryptographicHash::hash(prefix + name.toUtf8() + suffix, QCryptographicHash::Md5);
    if (keyBytes.size() != KEY_SIZE || maskBytes.size() != KEY_SIZE)
        throw std::runtime_error("the scramble settings have the wrong length");
    const char* key = keyBytes.data();
    const char* mask = maskBytes.data();
    char* data = bytes.data();
    for (qsizetype i = 0, size = bytes.size(); i < size; ++i)
        data[i] = static_cast<char>(data[i] ^ key[i % KEY_SIZE] ^ mask[i % KEY_SIZE]);
    return bytes;
}

std::vector<LayerFile> layerFiles(const std::vector<Frame>& frames, Packing packing) {
    std::vector<LayerFile> files;
    if (packing == Packing::Single) {
        for (const Frame& frame : frames)
            files.push_back(singleFile(frame));
        return files;
    }
    std::map<int, std::map<int, const Frame*>> packs;
    for (const Frame& frame : frames)
        packs[frame.index % PACK_STRIDE][frame.index] = &frame;
    for (const auto& [remainder, pack] : packs)
        files.push_back(packedFile(pack));
    return files;
}

} // namespace standin
