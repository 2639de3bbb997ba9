/*
 * Checks how picture names are read and how a material keeps its frames. A frame number and two
 * offsets come from the file name, and a step given with each image decides which frames are kept.
 * Frames from one pack share a provider, which they own jointly.
 */
#include "model/parts/PartMaterial.h"

#include "model/parts/FrameName.h"
#include "model/parts/MaterialGwkProvider.h"

#include <gtest/gtest.h>

namespace gearwick {
namespace {

TEST(FrameName, ReadsFrameAndOffsetAfterTheFirstDoubleZero) {
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"body00012_-35_7.png", {12, -35, 7}},
        {"a0000_+5_3px.png", {0, 5, 3}},
        {"gt100_7_00024_1.png", {0, 7, 24}},
        {"x12_3.png", {12, 3, 0}},
        {"a00_b_c.png", {0, 0, 0}},
        {"00", {0, 0, 0}},
        {"", {0, 0, 0}},
    };
    for (const auto& [name, expected] : cases) {
        const FrameName parsed = FrameName::parse(name);
        EXPECT_EQ((std::array{parsed.frameIndex, parsed.x, parsed.y}), expected) << name;
    }
}

TEST(PartMaterial, KeepsOnlyTheFramesOfItsStep) {
    const auto material = std::make_shared<PartMaterial>();
    // Skipped frames are still reported in the returned size. With step 5, frames 0, 5 and so on
    // up to 45 remain, which makes ten.
    for (int frame = 0; frame < 50; ++frame)
        EXPECT_EQ(material->addImage(QString("http://cdn/100/a00%1_1_2.png").arg(frame), 5).size(), 1u);

    EXPECT_EQ(material->images().size(), 10u);
    EXPECT_EQ(material->getImage(45)->frameIndex, 45);
    EXPECT_FALSE(material->getImage(3));
}

TEST(PartMaterial, TheFramesOfAPackShareOneProviderThatLivesAsLongAsAnyOfThem) {
    auto material = std::make_shared<PartMaterial>();
    EXPECT_EQ(material->addImage("http://cdn/0_1_2_3.gwk", 2).size(), 4u);
    ASSERT_EQ(material->images().size(), 2u);

    auto frame = material->getImage(2);
    const std::weak_ptr pack = material->getImage(0)->materialGwkProvider();
    // The material lets go of frame 0 as well, so frame 2 alone now keeps the provider alive.
    material.reset();
    ASSERT_EQ(frame->materialGwkProvider(), pack.lock());
    EXPECT_EQ(pack.lock()->dicOfPartMaterialImages().size(), 4u);
    EXPECT_TRUE(std::isnan(frame->brightness()));

    frame.reset();
    EXPECT_TRUE(pack.expired());
}

} // namespace
} // namespace gearwick
