#include "model/core/images/BitmapDataUtil.h"

#include "com/utils/Logger.h"
#include "model/core/Constants.h"
#include "model/core/images/PictureCache.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QCryptographicHash>

#include <array>

namespace gearwick {

namespace {

constexpr qsizetype KEY_SIZE = 32;
using Key = std::array<char, KEY_SIZE>;

/// The picture's key with the mask already folded in.
Key keyFor(const QString& name) {
    const Constants& settings = constants();
    const QString salted = settings.SCRAMBLE_PREFIX + name + settings.SCRAMBLE_SUFFIX;
    const QByteArray unmasked =
        settings.SCRAMBLE_KEY_HEAD + QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Md5);
    Key key;
    for (qsizetype index = 0; index < KEY_SIZE; ++index)
        key[index] = static_cast<char>(unmasked[index] ^ settings.SCRAMBLE_MASK[index]);
    return key;
}

/// Goes a whole key at a time, which the compiler turns into vector instructions.
void applyKey(QByteArray& bytes, const Key key) {
    char* next = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= KEY_SIZE; left -= KEY_SIZE, next += KEY_SIZE) {
        for (qsizetype index = 0; index < KEY_SIZE; ++index)
            next[index] = static_cast<char>(next[index] ^ key[index]);
    }
    for (qsizetype index = 0; index < left; ++index)
        next[index] = static_cast<char>(next[index] ^ key[index]);
}

} // namespace

bool BitmapDataUtil::saveImageBytes(const QByteArray& bytes, const QString& file,
                                    const Callback<void()>& errorHandler) {
    if (s_writeFailed)
        return false;
    if (files().write(file, bytes)) {
        files().excludeFromBackup(file);
        return true;
    }
    reportFailedWrite(file, errorHandler);
    return false;
}

void BitmapDataUtil::saveImageBytesInBackground(const QByteArray& bytes, const QString& file, Callback<void(bool)> done,
                                                const Callback<void()>& errorHandler) {
    if (s_writeFailed)
        return done(false);
    // A failed write is reported and latched even when the caller has gone meanwhile; `done` then does nothing.
    files().writeInBackground(file, bytes,
                              {runtime().lifetime(),
                               [file, done = std::move(done), errorHandler](bool written) {
                                   // Writes that were under way when the first one failed fail quietly.
                                   if (!written && !s_writeFailed)
                                       reportFailedWrite(file, errorHandler);
                                   done(written);
                               }},
                              Backup::Excluded);
}

void BitmapDataUtil::reportFailedWrite(const QString& file, const Callback<void()>& errorHandler) {
    s_writeFailed = true;
    Logger::e("saveImageBytes error:cannot write " + file, "BitmapDataUtil");
    (errorHandler ? errorHandler : *globalWritingErrorHandler)();
}

void BitmapDataUtil::decryptImageBytes(QByteArray& bytes, const QString& url, const QString& fileName) {
    descrambler(url, fileName)(bytes);
}

QByteArray BitmapDataUtil::decryptedTail(const QByteArray& bytes, qsizetype count, const QString& url,
                                         const QString& fileName) {
    // The key runs on from the file's first byte, so the tail is unscrambled from a whole turn of it.
    const qsizetype from = std::max<qsizetype>(0, bytes.size() - count);
    const qsizetype turnStart = from - from % KEY_SIZE;
    QByteArray tail = bytes.sliced(turnStart);
    decryptImageBytes(tail, url, fileName);
    return tail.sliced(from - turnStart);
}

std::function<void(QByteArray&)> BitmapDataUtil::descrambler(const QString& url, const QString& fileName) {
    const Key key = keyFor(fileName.isEmpty() ? PictureCache::fileNameOf(url) : fileName);
    return [key](QByteArray& bytes) { applyKey(bytes, key); };
}

} // namespace gearwick
