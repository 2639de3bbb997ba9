/*
 * Shows toasts, questions, custom boxes and boxes with links on the stage, drives them by taps and
 * stepped time, and checks what they answer and when they leave. Answers from the boxes are
 * gathered in one list, so their number and order can be compared at the end of a test. The short
 * steps between actions give an alert time to appear or fade.
 */
#include "support/ViewDriver.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/AlertViewHL.h"
#include "view/components/core/CustomAlertView.h"
#include "view/components/core/HyperlinkTextFieldTextRenderer.h"
#include "view/components/core/MultilingualButton.h"

namespace gearwick::test {
namespace {

// Near the corner of the stage, away from the alerts, which stand in the middle.
constexpr QPointF OUTSIDE{5, 5};

struct Alerts : ViewFixture {
    Callback<void(bool)> recorder() {
        return {lifetime(), [this](bool answer) { answers.push_back(answer); }};
    }
    std::vector<bool> answers;
};

TEST_F(Alerts, AToastLetsTouchesThroughAndGoesAfterItsTimeOut) {
    const auto toast = AlertView::show("Saved");
    const auto lasting = AlertView::show("Loading", Alert::NO_TIMEOUT);
    step(1.3s);
    // 100 by 100 around (333.5, 187.5), the middle of a stage of 667 by 375.
    EXPECT_EQ(toast->bounds(), QRectF(283.5, 137.5, 100, 100));
    EXPECT_FALSE(toast->contains(stage().objectAt(centerOf(*toast))));
    EXPECT_TRUE(toast->isOnStage());
    step(0.1s);
    EXPECT_FALSE(toast->isOnStage());

    lasting->hide();
    // A second hide() during the fade must do no harm; afterwards the root is alone on the stage.
    lasting->hide();
    step(0.4s);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(Alerts, AQuestionAnswersOnlyThroughItsButtons) {
    AlertView::showBox("Older?", recorder());
    AlertView::showBox("Newer?", recorder());
    step(0.4s);
    tap(OUTSIDE);
    step(0.4s);
    // "Newer?" came while "Older?" was up and is dropped, not queued: it never answers, and the
    // last check finds no box left over.
    EXPECT_EQ(alertTexts(), QStringList{"Older?"});
    EXPECT_LT(centerOf(*withText("yes")).x(), centerOf(*withText("no")).x());

    // Kept as a point because the second tap has to land on the same spot while the box is already
    // leaving. It must not answer again.
    const QPointF yes = centerOf(*withText("yes"));
    doubleTap(yes);
    step(0.4s);
    AlertView::showBox("Again?", recorder());
    tapText("no");
    step(0.4s);
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(Alerts, TheFontShrinksToTheLongestWordAndTheMessageStaysInside) {
    Language::setCurrent({.code = "en-US"});
    // 15 is the size to start from and 80 the width. Short words keep 15, a long word lowers it,
    // and 4 is the floor even for a word that still does not fit.
    const auto fit = [](const QString& text) { return AlertView::calcOptimalFontSizeForWidth(text, 15, 80, {}); };
    EXPECT_EQ(fit("many small words in a row"), 15);
    EXPECT_LT(fit("see Geschwindigkeit"), 13);
    EXPECT_EQ(fit(QString(500, 'W')), 4);

    const auto toast = AlertView::show("many words that need more lines than any toast has room for");
    step();
    EXPECT_TRUE(toast->localBounds().contains(find<Label>({}, toast.get())->bounds()));
}

TEST_F(Alerts, ABoxInFinishModeCannotBeDismissed) {
    const auto box =
        CustomAlertView::show("Update", {{"A", recorder()}, {"B", {}}, {"C", {}}}, Alert::NO_TIMEOUT, true);
    tapText("A");
    // Unlike a question, the box stays after a tap, so the second one answers too.
    tapText("A");
    tap(OUTSIDE);
    step(1s);
    EXPECT_EQ(answers.size(), 2U);
    EXPECT_TRUE(box->contains(stage().objectAt(OUTSIDE)));
    // The topmost button is the one added last, "C".
    const auto last = find<MultilingualButton>();
    EXPECT_EQ(std::pair(last->x(), last->width()), std::pair(202.0, 86.0));

    CustomAlertView::hideAlertView(*box);
    step(0.4s);
    EXPECT_FALSE(box->isOnStage());
}

TEST_F(Alerts, OnlyTheWordsOfALinkOpenIt) {
    AlertViewHL::show("Title", "before <a href='https://example.org/a'>the link</a> behind", "", "ok",
                      Alert::NO_TIMEOUT, false);
    step(0.4s);
    const auto message = find<HyperlinkTextFieldTextRenderer>();
    // Six points inside the right end of the text, on "behind". The middle of the text, tapped
    // next, lies on the link.
    tap(centerOf(*message) + QPointF(message->textSize().width() / 2 - 6, 0));
    EXPECT_TRUE(browser->openedUrls.isEmpty());
    tap(*message);
    EXPECT_EQ(browser->openedUrls, QStringList{"https://example.org/a"});
}

} // namespace
} // namespace gearwick::test
