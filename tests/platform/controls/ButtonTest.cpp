/*
 * Sends touches to buttons, checks and radios on a real stage and checks what they send and how
 * they look. Looks are read as the colour of a pixel, so each skin or icon state has a colour of
 * its own. The counters from count() are references that go on counting, which lets a test compare
 * them after each gesture. Size and layout are checked against the label's measured bounds and not
 * against fixed font widths.
 */
#include "ControlsFixture.h"
#include "platform/controls/ToggleGroup.h"

namespace gearwick::test {
namespace {

using ButtonTest = ControlsFixture;

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;

TEST_F(ButtonTest, LooksPressedUnderTheFingerAndTriggersWhenReleasedThere) {
    const auto button = place<Button>({100, 100, 80, 30});
    button->setDefaultSkin(std::make_shared<Quad>(5, 5, RED));
    button->setDownSkin(std::make_shared<Quad>(5, 5, GREEN));
    const int& triggers = count(*button, Button::TRIGGERED);
    // Two points inside the button's far corner at (180, 130). The skins are only 5 by 5, so the
    // colour shows here only if they are stretched to the button.
    const QPointF corner(178, 128);

    press(corner);
    EXPECT_EQ(colorAt(corner), GREEN);
    moveTo({300, 200});
    EXPECT_EQ(colorAt(corner), RED);
    release({300, 200});
    EXPECT_EQ(triggers, 0);

    press(corner);
    // A second finger goes down and up while the first still holds; together they may trigger only
    // once.
    press({110, 110}, 1);
    release({110, 110}, 1);
    release(corner);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(colorAt(corner), RED);
}

TEST_F(ButtonTest, DoesNotTriggerOnceItHasBeenTakenOutOfUseUnderTheFinger) {
    // Each way is applied between press and release, and the release must then neither trigger nor
    // leave the button down.
    const std::function<void(Button&)> ways[] = {
        [](Button& button) { button.setEnabled(false); }, [](Button& button) { button.setTouchable(false); },
        [](Button& button) { button.setVisible(false); }, [](Button& button) { button.removeFromParent(); },
        [](Button&) { stage().cancelTouches(); },
    };
    for (const auto& takeOutOfUse : ways) {
        const auto button = place<Button>({0, 0, 50, 50});
        const int& triggers = count(*button, Button::TRIGGERED);
        press({25, 25});
        takeOutOfUse(*button);
        release({25, 25});
        EXPECT_EQ(triggers, 0);
        EXPECT_FALSE(button->isDown());
        button->dispose();
    }
}

TEST_F(ButtonTest, TakesItsSizeFromSkinOrContentAndPlacesIconAndLabel) {
    const auto button = stage().addNew<Button>();
    button->setDefaultSkin(std::make_shared<Quad>(44, 25));
    EXPECT_EQ(button->actualSize(), QSizeF(44, 25));

    const auto icon = std::make_shared<Quad>(11, 11);
    button->setDefaultIcon(icon);
    button->setGap(4);
    button->setLabel("A label that is wider than the skin");
    const Label& label = button->labelRenderer();
    // The content is wider than the skin's 44 points, so it sets the width: icon 11 plus gap 4
    // plus the label.
    EXPECT_EQ(button->width(), 15 + label.width());

    button->setWidth(400);
    step();
    // Equal space on both sides means that icon and label are centred as one group. The 12.5 below
    // is half of the skin's height of 25.
    EXPECT_DOUBLE_EQ(icon->x(), 400 - label.bounds().right());
    EXPECT_DOUBLE_EQ(label.x(), icon->x() + 15);
    EXPECT_DOUBLE_EQ(label.bounds().center().y(), 12.5);

    button->setWidth(60);
    // A fixed icon position replaces the layout, and the label must shrink to the 60 points that
    // are left.
    button->setIconPosition(QPointF(3, 4));
    step();
    EXPECT_EQ(icon->position(), QPointF(3, 4));
    EXPECT_LE(label.width(), 60);
}

TEST_F(ButtonTest, ACheckTogglesLooksSelectedWhilePressedAndMayBeDestroyedByItsListener) {
    constexpr Rgb BLUE = 0x0000FF;
    auto check = place<Check>({0, 0, 50, 10});
    check->setDefaultIcon(std::make_shared<Quad>(10, 10, RED));
    check->setDownIcon(std::make_shared<Quad>(10, 10, BLUE));
    check->setSelectedIcon(std::make_shared<Quad>(10, 10, GREEN));
    const int& changes = count(*check, Check::CHANGE);

    // The touch is right of the 10-point icon but inside the 50-point control, while the colour is
    // read on the icon.
    press({40, 5});
    EXPECT_EQ(colorAt({5, 5}), BLUE);
    release({40, 5});
    EXPECT_TRUE(check->isSelected());
    EXPECT_EQ(colorAt({5, 5}), GREEN);
    press({40, 5});
    EXPECT_EQ(colorAt({5, 5}), GREEN) << "selected outweighs pressed";
    release({40, 5});
    EXPECT_EQ(colorAt({5, 5}), RED);
    EXPECT_EQ(changes, 2);

    // The exchange empties the local pointer before dispose(), so the check may be destroyed while
    // it is still sending TRIGGERED. It must not toggle afterwards, hence changes stays at 2.
    check->addEventListener(Button::TRIGGERED, lifetime(), [&] { std::exchange(check, nullptr)->dispose(); });
    tap({40, 5});
    EXPECT_EQ(changes, 2);
}

TEST_F(ButtonTest, AGroupKeepsOneRadioSelectedAndAnnouncesEachChangeOnce) {
    const auto group = std::make_shared<ToggleGroup>();
    const auto first = place<Radio>({0, 0, 50, 28});
    const auto second = place<Radio>({0, 30, 50, 28});
    group->addItem(first);
    group->addItem(second);
    const int& changes = count(*group, ToggleGroup::CHANGE);
    EXPECT_EQ(group->selectedIndex(), -1);

    tap(*first);
    tap(*second);
    // Tapping the selected radio again neither clears it nor counts as a change.
    tap(*second);
    EXPECT_EQ(group->selectedItem(), second);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(changes, 2);

    // An index beyond the two items clears the selection, and that is announced as a change.
    group->setSelectedIndex(7);
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace gearwick::test
