/*
 * Creates the screen navigator as a child and registers the fonts under the names that text
 * formats use. A name need not match its files: text in Arial is drawn with Liberation Sans.
 */
#include "view/components/core/Window.h"

#include "platform/controls/Fonts.h"
#include "platform/runtime/Runtime.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

// Takes the list by value, since each file name is rewritten into a full path.
void embedFont(const QString& name, QStringList files) {
    for (QString& file : files)
        file.prepend(runtime().folders().application + "/assets/fonts/");
    registerFontInBackground(name, files);
}

} // namespace

Window::Window() : m_screenNavigator(addNew<StackedScreenNavigator>()) {
    embedFont(Font::ARIAL, {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                            "LiberationSans-BoldItalic.ttf"});
    embedFont(Font::OPEN_SANS_SEMI_BOLD, {"OpenSans-Semibold.ttf"});
    embedFont(Font::CURSIVE, {"DancingScript-Bold.otf"});
}

} // namespace gearwick
