/*
 * Checks that a texture registry turns a queue of picture files into textures, found by file name
 * without extension. Queueing comes first, then loading, whose progress arrives as a growing share
 * of the files.
 */
#include "platform/display/TextureRegistry.h"

#include "support/Pixels.h"
#include "support/RuntimeFixture.h"

namespace gearwick::test {
namespace {

class TextureRegistryTest : public RuntimeFixture {
protected:
    void load() {
        registry->loadQueue({lifetime(), [this](double share) { progress.push_back(share); }});
        EXPECT_TRUE(progress.empty());
    }

    std::shared_ptr<TextureRegistry> registry = std::make_shared<TextureRegistry>(2);
    std::vector<double> progress;
};

TEST_F(TextureRegistryTest, LoadsAtItsScaleAndFinishesDespiteAMissingFile) {
    ASSERT_TRUE(solidImage({8, 6}, 0xFFFF0000).save(temporaryPath("button.png")));
    registry->enqueue(temporaryPath("button.png"));
    registry->enqueue(temporaryPath("missing.png"));
    load();
    settle();
    // Two files give steps of 1/2, and the missing one counts as done, or the share would never
    // reach 1.
    EXPECT_EQ(progress, (std::vector{0.5, 1.0}));
    // At scale 2, 8 by 6 pixels make 4 by 3 points.
    EXPECT_EQ(registry->getTexture("button")->size(), QSizeF(4, 3));
    EXPECT_FALSE(registry->hasTexture("missing"));
    EXPECT_EQ(registry->getTexture("missing")->width(), 0);
}

TEST_F(TextureRegistryTest, FinishesAnEmptyQueue) {
    load();
    advance(FRAME);
    EXPECT_EQ(progress, std::vector{1.0});
}

} // namespace
} // namespace gearwick::test
