#include "journeys/GarageJourney.h"
#include "model/tunings/Tuning.h"
#include "view/DisplayNotifications.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

namespace gearwick::test {
namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;

/// The pop-up that names a tuning before it is saved, as the editor opens it: for a new car, or for a saved tuning.
class TuningNamePopUp : public GarageJourney {
protected:
    TuningNamePopUp() {
        start();
        facade().observe(TUNING_BEGIN_ADDING, lifetime(), [this](const QString& name) { names << name; });
    }

    void open(const std::shared_ptr<Tuning>& tuning = nullptr) {
        facade().sendNotification(DISPLAY_TUNNING_NAME_INPUT_POP_UP, tuning);
        waitFor<TunningNameInputPopUp>();
        advance(0.5s);
    }

    [[nodiscard]] bool isOpen() const { return find<TunningNameInputPopUp>() != nullptr; }

    QStringList names;
};

TEST_F(TuningNamePopUp, OkFollowsTheNameAndEnterActsOnlyWhileItIsOn) {
    open();
    EXPECT_EQ(find<TunningNameInputPopUp>()->tuningName(), "");
    EXPECT_FALSE(isAvailable("confirmButton"));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(isOpen());

    fillIn(*this, "promptInput", "R");
    EXPECT_TRUE(isAvailable("confirmButton"));
    pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(isAvailable("confirmButton"));
    pressKey(Qt::Key_Return);
    advance(1s);
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(names, IsEmpty());

    // Enter took the focus away. A blank is a name, sent as it is; the second tap and the Enter come while the
    // pop-up slides out.
    fillIn(*this, "promptInput", " ");
    const QPointF ok = centerOf(*named("confirmButton"));
    tap(ok);
    tap(ok);
    pressKey(Qt::Key_Return);
    advance(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(names, ElementsAre(" "));
}

TEST_F(TuningNamePopUp, ASavedTuningBringsItsNameAndClosingSavesNothing) {
    const auto removals = counter(REMOVE_POP_UP);
    open(std::make_shared<Tuning>(Tuning{.id = "t1", .name = "Red on red"}));
    EXPECT_EQ(find<TunningNameInputPopUp>()->tuningName(), "Red on red");
    EXPECT_TRUE(isAvailable("confirmButton"));

    tapNamed("closeButton");
    advance(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(*removals, 1);
    EXPECT_THAT(names, IsEmpty());
}

} // namespace
} // namespace gearwick::test
