/*
 * Picks the mediator for a view by its runtime type. Each entry of a table pairs a view class with
 * its mediator class through make(), and mediatorForControl() tries the entries in turn until one
 * accepts the control.
 */
#include "view/core/MediatorUtil.h"

#include "platform/controls/Control.h"
#include "platform/mvc/Mediator.h"
#include "view/BrandsScreenMediator.h"
#include "view/DownloadsPopUpMediator.h"
#include "view/ForgottenPasswordScreenMediator.h"
#include "view/LoginScreenMediator.h"
#include "view/MoreCarsPopUpMediator.h"
#include "view/RegisterScreenMediator.h"
#include "view/TuningScreenMediator.h"
#include "view/TuningSettingsPopUpMediator.h"
#include "view/TuningSharingPopUpMediator.h"
#include "view/TuningsDetailsScreenMediator.h"
#include "view/TuningsListScreenMediator.h"
#include "view/TunningNameInputPopUpMediator.h"
#include "view/components/auth/ForgottenPasswordScreen.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/auth/RegisterScreen.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/downloads/DownloadsPopUp.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"
#include "view/components/tunings/TuningsDetailsScreen.h"
#include "view/components/tunings/TuningsListScreen.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

#include <stdexcept>

namespace gearwick {

namespace {

using Factory = std::shared_ptr<Mediator> (*)(const std::shared_ptr<Control>&);

/// Null when `control` is no `View`.
template <class View, class ViewMediator>
std::shared_ptr<Mediator> make(const std::shared_ptr<Control>& control) {
    // The cast also accepts classes derived from View, and gives null for a null control, so a
    // null control matches no entry.
    auto view = std::dynamic_pointer_cast<View>(control);
    return view ? std::make_shared<ViewMediator>(std::move(view)) : nullptr;
}

} // namespace

// The first entry that accepts the control wins. If one listed view derived from another, the
// derived one would have to stand first, or it would get the mediator of its base.
std::shared_ptr<Mediator> MediatorUtil::mediatorForControl(const std::shared_ptr<Control>& control) {
    // A new screen or pop-up needs a line here, or asking for its mediator ends in the exception
    // below.
    const std::initializer_list<Factory> factories{
        // Screens and pop-ups, one to a line.
        make<TuningsDetailsScreen, TuningsDetailsScreenMediator>,
        make<TunningNameInputPopUp, TunningNameInputPopUpMediator>,
        make<TuningScreen, TuningScreenMediator>,
        make<TuningsListScreen, TuningsListScreenMediator>,
        make<BrandsScreen, BrandsScreenMediator>,
        make<MoreCarsPopUp, MoreCarsPopUpMediator>,
        make<LoginScreen, LoginScreenMediator>,
        make<RegisterScreen, RegisterScreenMediator>,
        make<ForgottenPasswordScreen, ForgottenPasswordScreenMediator>,
        make<TuningSharingPopUp, TuningSharingPopUpMediator>,
        make<TuningSettingsPopUp, TuningSettingsPopUpMediator>,
        make<DownloadsPopUp, DownloadsPopUpMediator>,
    };
    // A factory that does not match creates nothing, so trying the whole table costs a few casts
    // and one mediator at most.
    for (const Factory factory : factories) {
        if (auto mediator = factory(control))
            return mediator;
    }
    // Reached for an unlisted view and for a null control alike.
    throw std::invalid_argument("This view has no mediator");
}

} // namespace gearwick
