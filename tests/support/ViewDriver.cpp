/*
 * Finds what is on the screen by name or text, waits for it and taps it, on top of the runtime and
 * the stage that ViewDriver joins. The lookups share isOnScreen(), and the taps go through
 * tapWhenStill(), which repeats a lookup inside waitUntil(). ViewFixture prepares a stage with a
 * Window and the interface textures, so that a test can add views at once.
 */
#include "support/ViewDriver.h"

#include "model/core/Constants.h"
#include "platform/controls/Label.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Window.h"

namespace gearwick::test {

ViewDriver::ViewDriver(const DeviceFacts& device) : TestRuntime(device), StageDriver(device.screenSize) {}

void ViewDriver::waitUntil(const std::function<bool()>& condition, const QString& what) {
    // The exception lists the texts on the screen, so that a failed wait shows which view was up
    // instead.
    if (!advanceUntil(condition))
        throw std::runtime_error(("Waited in vain for " + what + "; shown: " + shownTexts().join(" | ")).toStdString());
}

std::shared_ptr<DisplayObject> ViewDriver::named(const QString& name) const {
    return find<DisplayObject>(
        [&](const DisplayObject& object) { return object.name() == name && isOnScreen(object); });
}

std::shared_ptr<DisplayObject> ViewDriver::withText(const QString& text) const {
    return find<Label>([&](const Label& label) {
        // The whole text has to agree, apart from case and outer spaces: "yes" finds " YES " but
        // not "Yes, please".
        return isOnScreen(label) && label.plainText().trimmed().compare(text, Qt::CaseInsensitive) == 0;
    });
}

QStringList ViewDriver::shownTexts() const {
    QStringList texts;
    for (const auto& label :
         findAll<Label>([](const Label& label) { return !label.text().isEmpty() && isOnScreen(label); }))
        texts.append(label->plainText());
    return texts;
}

QStringList ViewDriver::alertTexts() const {
    QStringList texts;
    for (const auto& child : stage().children()) {
        if (const auto* alert = dynamic_cast<const AlertView*>(child.get()); alert && !alert->isHiding())
            texts.append(alert->text());
    }
    return texts;
}

void ViewDriver::tapNamed(const QString& name) {
    tapWhenStill([&] { return named(name); }, name);
}

void ViewDriver::tapText(const QString& text) {
    tapWhenStill([&] { return withText(text); }, '"' + text + '"');
}

bool ViewDriver::isOnScreen(const DisplayObject& object) {
    // An object that is partly outside still counts as long as its middle is inside, because the
    // middle is where a tap goes.
    return isShown(object) && stage().localBounds().contains(centerOf(object));
}

void ViewDriver::tapWhenStill(const std::function<std::shared_ptr<DisplayObject>()>& look, const QString& what) {
    std::optional<QPointF> place;
    waitUntil(
        [&] {
            const auto object = look();
            // The object is still when two looks in a row find the same middle: (10, 5), (14, 5),
            // (14, 5) is tapped at the third look. When it vanishes, `place` is emptied and the
            // comparison starts over.
            const auto before = std::exchange(place, object ? std::optional(centerOf(*object)) : std::nullopt);
            return place && place == before;
        },
        what);
    // Holds a value here, since waitUntil() throws unless the condition came true.
    tap(*place);
}

ViewFixture::ViewFixture(const DeviceFacts& device, int contentScale) : ViewDriver(device) {
    stage().setContentScale(contentScale);
    // Read back from the stage, so the scale has to be set on it first.
    Constants::setStageMetrics(stage().stageWidth(), stage().stageHeight(), contentScale);
    stage().setRoot(std::make_shared<Window>());
    stage().start();

    const auto textures = std::make_shared<TextureRegistry>(contentScale);
    const QString folder = runtime().folders().application + "/assets/textures";
    // At a scale of 2 the files come from the folder itself and from its "2x" subfolder.
    for (const QString& file : files().filesIn(folder) + files().filesIn(folder + QString("/%1x").arg(contentScale)))
        textures->enqueue(file);
    textures->loadQueue({});
    setAssetManager(textures);
    settle();
}

} // namespace gearwick::test
