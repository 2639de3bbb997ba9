#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Rgb.h"
#include "platform/runtime/http/HttpLoader.h"
#include "platform/runtime/pictures/PictureDecoding.h"
#include "platform/runtime/pictures/PictureMemory.h"

#include <variant>

namespace gearwick {

class Texture;

/// How a picture lies in a view of another size. It is always centred and keeps its proportions.
enum class ScaleMode {
    /// As large as fits.
    ShowAll,
    /// As small as covers the view, and cut off at its edges.
    NoBorder,
    /// At its own size, and not cut off.
    None,
};

/// Shows one picture within its bounds, and loads and decodes it if need be. Unless its size is set, it is as large as
/// the texture times textureScale(); with one side set, the other keeps the proportions.
///
/// A texture that has been handed over shows at once, without a validation, on the stage or off it.
class ImageLoader : public Control {
public:
    /// Nothing, a texture, an http or https URL, or the bytes of a picture file.
    using Source = std::variant<std::monostate, std::shared_ptr<Texture>, QString, QByteArray>;

    /// A texture made from a decoded picture is shown.
    static constexpr EventType<> COMPLETE{"complete"};
    /// The source could not be fetched or decoded.
    static constexpr EventType<> LOAD_ERROR{"error"};
    /// How long the download of a URL source may take in all; one that receives nothing for 30 s fails sooner.
    static constexpr Seconds URL_DEADLINE = 1h;
    /// A loader whose size is not set takes pictures up to this size, the largest texture that every GPU makes.
    static constexpr qint64 MAX_UNSIZED_PICTURE_PIXELS = qint64{4096} * 4096;
    /// A loader whose size is set takes pictures of this many times the pixels that it shows...
    static constexpr qint64 PICTURE_PIXELS_PER_SHOWN_PIXEL = 16;
    /// ...or of this many, whichever is more.
    static constexpr qint64 MIN_PICTURE_PIXELS = qint64{2048} * 2048;

    ImageLoader();

    /// Bytes are let go once they are with the decoder; the source is then empty.
    [[nodiscard]] const Source& source() const { return m_source; }
    /// Does nothing for the present source. Otherwise it hides the picture and calls loadSource().
    virtual void setSource(Source source);
    /// Whether the source's picture is shown.
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    /// The texture that is shown, or null.
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    /// Where the whole picture lies in the loader; empty without one.
    [[nodiscard]] QRectF pictureRect() const;

    /// The tint.
    [[nodiscard]] Rgb color() const { return m_color; }
    void setColor(Rgb color);
    /// Points of the loader to a point of the texture; 1 at first. A decoded picture has a point for each pixel.
    [[nodiscard]] double textureScale() const { return m_textureScale; }
    void setTextureScale(double scale);
    [[nodiscard]] ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode);

    /// When true, a decoded picture waits in a queue that makes a few megabytes of textures in a frame. Off at first.
    void setDelayTextureCreation(bool delay) { m_delaysTextureCreation = delay; }

    void render(Painter& painter) override;
    /// The whole picture included, where it overflows the loader.
    [[nodiscard]] QRectF drawnBounds() const override;

protected:
    [[nodiscard]] QSizeF measure() const override;
    void onDispose() override;

    /// Stops what is loading and starts on `source` at once, even if it is the present one. The picture that is shown
    /// stays until a new one replaces it, or goes now if the source is empty.
    void loadSource(Source source);
    /// Stops the fetch, the decoding and the wait in the texture queue.
    void cancelLoad();
    /// Stops what is loading and empties the source; the picture stays.
    void forgetSource();
    /// Forgets the source and decodes on a worker; pictureDecoded() or loadFailed() follows.
    void decode(DecodeRequest request);

    /// How the bytes of a source are to be decoded; an override may add a scale.
    [[nodiscard]] virtual DecodeRequest decodeRequestFor(QByteArray bytes) const;
    /// The most pixels that a picture for this loader may have: more would be far beyond what it can show, and is
    /// refused before it takes any memory. A loader whose size is not set takes up to MAX_SHOWN_PICTURE_PIXELS, unless
    /// an override knows better what it can show.
    [[nodiscard]] virtual qint64 pictureLimit() const;
    /// Calls replaceTexture(), now or from the texture queue. A subclass that decodes by itself may call it too.
    virtual void pictureDecoded(const QImage& picture);
    /// Hides the picture and sends LOAD_ERROR.
    virtual void loadFailed();
    /// Shows makeTexture() of the picture, counts as loaded and sends COMPLETE; or, when the textures of outside
    /// pictures have no room for it (PictureMemory::TEXTURE_BUDGET), calls loadFailed().
    virtual void replaceTexture(const QImage& picture);
    /// A texture that keeps the picture, for a lost context. An override may give one that reloads instead.
    [[nodiscard]] virtual std::shared_ptr<Texture> makeTexture(const QImage& picture);
    /// Shows `texture` and calls refreshCurrentTexture(). The source stays as it is.
    void showTexture(std::shared_ptr<Texture> texture);
    /// Shows nothing, without a refresh.
    void releaseTexture();
    /// Runs after every showTexture(), for subclasses.
    virtual void refreshCurrentTexture() {}

private:
    /// Whether it or one of its parents changes the brightness of what it draws.
    [[nodiscard]] bool isBrightened() const;
    void fetch(const QString& url);
    void startDecoding(DecodeRequest request);
    [[nodiscard]] QSizeF naturalSize() const;

    Source m_source;
    std::shared_ptr<Texture> m_texture;
    /// Of the texture made from a decoded picture, while it is shown.
    PictureMemory::Share m_textureMemory;
    HttpLoader m_http;
    Rgb m_color = NO_TINT;
    double m_textureScale = 1;
    ScaleMode m_scaleMode = ScaleMode::ShowAll;
    bool m_loaded = false;
    bool m_delaysTextureCreation = false;
    Scope m_load{lifetime()};
};

} // namespace gearwick
