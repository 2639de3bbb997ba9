#pragma once

#include "platform/runtime/http/HttpLoader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace gearwick {

/// A picture of a web page: it is fetched and decoded, and plays if it is animated.
class WebPicture : public LifetimeOwner {
public:
    /// `changed` is called when the load has ended, well or badly, and then for every frame.
    WebPicture(const QUrl& address, Callback<void()> changed);

    [[nodiscard]] bool isLoading() const { return m_loading; }
    /// Null while it is loading, and after a failure.
    [[nodiscard]] const QImage& frame() const { return m_frame; }

    /// An animation stands still until this is set.
    void setPlaying(bool playing);

private:
    void decode(const QByteArray& bytes);
    void finishLoading(const QImage& picture);
    /// Leaves the reader after the first frame, which it returns.
    QImage rewind();
    void awaitNextFrame();
    void showNextFrame();

    Callback<void()> m_changed;
    HttpLoader m_http;
    QImage m_frame;
    QBuffer m_file;
    QImageReader m_reader;
    bool m_loading = true;
    bool m_animated = false;
    bool m_playing = false;
    Scope m_nextFrame{lifetime()};
};

} // namespace gearwick
