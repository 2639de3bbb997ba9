#pragma once

#include "support/Pixels.h"
#include "support/RuntimeFixture.h"
#include "support/StageDriver.h"

namespace gearwick::test {

/// A runtime and a stage together, with the ways in which a test finds what the user sees: by text and by name.
///
/// StageDriver's input only steps the clocks. TestRuntime's advance() and advanceUntil() also let requests and loads
/// finish; the clocks stand still for those, so a test does not depend on the machine's speed.
class ViewDriver : public TestRuntime, public StageDriver {
public:
    using StageDriver::FRAME;

    explicit ViewDriver(const DeviceFacts& device = {});

    /// The topmost `T` that is shown on the screen, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> shown() const {
        return find<T>([](const T& object) { return isOnScreen(object); });
    }
    /// Lets time pass until there is one. Throws when none comes.
    template <class T>
    std::shared_ptr<T> waitFor() {
        waitUntil([this] { return shown<T>() != nullptr; }, typeid(T).name());
        return shown<T>();
    }
    /// advanceUntil() that throws, and says what it waited for and what was on the screen instead.
    void waitUntil(const std::function<bool()>& condition, const QString& what);

    /// The topmost shown object of this name, or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> named(const QString& name) const;
    /// The topmost shown label, of a button too, with this text in any case; or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> withText(const QString& text) const;
    [[nodiscard]] QStringList shownTexts() const;
    /// The texts of the alerts that are up and not fading out, oldest first.
    [[nodiscard]] QStringList alertTexts() const;

    /// These wait until the object is shown and has stopped moving, and then tap its middle.
    void tapNamed(const QString& name);
    void tapText(const QString& text);

    /// Whether `object` isShown() and its middle lies within the stage.
    [[nodiscard]] static bool isOnScreen(const DisplayObject& object);

protected:
    void stepFrame(Seconds elapsed) override { step(elapsed); }

private:
    void tapWhenStill(const std::function<std::shared_ptr<DisplayObject>()>& look, const QString& what);
};

/// A test of a view by itself: the stage is started at the screen's content scale, with a Window as its root, and the
/// interface textures and fonts are loaded.
class ViewFixture : public testing::Test, public ViewDriver {
protected:
    explicit ViewFixture(const DeviceFacts& device = {}, int contentScale = 2);
};

} // namespace gearwick::test
