/*
 * Brings a picture from its source to the screen. A texture shows at once, bytes go to the
 * decoder, and a URL is fetched first. Decoded pictures pass through pictureDecoded() to
 * replaceTexture(), which claims texture memory before it makes the texture. The callbacks of a
 * load are tied to m_load, which cancelLoad() cancels. The texture's natural size feeds measure()
 * and pictureRect(), and drawing works from that rectangle.
 */
#include "platform/controls/ImageLoader.h"

#include "platform/controls/TextureQueue.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/pictures/PictureMemory.h"

namespace gearwick {

ImageLoader::ImageLoader() {
    setHitsAsWhole(true);
}

void ImageLoader::setSource(Source source) {
    // The source is empty while the picture of earlier bytes is shown, and that has to go too.
    if (source == m_source && !std::holds_alternative<std::monostate>(source))
        return;
    releaseTexture();
    loadSource(std::move(source));
}

QRectF ImageLoader::pictureRect() const {
    const QSizeF natural = naturalSize();
    if (natural.isEmpty())
        return {};
    const auto fit = m_scaleMode == ScaleMode::ShowAll ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    // A 200x100 picture in a 100x100 loader lies at (0, 25) with 100x50 for ShowAll, and at (-50,
    // 0) with 200x100 for NoBorder.
    QRectF rect(QPointF(), m_scaleMode == ScaleMode::None ? natural : natural.scaled(actualSize(), fit));
    rect.moveCenter(localBounds().center());
    return rect;
}

void ImageLoader::setColor(Rgb color) {
    // Bits outside NO_TINT are dropped, so colours that differ only there count as the same tint.
    // A tint changes neither size nor layout, so a redraw is enough.
    const Rgb tint = color & NO_TINT;
    if (std::exchange(m_color, tint) != tint)
        requestRedraw();
}

void ImageLoader::setTextureScale(double scale) {
    // Zero would leave the picture without a size, and measure() divides by the natural one.
    if (std::isfinite(scale) && scale > 0 && assign(m_textureScale, scale, Invalid::SIZE))
        requestRedraw();
}

void ImageLoader::setScaleMode(ScaleMode mode) {
    if (assign(m_scaleMode, mode, Invalid::LAYOUT))
        requestRedraw();
}

void ImageLoader::render(Painter& painter) {
    const QRectF picture = pictureRect();
    const QRectF shown = m_scaleMode == ScaleMode::NoBorder ? picture & localBounds() : picture;
    if (!shown.isEmpty()) {
        // A rectangle that is not empty implies a texture. One factor serves both axes, since
        // proportions are kept: if a 400x200 texture covers a 100x100 loader, the picture is 200
        // wide, the factor 2, and the part starts at (100, 0) with 200x200.
        const double toTexture = m_texture->width() / picture.width();
        const QRectF part((shown.topLeft() - picture.topLeft()) * toTexture, shown.size() * toTexture);
        painter.drawTexture(*m_texture, shown, part, m_color);
    }
    Control::render(painter);
}

QRectF ImageLoader::drawnBounds() const {
    QRectF picture = pictureRect();
    // The picture's margins are left out where drawing them changes nothing: fully transparent ones, and black ones
    // too where the picture is added, unless a brightness gives black a colour.
    const BlendMode mode = blendMode().value_or(BlendMode::NORMAL);
    if (m_texture && !picture.isEmpty() && mode.keepsUnderTransparent()) {
        const double toPicture = picture.width() / m_texture->width();
        const QRectF visible =
            mode.keepsUnderBlack() && !isBrightened() ? m_texture->colouredRect() : m_texture->visibleRect();
        picture = QRectF(picture.topLeft() + visible.topLeft() * toPicture, visible.size() * toPicture);
    }
    return Control::drawnBounds() | picture;
}

bool ImageLoader::isBrightened() const {
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (object->brightnessAdjustment() != 0)
            return true;
    }
    return false;
}

QSizeF ImageLoader::measure() const {
    const QSizeF natural = naturalSize();
    if (natural.isEmpty())
        return {0, 0};
    // A 200x100 picture with an explicit width of 50 measures 50x25. With both sides set, Control
    // does not ask.
    if (explicitWidth())
        return natural * (*explicitWidth() / natural.width());
    if (explicitHeight())
        return natural * (*explicitHeight() / natural.height());
    return natural;
}

void ImageLoader::onDispose() {
    // Loading stops first, so that no late result brings a picture back.
    forgetSource();
    releaseTexture();
    Control::onDispose();
}

void ImageLoader::loadSource(Source source) {
    if (isDisposed())
        return;
    cancelLoad();
    m_source = source;
    m_loaded = false;

    if (auto* bytes = std::get_if<QByteArray>(&source)) {
        // The request has its own hold on the bytes by the time decode() empties m_source.
        decode(decodeRequestFor(std::move(*bytes)));
    } else if (const auto* url = std::get_if<QString>(&source); url && !url->isEmpty()) {
        fetch(*url);
    } else {
        // An empty URL ends up here as well, and its null texture clears the picture.
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&source);
        // Set before showTexture(), because refreshCurrentTexture() may ask isLoaded().
        m_loaded = texture && *texture;
        showTexture(texture ? *texture : nullptr);
    }
}

void ImageLoader::cancelLoad() {
    m_load.cancel();
    m_http.close();
}

void ImageLoader::forgetSource() {
    cancelLoad();
    m_source = {};
    m_loaded = false;
}

void ImageLoader::decode(DecodeRequest request) {
    forgetSource();
    startDecoding(std::move(request));
}

DecodeRequest ImageLoader::decodeRequestFor(QByteArray bytes) const {
    return {.bytes = std::move(bytes), .maxPixels = pictureLimit(), .waitsForTexture = true};
}

qint64 ImageLoader::pictureLimit() const {
    if (!explicitWidth() || !explicitHeight())
        return MAX_SHOWN_PICTURE_PIXELS;
    const double scale = hasStage() ? stage().contentScale() : 1;
    // A side counts as at least one pixel. 100x50 points at content scale 2 are 20,000 pixels; 16
    // times that is 320,000, which the clamp raises to MIN_PICTURE_PIXELS.
    const double shown = std::max(*explicitWidth() * scale, 1.0) * std::max(*explicitHeight() * scale, 1.0);
    const double limit = shown * PICTURE_PIXELS_PER_SHOWN_PIXEL;
    // The upper limit is applied before the cast too, as a double beyond the range of qint64 must
    // not be converted.
    return std::clamp(static_cast<qint64>(std::min(limit, double(MAX_SHOWN_PICTURE_PIXELS))), MIN_PICTURE_PIXELS,
                      MAX_SHOWN_PICTURE_PIXELS);
}

void ImageLoader::pictureDecoded(const QImage& picture) {
    // The picture is captured by value because the queue may run this after the caller's reference
    // has ended.
    if (m_delaysTextureCreation)
        TextureQueue::add(picture.sizeInBytes(), {m_load.renew(), [this, picture] { replaceTexture(picture); }});
    else
        replaceTexture(picture);
}

void ImageLoader::loadFailed() {
    // Listeners of LOAD_ERROR thus find no texture, and may set another source.
    releaseTexture();
    dispatchEvent(LOAD_ERROR);
}

void ImageLoader::replaceTexture(const QImage& picture) {
    // Comes before the disposal check, so a picture that reaches a disposed loader is settled as
    // well.
    pictureMemory().settle(picture);
    if (isDisposed())
        return;
    const auto keepAlive = sharedFrom(this);
    // The old picture's share goes back first; otherwise both would count while the new one asks
    // for room.
    m_textureMemory.release();
    std::optional<PictureMemory::Share> memory = pictureMemory().forTexture(picture.sizeInBytes());
    if (!memory)
        return loadFailed();
    m_textureMemory = std::move(*memory);
    m_loaded = true;
    showTexture(makeTexture(picture));
    dispatchEvent(COMPLETE);
}

std::shared_ptr<Texture> ImageLoader::makeTexture(const QImage& picture) {
    return Texture::fromImage(picture);
}

void ImageLoader::showTexture(std::shared_ptr<Texture> texture) {
    if (isDisposed())
        return;
    if (assign(m_texture, std::move(texture), Invalid::SIZE))
        requestRedraw();
    // Runs even if the texture is the one already shown, so subclasses can count on it after each
    // call, except on a disposed loader.
    refreshCurrentTexture();
}

void ImageLoader::releaseTexture() {
    m_loaded = false;
    m_textureMemory.release();
    if (assign(m_texture, nullptr, Invalid::SIZE))
        requestRedraw();
}

void ImageLoader::fetch(const QString& url) {
    const auto handleResponse = [this](const HttpResponse& response) {
        if (response.isSuccess()) {
            DecodeRequest request = decodeRequestFor(response.body);
            request.downloaded = response.held;
            // Goes past decode(), which would forget the source: the URL stays in m_source, and
            // setSource() can recognise it when it is set again.
            startDecoding(std::move(request));
        } else
            loadFailed();
    };
    m_http.load({.url = url, .deadline = URL_DEADLINE, .isBulk = true, .budget = &pictureMemory()},
                {m_load.lifetime(), handleResponse});
}

void ImageLoader::startDecoding(DecodeRequest request) {
    const auto handleResult = [this](const DecodeResult& result) {
        // Every status but Decoded counts as a failure, including a refusal for size.
        if (result.status == DecodeResult::Status::Decoded)
            pictureDecoded(result.picture);
        else
            loadFailed();
    };
    decodeInBackground(std::move(request), {m_load.lifetime(), handleResult});
}

QSizeF ImageLoader::naturalSize() const {
    // A 300x200 texture at a textureScale() of 0.5 has a natural size of 150x100. Without a
    // texture the size is empty, which the callers test for.
    return m_texture ? m_texture->size() * m_textureScale : QSizeF(0, 0);
}

} // namespace gearwick
