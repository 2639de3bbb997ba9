/*
 * Fetches one picture over HTTP, decodes it in the background and hands the image to the stored
 * handler together with its URL. The download and the decoding both report under the lifetime of
 * m_download, so ending that scope silences whichever step is under way.
 */
#include "model/core/images/XelBitmapDataLoader.h"

#include "model/core/images/CappedLoad.h"
#include "platform/runtime/pictures/PictureDecoding.h"

namespace gearwick {

void XelBitmapDataLoader::download(const QString& url, Handler complete) {
    m_url = url;
    m_complete = std::move(complete);
    m_loader.load(pictureRequest(url), {m_download.renew(), [this](const HttpResponse& response) {
                                            if (response.isSuccess())
                                                decode(response.body, response.held);
                                            else
                                                finish({});
                                        }});
}

void XelBitmapDataLoader::cancel() {
    m_download.cancel();
    m_loader.close();
}

void XelBitmapDataLoader::decode(const QByteArray& bytes, std::shared_ptr<ByteClaim> downloaded) {
    // The response's claim on its bytes moves into the decoding, so they stay counted while they
    // wait there. A picture above the pixel limit reaches finish as a null image.
    decodeInBackground({.bytes = bytes, .maxPixels = MAX_SHOWN_PICTURE_PIXELS, .downloaded = std::move(downloaded)},
                       {m_download.lifetime(), [this](const DecodeResult& result) { finish(result.picture); }});
}

void XelBitmapDataLoader::finish(const QImage& picture) {
    // The handler may start the next download, or destroy this loader.
    std::exchange(m_complete, {})(picture, std::exchange(m_url, {}));
}

} // namespace gearwick
