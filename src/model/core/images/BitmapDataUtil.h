#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/PerRun.h"

#include <QByteArray>
#include <QString>

namespace gearwick {

/// Writes the bytes of pictures to the cache, and descrambles layer pictures.
///
/// The first failed write is reported and sets a latch that skips all later ones, so a full disk costs the user one
/// alert instead of a thousand.
class BitmapDataUtil {
public:
    BitmapDataUtil() = delete;

    /// Reports a failed write whose caller has no handler of its own.
    static inline PerRun<Callback<void()>> globalWritingErrorHandler;

    /// Writes the file whole or not at all. False when the write failed or the latch skipped it.
    static bool saveImageBytes(const QByteArray& bytes, const QString& file, const Callback<void()>& errorHandler = {});

    /// The same on a worker, for writes by the thousand. `done` learns on the application's thread whether the file was
    /// written, at once when the latch skips the write. A failure is reported as above, unless an earlier one was.
    static void saveImageBytesInBackground(const QByteArray& bytes, const QString& file,
                                           Callback<void(bool written)> done,
                                           const Callback<void()>& errorHandler = {});

    static bool writingBitmapDataErrorOccured() { return s_writeFailed; }
    /// Opens the latch: pictures are written again, and the next failure is reported.
    static void clearWritingError() { s_writeFailed = false; }

    /// Descrambles in place; applied twice it changes nothing. The key comes from `fileName`, or without one from the
    /// last segment of `url`.
    static void decryptImageBytes(QByteArray& bytes, const QString& url, const QString& fileName = {});

    /// The same as a function that may run on any thread.
    static std::function<void(QByteArray& bytes)> descrambler(const QString& url, const QString& fileName = {});
    /// The last `count` of the scrambled `bytes`, unscrambled, without unscrambling the rest.
    static QByteArray decryptedTail(const QByteArray& bytes, qsizetype count, const QString& url,
                                    const QString& fileName = {});

private:
    static void reportFailedWrite(const QString& file, const Callback<void()>& errorHandler);

    static inline PerRun<bool> s_writeFailed{false};
};

} // namespace gearwick
