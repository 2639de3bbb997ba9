// The journey from start to a saved tuning, in the full edition: open a car, save, sign in as the demo user and name
// the tuning. It runs once healthy to learn its requests and file writes, and then once for each of them failing in
// each way: refused, 500, cut short, garbage, and the disk full at that write. After each failure nothing may still be
// loading, the user can go back to the home screen, a save is never said to be done when it is not, and a healthy run
// on the same folders then saves.
//
// ./test tries a few of these cases, picked by the seed. All of them, in an order of the seed's choosing:
//
//     export GEARWICK_COUNT=100000 GEARWICK_SEED=1
//     tools/sandbox build/sanitize/bin/robustness_tests --gtest_filter='Faults*'

#include "SeededRun.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/AppEditorSteps.h"
#include "support/AppSignInSteps.h"
#include "view/WindowMediator.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/core/AlertView.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

#include <QDir>
#include <QRegularExpression>

#include <iostream>

namespace gearwick::test {
namespace {

/// Long enough for every time-out of a request to have passed.
constexpr Seconds PATIENCE_FOR_FAULTS = 40s;
constexpr int MAX_BACK_STEPS = 8;

constexpr long SHORT_COUNT = 3;

/// A request's method and path, or a file's path, with the numbers in it as "*": the frames of one layer, the
/// snapshots of one save or the ids of tunings are one kind.
QString kindOf(QString text) {
    return text.replace(QRegularExpression("[0-9a-f]{24}|[0-9]+(_-?[0-9]+)*"), "*");
}

/// What matches the requests of a kind.
QString patternOf(const QString& kind) {
    return "^" + QRegularExpression::escape(kind).replace("\\*", "[^/?&. ]*") + "([? ]|$)";
}

class Faults : public testing::Test, public AppDriver {
protected:
    /// Goes as far as the journey can. True when the app said that the tuning was saved.
    bool saveATuning(const QString& name) {
        try {
            return tryToSave(name);
        } catch (const std::runtime_error& stopped) {
            // A wait was in vain: the failure stopped the journey there.
            return false;
        }
    }

    bool tryToSave(const QString& name) {
        start(Edition::Full);
        waitForScreensToRest(*this);
        if (!shown<TuningScreen>())
            tapText("Coupe");
        if (!advanceUntil([&] { return editorIsReady(); }))
            return false;
        rest(*this);
        tapNamed("saveTunning");
        if (signedInName().isEmpty()) {
            if (!advanceUntil([&] { return named("username") != nullptr; }))
                return false;
            submitLogin(*this);
        }
        if (!advanceUntil([&] { return shown<TunningNameInputPopUp>() != nullptr; }))
            return false;
        advance(0.5s);
        tapNamed("promptInput");
        replaceText(*this, name);
        tapNamed("confirmButton");
        return advanceUntil([&] { return alertTexts().contains(text("mob_alertsAndOverlays", "saved")); });
    }

    /// Makes the next run that of a new user on a new device, who has to sign in.
    void forgetEverything() {
        kill();
        for (const QString folder : {"cache", "storage"}) {
            files().remove(temporaryPath(folder));
            QDir().mkpath(temporaryPath(folder));
        }
        keychain->secret.clear();
    }

    /// Runs the journey with whatever fault is set, and then a healthy one on the same folders.
    void expectToRecover(const std::string& what) {
        const QString name = QString::fromStdString(what);
        const bool saidSaved = saveATuning(name);
        EXPECT_TRUE(!saidSaved || serviceHasTheTuning(name)) << what << ": said saved";
        expectToBeLeftInControl(what);
        expectAHealthyRunToSave(what);
        forgetEverything();
    }

    bool editorIsReady() {
        const auto screen = shown<TuningScreen>();
        return screen && screen->carLoaded && !screen->locked && !WindowMediator::current().inTransition();
    }

    [[nodiscard]] bool serviceHasTheTuning(const QString& name) const {
        for (const auto& tuning : service.tunings()) {
            if (tuning.toObject()["name"].toString() == name)
                return !tuning.toObject()["snapshots"].toArray().isEmpty();
        }
        return false;
    }

    /// What the user sees once the failure has played out.
    void expectToBeLeftInControl(const std::string& what) {
        advance(PATIENCE_FOR_FAULTS);
        const QString uploading = text("mob_alertsAndOverlays", "uploading");
        EXPECT_FALSE(shownTexts().join('|').contains(uploading, Qt::CaseInsensitive)) << what << ": still uploading";
        if (const auto screen = shown<TuningScreen>(); screen && screen->carLoaded) {
            EXPECT_FALSE(screen->locked) << what << ": the editor stays locked";
        }
        for (int steps = 0; steps < MAX_BACK_STEPS && !shown<BrandsScreen>(); ++steps) {
            pressBack();
            advance(1s);
        }
        EXPECT_TRUE(shown<BrandsScreen>())
            << what << ": no way back home; shown: " << shownTexts().join(" | ").toStdString();
    }

    void expectAHealthyRunToSave(const std::string& what) {
        kill();
        service.heal();
        files().setFaultHook({});
        runtime().http().setFaultHook({});
        const QString name = "After " + QString::fromStdString(what);
        EXPECT_TRUE(saveATuning(name) && serviceHasTheTuning(name))
            << what << ": the next run did not save; shown: " << shownTexts().join(" | ").toStdString();
    }
};

TEST_F(Faults, EveryRequestAndWriteOfASaveMayFail) {
    QStringList writes;
    files().setFaultHook({lifetime(), [&writes](FileAccess access, const QString& path) {
                              if (access == FileAccess::Write)
                                  writes += path;
                              return false;
                          }});
    ASSERT_TRUE(saveATuning("Healthy") && serviceHasTheTuning("Healthy")) << shownTexts().join(" | ").toStdString();
    files().setFaultHook({});

    std::vector<std::pair<std::string, std::function<void()>>> cases;
    std::set<QString> kinds;
    for (const auto& request : service.requests())
        kinds.insert(kindOf(request.method + ' ' + request.path));
    for (const QString& kind : kinds) {
        const QString pattern = patternOf(kind);
        std::vector<std::pair<const char*, Fault>> faults{{"500", Fault::fail()}, {"cut short", Fault::cutShort()}};
        // To an upload, a success with an odd body is a success.
        if (kind.startsWith("GET"))
            faults.emplace_back("garbage", Fault::garbage());
        for (const auto& [faultName, fault] : faults) {
            cases.emplace_back(kind.toStdString() + ' ' + faultName,
                               [=, this, injected = fault] { service.inject(pattern, injected); });
        }
        cases.emplace_back(kind.toStdString() + " refused", [=, this] {
            runtime().http().setFaultHook(
                {lifetime(), [pattern](const HttpRequest& request) {
                     const QUrl url(request.url);
                     return QRegularExpression(pattern).match(request.method + ' ' + url.path()).hasMatch();
                 }});
        });
    }
    std::set<QString> writeKinds;
    for (int write = 0; write < writes.size(); ++write) {
        if (writeKinds.insert(kindOf(writes[write].mid(temporaryPath().size()))).second)
            cases.emplace_back("disk full from " + writes[write].toStdString(), [=, this] { failWritesAfter(write); });
    }

    const SeededRun run = SeededRun::fromEnvironment(SHORT_COUNT);
    std::cerr << "Replay: " << run.replay() << "; " << cases.size() << " cases\n";
    std::ranges::shuffle(cases, Chooser(run.seed).engine());
    cases.resize(std::min(cases.size(), static_cast<std::size_t>(run.count)));
    forgetEverything();
    for (const auto& [what, injectFault] : cases) {
        std::cerr << what << '\n';
        injectFault();
        expectToRecover(what);
    }
}

} // namespace
} // namespace gearwick::test
