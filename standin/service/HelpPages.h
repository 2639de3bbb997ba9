#pragma once

#include "standin/service/Translations.h"

#include <QColor>

#include <vector>

namespace standin {

/// One page of the app's help: a title and a few controls, each with what it does.
struct HelpPage {
    /// How the app makes a button of a white bar skin: tinted, stretched to a width in points, and with a caption.
    struct Bar {
        QRgb tint = 0;
        int width = 0;
        const char* caption = "";
    };

    struct Tip {
        const char* icon; ///< The name of one of the app's interface pictures.
        Text text;
        Bar bar{}; ///< For a bar skin; without a width the picture is shown as it is.
    };

    const char* phoneKey;
    const char* tabletKey;
    Text title;
    std::vector<Tip> tips;
};

const std::vector<HelpPage>& helpPages();

} // namespace standin
