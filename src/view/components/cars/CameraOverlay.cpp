#include "view/components/cars/CameraOverlay.h"

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "view/components/cars/CarFrameView.h"
#include "view/components/core/EmbeddedPictures.h"
#include "view/components/core/Style.h"

#include <QPainter>

namespace gearwick {

namespace {

constexpr double ACCEPT_PIXELS_PER_POINT = 2;
constexpr double RIGHT_MARGIN = 4;
constexpr double BUTTON_GAP = 5;

constexpr double CANCEL_HEIGHT = 20;
constexpr double CANCEL_CORNER_RADIUS = 5;
constexpr Rgb CANCEL_COLOR = 0xE43015;
constexpr double CANCEL_FONT_SIZE = 10;

// Drawn in real pixels to stay sharp: a size of 60 x 20 at a scale of 2 makes a picture of 120 x
// 40 with corners of radius 10, and the texture's scale brings it back to 60 x 20.
std::shared_ptr<Texture> roundedRectangle(QSizeF size, Rgb color) {
    const int scale = stage().contentScale();
    QImage picture((size * scale).toSize(), QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(color));
    painter.drawRoundedRect(picture.rect(), CANCEL_CORNER_RADIUS * scale, CANCEL_CORNER_RADIUS * scale);
    // The painter has to let go of the picture before it is read.
    painter.end();
    return Texture::fromImage(picture, scale);
}

std::shared_ptr<Button> customButton(const QString& name, std::shared_ptr<Texture> face, const QString& title = {}) {
    auto button = std::make_shared<Button>();
    button->setName(name);
    button->setDefaultSkin(std::make_shared<Image>(std::move(face)));
    button->setLabel(title);
    button->setLabelFormat({"Verdana", CANCEL_FONT_SIZE, Color::WHITE, HorizontalAlign::Center});
    return button;
}

} // namespace

/// Draws a frame view that belongs to another container.
class CameraOverlay::CarPicture final : public DisplayObject {
public:
    void show(std::shared_ptr<CarFrameView> frame) {
        m_frame = std::move(frame);
        // With a null frame, or one without a parent, the former place and zoom stay. A null frame
        // draws nothing and has empty bounds.
        if (const Sprite* container = m_frame ? m_frame->parent() : nullptr) {
            setPivot(container->pivotX(), container->pivotY());
            setPosition(container->position());
            setScale(container->scaleX());
        }
        requestRedraw();
    }

    [[nodiscard]] QRectF localBounds() const override { return m_frame ? m_frame->bounds() : QRectF(); }

    void render(Painter& painter) override {
        if (m_frame)
            painter.drawAsMask(*m_frame, BlendMode::NORMAL);
    }

private:
    std::shared_ptr<CarFrameView> m_frame;
};

// Only the shift and the two scales of the transform are carried over, so `view` has to be neither
// turned nor skewed. With a scale of 2 and a shift of (20, 40), the point (5, 5) lands on pixel
// (30, 50).
std::shared_ptr<CameraOverlay> CameraOverlay::showOver(const DisplayObject& view) {
    auto overlay = std::make_shared<CameraOverlay>(view.localBounds().size());
    const QTransform toPixels = view.transformTo(&stage().nativeLayer());
    overlay->setPosition(toPixels.dx(), toPixels.dy());
    overlay->setScaleX(toPixels.m11());
    overlay->setScaleY(toPixels.m22());
    stage().nativeLayer().addChild(overlay);
    return overlay;
}

// The car is added first, so the buttons lie above it.
CameraOverlay::CameraOverlay(QSizeF viewSize) : m_car(addNew<CarPicture>()) {
    m_car->setTouchable(false);

    const auto acceptFace = Texture::fromImage(EmbeddedPictures::named("photo_accept"), ACCEPT_PIXELS_PER_POINT);
    const auto accept = customButton("cameraAccept", acceptFace);
    // A face 120 pixels wide measures 60 here, so in a view 480 wide the button starts at 480 - 60
    // - 4 = 416, halfway down.
    accept->setPosition(viewSize.width() - acceptFace->width() - RIGHT_MARGIN,
                        (viewSize.height() - acceptFace->height()) / 2);
    accept->addEventListener(Button::TRIGGERED, lifetime(), [this] { dispatchEvent(ACCEPTED); });
    addChild(accept);

    const auto cancelFace = roundedRectangle({acceptFace->width(), CANCEL_HEIGHT}, CANCEL_COLOR);
    const auto cancel = customButton("cameraCancel", cancelFace, "Cancel");
    // With the accept button at y 130 this one starts at 105 and ends at 125, which leaves the gap
    // of 5.
    cancel->setPosition(accept->x(), accept->y() - BUTTON_GAP - CANCEL_HEIGHT);
    cancel->addEventListener(Button::TRIGGERED, lifetime(), [this] { dispatchEvent(CANCELLED); });
    addChild(cancel);
}

void CameraOverlay::showFrame(std::shared_ptr<CarFrameView> frame) {
    m_car->show(std::move(frame));
}

} // namespace gearwick
