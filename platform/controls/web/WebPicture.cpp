/*
 * Fetches a picture over HTTP, has it decoded in the background and steps through its frames if it
 * is a GIF with more than one. A load that succeeds goes through decode(), and both outcomes end
 * in finishLoading(). From then on awaitNextFrame() sets a timer and showNextFrame() sets the next
 * one, until the animation ends or playing is switched off.
 */
#include "platform/controls/web/WebPicture.h"

#include "platform/runtime/pictures/PictureDecoding.h"

#include <QUrl>

namespace gearwick {

namespace {

/// As in browsers, a frame that asks for less than the least delay gets the usual one.
constexpr std::chrono::milliseconds LEAST_FRAME_DELAY{20};
constexpr std::chrono::milliseconds USUAL_FRAME_DELAY{100};

} // namespace

WebPicture::WebPicture(const QUrl& address, Callback<void()> changed) : m_changed(std::move(changed)) {
    m_http.load({.url = address.toString(QUrl::FullyEncoded)}, {lifetime(), [this](const HttpResponse& response) {
                                                                    if (response.isSuccess())
                                                                        decode(response.body);
                                                                    else
                                                                        finishLoading({});
                                                                }});
}

void WebPicture::setPlaying(bool playing) {
    if (std::exchange(m_playing, playing) != playing)
        awaitNextFrame();
}

void WebPicture::decode(const QByteArray& bytes) {
    // Only a GIF keeps its bytes, so an empty m_file later tells finishLoading() that there is
    // nothing to animate.
    if (bytes.startsWith("GIF8"))
        m_file.setData(bytes);
    decodeInBackground({.bytes = bytes},
                       {lifetime(), [this](const DecodeResult& result) { finishLoading(result.picture); }});
}

void WebPicture::finishLoading(const QImage& picture) {
    m_loading = false;
    m_frame = picture;
    if (!picture.isNull() && m_file.size() > 0 && m_file.open(QIODevice::ReadOnly))
        m_animated = !rewind().isNull() && m_reader.imageCount() > 1;
    awaitNextFrame();
    m_changed();
}

QImage WebPicture::rewind() {
    m_file.seek(0);
    m_reader.setDevice(&m_file);
    m_reader.setFormat("gif");
    return m_reader.read();
}

void WebPicture::awaitNextFrame() {
    // This comes before the test, so that switching playing off also stops a frame already due.
    m_nextFrame.cancel();
    if (!m_animated || !m_playing)
        return;
    // A delay of 10 ms becomes 100 ms, while 20 ms stays as it is.
    const std::chrono::milliseconds delay(m_reader.nextImageDelay());
    clock().delayCall(m_nextFrame.lifetime(), delay < LEAST_FRAME_DELAY ? USUAL_FRAME_DELAY : delay,
                      [this] { showNextFrame(); });
}

void WebPicture::showNextFrame() {
    QImage next = m_reader.canRead() ? m_reader.read() : QImage();
    if (next.isNull() && m_reader.loopCount() != 0)
        next = rewind();
    // After the last frame of a GIF that does not loop, m_frame keeps that frame and setPlaying()
    // no longer starts anything.
    m_animated = !next.isNull();
    if (!m_animated)
        return;
    m_frame = next;
    awaitNextFrame();
    m_changed();
}

} // namespace gearwick
