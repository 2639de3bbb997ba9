#pragma once

#include "view/core/ExtendedMediator.h"

namespace gearwick {

class StackedScreen;

/// The base of a screen's mediator. It turns the screen's back request into DISPLAY_PREVIOUS_SCREEN. It stays
/// registered, and goes on receiving notifications, while other screens cover its own.
class StackedScreenMediator : public ExtendedMediator {
public:
    explicit StackedScreenMediator(const std::shared_ptr<StackedScreen>& stackedScreen);

protected:
    void onRegister() override;

    [[nodiscard]] StackedScreen& stackedScreen() const;
    virtual void stackedScreenBackButtonSelectedHandler();
};

} // namespace gearwick
