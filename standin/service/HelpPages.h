#pragma once

#include "standin/service/Translations.h"

#include <vector>

namespace standin {

/// One page of the app's help: a title and a few controls, each with what it does.
struct HelpPage {
    struct Tip {
        const char* icon; ///< The name of one of the app's interface pictures.
        Text text;
    };

    const char* phoneKey;
    const char* tabletKey;
    Text title;
    std::vector<Tip> tips;
};

const std::vector<HelpPage>& helpPages();

} // namespace standin
