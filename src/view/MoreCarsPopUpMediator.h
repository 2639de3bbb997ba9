#pragma once

#include "view/components/morecars/MoreCarsPopUp.h"
#include "view/core/PopUpMediator.h"

namespace gearwick {

/// The more-cars pop-up needs only what every pop-up gets: its language, and its removal.
class MoreCarsPopUpMediator : public PopUpMediator {
public:
    explicit MoreCarsPopUpMediator(const std::shared_ptr<MoreCarsPopUp>& popUp) : PopUpMediator(popUp) {}
};

} // namespace gearwick
