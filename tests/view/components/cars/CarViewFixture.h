#pragma once

#include "model/cars/Car.h"
#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "support/ModelPictureCdn.h"
#include "support/ViewDriver.h"
#include "tests/view/components/cars/Composition.h"
#include "view/components/cars/CarView.h"

namespace gearwick::test {

/// The pictures of one material: a pattern with soft and clear pixels in it, which differs by `seed` and by frame.
struct Art {
    /// Offset and size, in pixels of the layer pictures.
    QRect box;
    int seed = 0;
    std::vector<int> frames{0};
    /// Whether the picture is opaque throughout.
    bool solid = false;

    [[nodiscard]] QImage picture(int frame) const;
    [[nodiscard]] Composition::Layer layer(QRgb tint = 0xFFFFFF, int lift = 0, int frame = 0) const;
};

/// Plays the tuning screen.
class FakeCarHost : public Sprite, public CarViewHost {
public:
    [[nodiscard]] bool isCarLoaded() const override { return true; }
    void lockForCamera() override { isLocked = true; }
    void unlockAfterCamera() override { isLocked = false; }
    void restoreChromeAfterCamera(const Views& views) override { restored.push_back(views); }

    bool isLocked = false;
    std::vector<Views> restored;
};

/// A car view that fills a small stage, and a car to be put together from pictures on a real server.
class CarViewFixture : public testing::Test, public ViewDriver {
protected:
    static constexpr QSize VIEW_SIZE{240, 240};
    /// Where the pictures' offsets count from, in points, for a front bumper at 40.
    static constexpr QPointF ORIGIN{25, 7};
    static constexpr QRgb STAGE_COLOR = 0xFF405060;

    explicit CarViewFixture(int contentScale = 2);

    /// Adds a selected, editable slot with a selected part of one material, "glossy".
    std::shared_ptr<PartSlot> addSlot(const QString& name, int layerIndex, const Art& art, QRgb tint = 0xFFFFFF);
    std::shared_ptr<Part> addPart(const std::shared_ptr<PartSlot>& slot, const Art& art, const QString& folder = {});
    std::shared_ptr<Part> addState(Part& part, const QString& name, const Art& art, bool isAddition = false);
    void addSubpart(Part& part, PartSubposition position, const Art& art, const QString& folder = {});
    /// The first `count` frames.
    static std::vector<int> framesUpTo(int count);

    /// Updates the slots, or all, and waits for their pictures.
    void draw(const CarView::Slots& partSlots = {});
    /// The empty stage, to draw what is expected on.
    [[nodiscard]] static Composition sheet();
    [[nodiscard]] testing::AssertionResult shows(const Composition& expected);
    /// The stage point of a pixel of the layer pictures.
    [[nodiscard]] static QPointF pointOf(int x, int y) { return ORIGIN + QPointF(x + 0.5, y + 0.5) / 2; }

    PictureCdn cdn;
    /// How the pictures that are added from now on are served.
    bool packed = false;
    bool held = false;
    const std::shared_ptr<Car> car = std::make_shared<Car>();
    const std::shared_ptr<FakeCarHost> host = std::make_shared<FakeCarHost>();
    const std::shared_ptr<CarView> view = host->addNew<CarView>();
    std::vector<double> progress;

private:
    std::shared_ptr<Part> makePart(const std::weak_ptr<PartSlot>& slot, const Art& art, const QString& folder);

    int m_partCount = 0;
};

} // namespace gearwick::test
