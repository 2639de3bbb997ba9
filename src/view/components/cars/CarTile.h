#pragma once

#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

class Part;
class PartMaterialImage;

/// The picture of one material in one camera frame. A tile that is given another picture keeps the old one, with its
/// place and its tint, until the new one has loaded.
class CarTile final : public ImageLoaderWithStates {
public:
    /// Points to a pixel of a layer picture, for its size and for its offset.
    static constexpr double SCALE = 0.5;

    explicit CarTile(int frame);

    /// Gives the tile its next picture. Returns whether that takes a startLoading(), which is not so for the picture
    /// that it shows or is waiting for already.
    [[nodiscard]] bool setPicture(const std::shared_ptr<PartMaterialImage>& picture, Rgb tint);
    /// Shows nothing, and frees the texture.
    void clearPicture();
    /// Tints the tile at once.
    void setTint(Rgb tint);
    /// Moves the point that the picture's offset counts from, at once.
    void setOrigin(QPointF origin);

    /// Whether a tap on the tile selects its part.
    [[nodiscard]] bool isSelectable() const;
    /// The part that the picture belongs to, or null.
    [[nodiscard]] std::shared_ptr<Part> part() const;

    /// A load has put its picture on show, or has failed.
    Callback<void()> finishedHandler;
    /// Whether the tile rises and sinks with the suspension.
    bool isSprung = false;

protected:
    /// A layer picture covers at most one camera frame of the car, which is SnapshotCapture::PICTURE_SIZE at the
    /// layers' own resolution; a picture of more than PICTURE_PIXELS_PER_SHOWN_PIXEL times that is refused.
    [[nodiscard]] qint64 pictureLimit() const override;

private:
    enum class State { Missing, Awaited, Shown };

    void moveToPicture();
    void finish(State state);

    std::shared_ptr<PartMaterialImage> m_picture;
    State m_state = State::Missing;
};

} // namespace gearwick
