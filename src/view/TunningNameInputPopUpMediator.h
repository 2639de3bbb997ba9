#pragma once

#include "view/core/PopUpMediator.h"

namespace gearwick {

class TunningNameInputPopUp;

/// Lets the user confirm any name but the empty one, and hands it on as TUNING_BEGIN_ADDING.
class TunningNameInputPopUpMediator : public PopUpMediator {
public:
    explicit TunningNameInputPopUpMediator(const std::shared_ptr<TunningNameInputPopUp>& popUp);

protected:
    void onRegister() override;

private:
    void updateOkButton();
    void confirm();

    TunningNameInputPopUp& m_view;
};

} // namespace gearwick
