/*
 * Checks the display tree through its public calls: coordinates between objects, sizing, hit
 * tests, stage events and disposal. The tests hang small branches under stage() and compare exact
 * rectangles, hit objects or event strings. For the events, watched() makes objects that write to
 * a shared log, and takeLog() reads and empties it, so an expected string covers just what
 * happened since the last check, in order.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/StageFixture.h"

#include <limits>
#include <numbers>

namespace gearwick::test {
namespace {

class DisplayList : public StageFixture {
protected:
    /// Notes "+name" and "-name" as the object comes onto the stage and leaves it.
    template <class T>
    std::shared_ptr<T> watched(const QString& name) {
        auto object = std::make_shared<T>();
        // The listeners last as long as the fixture and capture a copy of the name, not the
        // object, so logging does not keep an object alive.
        object->addEventListener(DisplayObject::ADDED_TO_STAGE, lifetime(), [=, this] { log += "+" + name; });
        object->addEventListener(DisplayObject::REMOVED_FROM_STAGE, lifetime(), [=, this] { log += "-" + name; });
        return object;
    }
    std::string takeLog() { return std::exchange(log, {}).toStdString(); }

    QString log;
};

// The quad starts at 10 + 2 * 5 = 20 and 20 + 2 * 5 = 30 on the stage and measures 8 by 4 there.
// Seen from the object turned by 90 degrees at x = 100, stage y becomes x and 100 minus stage x
// becomes y, hence 30, 72 and swapped sides. The empty sprite at -50 must not widen the bounds.
TEST_F(DisplayList, MapsBoundsAndPointsBetweenAnyTwoObjects) {
    const auto left = stage().addNew<Sprite>();
    left->setPosition(10, 20);
    left->setScale(2);
    const auto quad = left->addNew<Quad>(4, 2);
    quad->setPosition(5, 5);
    left->addNew<Sprite>()->setPosition(-50, -50);
    const auto right = stage().addNew<Sprite>();
    right->setPosition(100, 0);
    right->setRotation(std::numbers::pi / 2);

    EXPECT_EQ(left->bounds(), QRectF(20, 30, 8, 4));
    EXPECT_EQ(quad->boundsIn(right.get()), QRectF(30, 72, 4, 8));
    EXPECT_EQ(quad->globalToLocal({22, 32}), QPointF(1, 1));

    // With a scale of 0 above it, the way through the stage cannot be inverted, so bounds relative
    // to an ancestor must not go that way.
    stage().addNew<Sprite>()->addChild(left);
    left->parent()->setScale(0);
    EXPECT_EQ(quad->boundsIn(left.get()), QRectF(5, 5, 4, 2));
}

TEST_F(DisplayList, SizesQuadsScalesPicturesAndIgnoresWhatIsNoNumber) {
    const auto quad = stage().addNew<Quad>();
    const auto image = stage().addNew<Image>(Texture::fromImage(solidImage({8, 8}, 0), 2));
    image->setScaleX(-1);
    for (const auto& object : stage().children()) {
        // Passing through size 0 must not lose the way back to 12 by 2, nor the mirroring of the
        // image, which ends up at x = -12. The quad takes the size itself and keeps a scale of 1.
        object->setSize(0, 0);
        object->setSize(12, 2);
        for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
            object->setSize(bad, bad);
            object->setPosition(bad, bad);
            object->setAlpha(bad);
        }
        EXPECT_EQ(object->alpha(), 1);
    }
    EXPECT_EQ(quad->bounds(), QRectF(0, 0, 12, 2));
    EXPECT_EQ(quad->scaleX(), 1);
    EXPECT_EQ(image->bounds(), QRectF(-12, 0, 12, 2));
}

TEST_F(DisplayList, HitsTheTopmostObjectThatTakesTouches) {
    const auto below = stage().addNew<Quad>(100, 100);
    const auto group = stage().addNew<Sprite>();
    const auto above = group->addNew<Quad>(50, 50);
    // Full transparency does not stop an object from being hit.
    above->setAlpha(0);
    const auto hit = [](double x) { return &stage().objectAt({x, 10}); };
    EXPECT_EQ(hit(49.9), above.get());
    EXPECT_EQ(hit(50), below.get());
    EXPECT_EQ(hit(100), &stage());

    // The clip leaves x from 20 to 70, so a touch at 10 falls through to the quad below.
    group->setClipRect(QRectF(20, 0, 50, 50));
    EXPECT_EQ(hit(10), below.get());
    group->setTouchable(false);
    EXPECT_EQ(hit(30), below.get());
    group->setTouchable(true);
    above->setVisible(false);
    EXPECT_EQ(hit(30), below.get());
    EXPECT_EQ(stage().hitTest({30, 10}, HitMode::IncludeHidden), above.get());
    // An object scaled to nothing has no area to hit, even when hidden objects count.
    above->setScale(0);
    EXPECT_EQ(stage().hitTest({30, 10}, HitMode::IncludeHidden), below.get());
}

TEST_F(DisplayList, AnnouncesEachComingAndGoingOnce) {
    const auto parent = watched<Sprite>("p");
    parent->addChild(watched<Quad>("a"));
    Scope once;
    parent->addEventListener(DisplayObject::ADDED_TO_STAGE, once.lifetime(), [&] {
        // The listener ends itself before it adds "b". The new child is announced at once, ahead
        // of "a", and the walk over the children that is still under way must not announce it
        // again.
        once.cancel();
        parent->addChild(watched<Quad>("b"));
    });
    stage().addChild(parent);
    EXPECT_EQ(takeLog(), "+p+b+a");

    // Adding a child again moves it to the top without events, so "b" precedes "a" from here on.
    parent->addChild(parent->childAt(0));
    EXPECT_EQ(takeLog(), "");
    stage().nativeLayer().addChild(parent);
    EXPECT_EQ(takeLog(), "-p-b-a+p+b+a");
    EXPECT_THROW(parent->addChild(parent), std::invalid_argument);
    EXPECT_TRUE(parent->isOnStage());
}

TEST_F(DisplayList, StaysConsistentWhenListenersTearTheTreeDownOrThrow) {
    auto parent = watched<Sprite>("p");
    const std::weak_ptr<Sprite> weakParent = parent;
    const auto first = watched<Quad>("a");
    const auto second = watched<Quad>("b");
    parent->addChild(first);
    parent->addChild(second);
    // The weak pointer keeps this listener from owning the parent, whose last owner is the stage
    // once it is moved there. Removal happens in the middle of the announcement, so "b" gets
    // neither event.
    first->addEventListener(DisplayObject::ADDED_TO_STAGE, lifetime(), [&] { weakParent.lock()->removeFromParent(); });
    parent->addEventListener(DisplayObject::REMOVED_FROM_STAGE, lifetime(), [] { throw std::runtime_error("oh"); });

    stage().addChild(std::move(parent));
    EXPECT_EQ(takeLog(), "+p+a-p-a");
    EXPECT_EQ(takeUncaughtErrors(), QStringList{"oh"});
    EXPECT_TRUE(weakParent.expired());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_FALSE(first->isOnStage() || second->isOnStage());
}

TEST_F(DisplayList, DisposingFreesAndSilencesAWholeBranch) {
    const auto branch = stage().addNew<Sprite>();
    const auto image = branch->addNew<Image>(Texture::fromImage(solidImage({9, 9}, 0xFFFFFFFF)));
    // The test still holds the image below, so the texture can expire only if disposing the image
    // lets go of it.
    const std::weak_ptr<Texture> texture = image->texture();
    const auto quad = branch->addNew<Quad>(9, 9);
    clock().delayCall(image->lifetime(), 0s, [] { ADD_FAILURE(); });
    auto* selfDisposing = branch->addNew<Quad>().get();
    selfDisposing->addEventListener(DisplayObject::REMOVED_FROM_STAGE, selfDisposing->lifetime(),
                                    [=] { selfDisposing->dispose(); });

    branch->dispose();
    branch->dispose();
    step();
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_TRUE(texture.expired());

    // A disposed object may be added again, but it neither draws nor takes touches.
    stage().addChild(quad);
    EXPECT_EQ(colorAt({1, 1}), 0U);
    EXPECT_EQ(&stage().objectAt({1, 1}), &stage());
}

} // namespace
} // namespace gearwick::test
