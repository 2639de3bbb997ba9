/*
 * Makes recognisable pictures, scrambles and packs them, and serves them from a test server. A
 * layer or frame is scrambled under its own file name, so the name served and the name used for
 * scrambling must agree. The records handed out hold URLs on this server, to which the settings
 * also point.
 */
#include "support/ModelPictureCdn.h"

#include "model/core/Constants.h"
#include "model/parts/PartMaterialImage.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QtEndian>

namespace gearwick::test {

namespace {

QByteArray littleEndian(qsizetype number) {
    // Four bytes whatever the machine's byte order: 3 becomes 03 00 00 00.
    QByteArray bytes(sizeof(quint32), '\0');
    qToLittleEndian(static_cast<quint32>(number), bytes.data());
    return bytes;
}

} // namespace

QImage patternPicture(int seed, QSize size) {
    QImage picture(size, PICTURE_FORMAT);
    for (int y = 0; y < size.height(); ++y) {
        // Red tells the column, green the row and blue the seed. At the default size red ends at
        // 11 * 20 = 220 and green at 7 * 30 = 210; qRgb() keeps only the low 8 bits, so beyond 255
        // the values wrap.
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 20, y * 30, seed * 50));
    }
    return picture;
}

QByteArray scrambledPng(const QImage& picture, const QString& name) {
    const QString salted = constants().SCRAMBLE_PREFIX + name + constants().SCRAMBLE_SUFFIX;
    // MD5 gives 16 bytes, so the head must supply at least 16 more for the index below, which runs
    // to 31.
    const QByteArray key =
        constants().SCRAMBLE_KEY_HEAD + QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Md5);
    QByteArray bytes = encodePng(picture);
    // XOR undoes itself: applying the same key and mask again gives the PNG back.
    for (qsizetype index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<char>(bytes[index] ^ key[index % 32] ^ constants().SCRAMBLE_MASK[index % 32]);
    return bytes;
}

QByteArray packOf(const PackEntries& entries) {
    // A four-byte mark and the number of entries, then for each entry its name, a zero byte, the
    // data's length and the data. One entry named "a" with 2 bytes of data makes 4 + 4 + 1 + 1 + 4
    // + 2 = 16 bytes.
    QByteArray bytes = "GWK\x01" + littleEndian(std::ssize(entries));
    for (const auto& [name, data] : entries)
        bytes += name + '\0' + littleEndian(data.size()) + data;
    return bytes;
}

PictureCdn::PictureCdn() {
    useForThisRun();
}

void PictureCdn::useForThisRun() const {
    Constants::replaceSettings({{"IMAGES_URL", url("/cars/")}});
}

std::shared_ptr<PartMaterialImage> PictureCdn::serveLayer(const QString& fileName, const QImage& picture, bool held) {
    const QString path = "/cars/coupe/body/" + fileName;
    on("GET", path, {.body = scrambledPng(picture, fileName), .held = held});
    return std::make_shared<PartMaterialImage>(url(path));
}

QByteArray PictureCdn::samplePack() {
    PackEntries entries;
    for (int frame = 0; frame < 3; ++frame) {
        // The name carries the frame number and the offset: frame 1 is "hood0001_11_-3.png", for
        // the offset (11, -3).
        const QString name = QString("hood000%1_%2_-3.png").arg(frame).arg(10 + frame);
        entries.emplace_back(name.toLatin1(), scrambledPng(patternPicture(frame), name));
    }
    return packOf(entries);
}

void PictureCdn::servePack(const QByteArray& bytes, bool held) {
    on("GET", PACK_PATH, {.body = bytes, .held = held});
}

PictureCdn::Images PictureCdn::packFrames() const {
    return PartMaterialImage::PartMaterialImage2(url(PACK_PATH));
}

} // namespace gearwick::test
