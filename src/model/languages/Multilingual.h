#pragma once

namespace gearwick {

struct Language;

/// A view that shows translated text. Its mediator hands it the language at the start and at every change.
class Multilingual {
public:
    virtual ~Multilingual() = default;

    virtual void updateWithLanguage(const Language& language) = 0;
};

} // namespace gearwick
