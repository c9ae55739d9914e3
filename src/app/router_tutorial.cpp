// What the tutorial's coach reads of the router.
#include "app/router.h"
#include "app/tutorial_targets.h"
#include "screens/location_screen.h"
#include "ui/order/pc_gigs_view.h"
#include "ui/phone/phone_ui.h"

namespace dl {

// Empty when the current screen is no LocationScreen or there is none, as qobject_cast turns null
// into null.
QString Router::current_place_id() const {
    auto* place = qobject_cast<LocationScreen*>(_current.data());
    return place ? place->loc_id() : QString();
}

std::optional<TutorialTarget> Router::tutorial_target() const {
    tutorial::Views v;
    // Views carries a mutable router pointer, so this const method has to cast its own const away.
    v.router = const_cast<Router*>(this);
    v.current = _current;
    v.gigs = _pc_gigs.data();
    v.phone = _phone.data();
    return tutorial::find_target(ctx_.game, v);
}

}  // namespace dl
