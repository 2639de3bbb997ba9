/*
 * Keeps an entry for each faded view with its resting alpha, its resting touchability and the
 * share of the alpha now showing. fadeOut() adds or reuses entries and animates the share to 0,
 * while fadeIn() animates it back to 1 and drops the entries at the end. The entries outlive
 * overlapping fades, so a half faded alpha is not mistaken for the resting one.
 */
#include "view/components/core/ChromeFade.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Tween.h"
#include "view/components/core/Style.h"

#include <algorithm>

namespace gearwick {

struct ChromeFade::FadedView {
    FadedView(const std::shared_ptr<DisplayObject>& faded, Lifetime owner) : view(faded), animation(std::move(owner)) {
        remember(*faded);
    }

    void remember(const DisplayObject& object) {
        restingAlpha = object.alpha();
        restingTouchable = object.touchable();
    }

    // The share multiplies the resting alpha: a view resting at 0.5 shows at 0.2 when the share is
    // 0.4.
    void setOpacity(double value) {
        opacity = value;
        if (const auto object = view.lock())
            object->setAlpha(restingAlpha * opacity);
    }

    // Weak, so that a fade does not keep a removed view alive. Its entry then has no effect until
    // the list is dropped.
    std::weak_ptr<DisplayObject> view;
    double restingAlpha = 1;
    bool restingTouchable = true;
    /// The share of the resting alpha that shows.
    double opacity = 1;
    bool hidden = false;
    Scope animation;
};

ChromeFade::ChromeFade(Lifetime owner) : m_owner(owner), m_return(std::move(owner)) {}

ChromeFade::~ChromeFade() = default;

void ChromeFade::fadeOut(const Views& views, Callback<void()> faded) {
    m_hidden = true;
    for (const auto& view : views) {
        if (!view)
            continue;
        // A known view keeps its remembered alpha, as its present one may be half faded. Its
        // touchability is read again only if it is not hidden, because a hidden view was made
        // untouchable by the fade itself.
        FadedView* entry = find(*view);
        if (!entry)
            entry = m_views.emplace_back(std::make_unique<FadedView>(view, m_owner)).get();
        else if (!entry->hidden)
            entry->restingTouchable = view->touchable();
        entry->hidden = true;
        view->setTouchable(false);
        animate(*entry, 0, 0s);
    }
    // An earlier fadeIn() may still be running, and its completion would drop the entries and show
    // the views again.
    m_return.cancel();
    tween(m_owner, DURATION).onComplete([faded = std::move(faded)] { faded(); });
}

void ChromeFade::fadeIn(Seconds delay) {
    if (!std::exchange(m_hidden, false))
        return;
    for (const auto& entry : m_views) {
        if (const auto view = entry->view.lock(); view && std::exchange(entry->hidden, false))
            view->setTouchable(entry->restingTouchable);
        animate(*entry, 1, delay);
    }
    // The return has its own scope, so that fadeOut() can cancel it. Setting the share to 1 here
    // settles the resting alpha, whichever of the equally long tweens finishes first.
    tween(m_return.renew(), DURATION).delay(delay).onComplete([this] {
        for (const auto& entry : std::exchange(m_views, {}))
            entry->setOpacity(1);
    });
}

void ChromeFade::setAvailable(DisplayObject& view, bool available) {
    gearwick::setAvailable(view, available);
    FadedView* entry = find(view);
    if (!entry)
        return;
    // The call above has set the alpha and touchability for an unfaded view. They become the
    // resting state, and then the current fade is applied on top.
    entry->remember(view);
    entry->setOpacity(entry->opacity);
    view.setTouchable(available && !entry->hidden);
}

ChromeFade::FadedView* ChromeFade::find(const DisplayObject& view) const {
    const auto found =
        std::ranges::find_if(m_views, [&](const auto& entry) { return entry->view.lock().get() == &view; });
    return found == m_views.end() ? nullptr : found->get();
}

void ChromeFade::animate(FadedView& faded, double opacity, Seconds delay) {
    tween(faded.animation.renew(), DURATION, Easing::EaseInOut)
        .delay(delay)
        .animate(faded.opacity, opacity, [&faded](double value) { faded.setOpacity(value); });
}

} // namespace gearwick
