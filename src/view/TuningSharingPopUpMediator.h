#pragma once

#include "view/core/PopUpMediator.h"

namespace gearwick {

class TuningSharingPopUp;

/// Hands the typed message to the screen that shares, once, and removes the pop-up.
class TuningSharingPopUpMediator : public PopUpMediator {
public:
    explicit TuningSharingPopUpMediator(const std::shared_ptr<TuningSharingPopUp>& popUp);

protected:
    void onRegister() override;

private:
    void share();

    TuningSharingPopUp& m_popUp;
};

} // namespace gearwick
