// A user who does anything at all, anywhere, for a long time: taps (mostly on what is there to tap), drags, pinches,
// keys, the back key, leaving the app and coming back, lost GL contexts, browser returns and being killed. After each
// action nothing may have reached the uncaught-error handler. At the end the app must still open and paint a car.
//
// ./test runs a few hundred actions in each edition. A long run, in which every screen and pop-up must be reached:
//
//     export GEARWICK_COUNT=200000 GEARWICK_SEED=1
//     tools/sandbox build/sanitize/bin/robustness_tests --gtest_filter='*Monkey*'
//
// GEARWICK_COUNT is the number of actions in each edition; a failure prints the values that replay it.

#include "SeededRun.h"
#include "model/cars/Car.h"
#include "platform/controls/Button.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/runtime/http/HttpSession.h"
#include "support/AppEditorSteps.h"
#include "view/WindowMediator.h"
#include "view/components/auth/ForgottenPasswordScreen.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/auth/RegisterScreen.h"
#include "view/components/auth/UserAgreementView.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/cars/CarItemRenderer.h"
#include "view/components/core/AlertView.h"
#include "view/components/downloads/DownloadsPopUp.h"
#include "view/components/instructions/TutorialView.h"
#include "view/components/morecars/MoreCarsPopUp.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/panels/TuningColorPicker.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"
#include "view/components/tunings/TuningsDetailsScreen.h"
#include "view/components/tunings/TuningsListScreen.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

#include <chrono>
#include <deque>
#include <iostream>
#include <map>

namespace gearwick::test {
namespace {

constexpr long SHORT_COUNT = 200;
constexpr long REQUEST_LOG_SPAN = 100;
constexpr std::size_t SENT_KEPT = 8;
/// A long run says how far it has come so often.
constexpr long PROGRESS_SPAN = 10000;

template <class T>
bool is(const DisplayObject& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

struct Place {
    const char* name;
    bool (*matches)(const DisplayObject&);
    bool inExport;
};

/// Every screen and pop-up, and whether the export edition offers a way to it.
constexpr Place PLACES[] = {
    {"home", is<BrandsScreen>, true},
    {"editor", is<TuningScreen>, true},
    {"more cars", is<MoreCarsPopUp>, true},
    {"colour picker", is<TuningColorPicker>, true},
    {"alert", is<AlertView>, true},
    {"help", is<TutorialView>, false},
    {"login", is<LoginScreen>, false},
    {"registration", is<RegisterScreen>, false},
    {"user agreement", is<UserAgreementView>, false},
    {"forgotten password", is<ForgottenPasswordScreen>, false},
    {"garage", is<TuningsListScreen>, false},
    {"garage details", is<TuningsDetailsScreen>, false},
    {"tuning settings", is<TuningSettingsPopUp>, false},
    {"downloads", is<DownloadsPopUp>, false},
    {"tuning name", is<TunningNameInputPopUp>, false},
    {"sharing message", is<TuningSharingPopUp>, false},
};

/// What the user types: the demo account's words too, so that the sign-in is sometimes passed.
const QString WORDS[] = {StandIn::USERNAME, StandIn::PASSWORD, StandIn::EMAIL, "My car", "", " ", "../../x", "\t\n",
                         "Ёлка 🚗",          QString(300, 'w')};

const int KEYS[] = {Qt::Key_Back,  Qt::Key_Return, Qt::Key_Escape,  Qt::Key_Tab,     Qt::Key_Backspace, Qt::Key_Left,
                    Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,     Qt::Key_Delete,  Qt::Key_Space,     Qt::Key_Up,
                    Qt::Key_Down,  Qt::Key_Menu,   Qt::Key_unknown, Qt::Key_PageDown};

const QString RETURN_URLS[] = {"fb1://authorize#access_token=abc&expires_in=60",
                               "vk1://authorize#access_token=x&user_id=1",
                               "gearwick://twitter?oauth_token=a&oauth_verifier=b",
                               "fb1://authorize#error=access_denied",
                               "vk1://",
                               "",
                               "%%%",
                               "fb1://authorize#access_token=%ZZ,,&&=="};

class Monkey : public testing::TestWithParam<AppDriver::Edition>, public AppDriver {
protected:
    enum Action { TapControl, TapAnywhere, Drag, Pinch, Key, Back, Type, Wait, Leave, LoseContext, Return, Kill };
    static constexpr double WEIGHTS[] = {60, 6, 10, 3, 4, 5, 8, 6, 1, 1, 1, 0.05};

    void SetUp() override {
        if (GetParam() == Edition::Full)
            service.seedTuning("Seeded");
        open();
    }

    void open() {
        launch(GetParam());
        // Kept to tell a request that the service never saw from one that it never answered.
        runtime().http().setFaultHook({lifetime(), [this](const HttpRequest& request) {
                                           sent.push_back(request.method + ' ' + request.url);
                                           if (sent.size() > SENT_KEPT)
                                               sent.pop_front();
                                           return false;
                                       }});
        advance(2s);
    }

    /// No catalogue carries a link for the more-cars pop-up, so the Van is given one wherever its cell shows: the
    /// home screen makes new cells, and reloads its cars, whenever the user picks a brand.
    void giveTheVanALink() const {
        for (const auto& cell : findAll<CarItemRenderer>()) {
            if (cell->car() && cell->car()->id == "van")
                cell->car()->moreCarsURL = "https://gearwick.example/feedback";
        }
    }

    void act(Chooser& choose) {
        const QRectF screen = stage().localBounds();
        const auto anywhere = [&] {
            return QPointF(choose.between(0, screen.width()), choose.between(0, screen.height()));
        };
        switch (choose.weighted(WEIGHTS)) {
        case TapControl:
            if (const auto target = tapTarget(choose)) {
                tap(centerOf(*target));
                break;
            }
            [[fallthrough]];
        case TapAnywhere:
            choose.chance(0.2) ? doubleTap(anywhere()) : tap(anywhere());
            break;
        case Drag:
            drag(anywhere(), anywhere(), choose.between(0.02, 0.5) * 1s, choose.chance(0.5) ? 0.2s : 0s);
            break;
        case Pinch:
            pinch(anywhere(), choose.between(10, 400), choose.between(10, 400));
            break;
        case Key:
            pressKey(choose.oneOf(KEYS), choose.chance(0.1) ? Qt::ControlModifier : Qt::NoModifier);
            break;
        case Back:
            pressBack();
            break;
        case Type:
            if (choose.chance(0.3))
                pressKey(Qt::Key_A, Qt::ControlModifier);
            type(choose.oneOf(WORDS));
            if (choose.chance(0.3))
                pressKey(Qt::Key_Return);
            break;
        case Wait:
            advance(choose.between(0.5, 5) * 1s);
            break;
        case Leave:
            runtime().setActive(false);
            advance(choose.between(0, 2) * 1s);
            runtime().setActive(true);
            break;
        case LoseContext:
            stage().loseContext();
            setDrawsFrames(true);
            advance(choose.between(0, 1) * 1s);
            stage().restoreContext();
            advance(FRAME);
            setDrawsFrames(false);
            break;
        case Return:
            returnFromBrowser(choose);
            break;
        case Kill:
            kill();
            open();
            break;
        default:
            break;
        }
        advance(choose.between(0, 0.6) * 1s);
    }

    /// Most often a button, a list cell, a colour swatch or a text field that lies on the screen and takes touches
    /// there.
    std::shared_ptr<DisplayObject> tapTarget(Chooser& choose) const {
        const auto targets = findAll<Control>([](const Control& control) {
            return (is<Button>(control) || is<ItemRendererBase>(control) || is<TextInput>(control) ||
                    is<TuningSelectedColorView>(control)) &&
                   control.isEnabled() && control.touchable() && isOnScreen(control);
        });
        if (targets.empty())
            return nullptr;
        return choose.oneOf(targets);
    }

    void returnFromBrowser(Chooser& choose) {
        runtime().setActive(false);
        step();
        runtime().setActive(true);
        QString url = choose.oneOf(RETURN_URLS);
        if (!browser->openedUrls.isEmpty() && choose.chance(0.7)) {
            try {
                url = service.consent(browser->openedUrls.takeLast());
            } catch (const std::exception&) {
                // A page that is no sign-in or share page; the app gets the junk URL instead.
            }
        }
        runtime().invoke({QStringList{url}});
    }

    void notePlaces() {
        for (const auto& object : findAll<DisplayObject>([](const DisplayObject& object) { return isShown(object); })) {
            for (const Place& place : PLACES) {
                if (place.matches(*object))
                    ++reached[place.name];
            }
        }
    }

    /// Starts anew on the same folders, and paints a car: its shadow, which no choice of the user tints.
    void expectToPaintACar() {
        kill();
        service.heal();
        start(GetParam());
        setDrawsFrames(true);
        waitForScreensToRest();
        if (!shown<TuningScreen>())
            openCar(*this, "Hatch");
        waitForEditor(*this);
        rest(*this);
        EXPECT_EQ(carColor(*this, tiny::SHADOW), tiny::METAL);
    }

    [[nodiscard]] std::string lastRequests() const {
        constexpr int SHOWN = 5;
        const auto requests = service.requests();
        std::string lines = "The last requests that the service received:";
        for (auto request = requests.end() - std::min<std::ptrdiff_t>(SHOWN, std::ssize(requests));
             request != requests.end(); ++request)
            lines += "\n  " + request->line.toStdString();
        lines += "\nThe last requests that the app sent:";
        for (const QString& request : sent)
            lines += "\n  " + request.toStdString();
        return lines;
    }

    void waitForScreensToRest() {
        waitUntil([] { return !WindowMediator::current().inTransition(); }, "the end of the fade");
    }

    std::map<QString, long> reached;
    std::deque<QString> sent;
};

TEST_P(Monkey, NothingBreaksTheApp) {
    const SeededRun run = SeededRun::fromEnvironment(SHORT_COUNT);
    std::cerr << "Replay: " << run.replay() << '\n';
    Chooser choose(run.seed + static_cast<std::uint64_t>(GetParam()));
    const auto began = std::chrono::steady_clock::now();
    for (long action = 0; action < run.count; ++action) {
        if (action > 0 && action % PROGRESS_SPAN == 0)
            std::cerr << action << " actions\n";
        giveTheVanALink();
        try {
            act(choose);
        } catch (const std::exception& error) {
            FAIL() << "Action " << action << " threw: " << error.what() << "\n"
                   << lastRequests() << "\nReplay: " << run.replay();
        }
        const QStringList errors = takeUncaughtErrors();
        ASSERT_TRUE(errors.isEmpty()) << "Action " << action << ": " << errors.join('\n').toStdString()
                                      << "\nReplay: " << run.replay();
        notePlaces();
        // The service keeps every request, uploads and all, for lastRequests(); the gallery keeps every photo, a few
        // megabytes each, which would grow a long run by gigabytes.
        if (action % REQUEST_LOG_SPAN == 0) {
            service.forgetRequests();
            gallery->pictures.clear();
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cerr << run.count << " actions in " << seconds << " s; reached:";
    for (const auto& [name, count] : reached)
        std::cerr << ' ' << name.toStdString() << '=' << count;
    std::cerr << '\n';

    if (run.isLong(SHORT_COUNT)) {
        for (const Place& place : PLACES) {
            if (place.inExport || GetParam() == Edition::Full) {
                EXPECT_TRUE(reached.contains(place.name)) << "Never reached: " << place.name;
            }
        }
    }
    expectToPaintACar();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, Monkey, testing::Values(AppDriver::Edition::Export, AppDriver::Edition::Full),
                         [](const auto& info) { return info.param == AppDriver::Edition::Full ? "Full" : "Export"; });

} // namespace
} // namespace gearwick::test
