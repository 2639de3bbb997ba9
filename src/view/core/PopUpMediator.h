#pragma once

#include "view/core/ExtendedMediator.h"

namespace gearwick {

class PopUp;

/// The base of a pop-up's mediator. It turns the pop-up's close request into REMOVE_POP_UP, and keeps the ad banner out
/// of sight meanwhile.
class PopUpMediator : public ExtendedMediator {
public:
    explicit PopUpMediator(const std::shared_ptr<PopUp>& popUp);

protected:
    void onRegister() override;

    [[nodiscard]] std::shared_ptr<PopUp> popUp() const;
    virtual void popUpCloseButtonSelectedHandler();
};

} // namespace gearwick
