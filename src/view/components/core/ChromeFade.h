#pragma once

#include "platform/runtime/Clock.h"

#include <memory>
#include <vector>

namespace gearwick {

class DisplayObject;

/// Fades the controls around a car out, for a picture or a clear view, and back in. A faded view takes no touches.
///
/// Each view comes back with the alpha and the touchability that it had before it was first faded, however fades
/// overlap. While a view may be faded, dim it through setAvailable() here, so that it neither shows up too early nor
/// comes back in an outdated state.
class ChromeFade {
public:
    using Views = std::vector<std::shared_ptr<DisplayObject>>;

    static constexpr Seconds DURATION = 0.3s;
    static constexpr Seconds RETURN_DELAY = 0.5s;

    /// `owner` is the lifetime of the object that holds the fade.
    explicit ChromeFade(Lifetime owner);
    ~ChromeFade();

    /// Adds `views` to the faded ones; null entries are skipped. `faded` is always called, DURATION later.
    void fadeOut(const Views& views, Callback<void()> faded = {});
    /// Brings back every faded view. They take touches again at once.
    void fadeIn(Seconds delay = RETURN_DELAY);
    /// True from a fadeOut() to the next fadeIn().
    [[nodiscard]] bool isHidden() const { return m_hidden; }

    /// The setAvailable() of Style.h, for a view that may be faded.
    void setAvailable(DisplayObject& view, bool available);

private:
    struct FadedView;

    [[nodiscard]] FadedView* find(const DisplayObject& view) const;
    void animate(FadedView& faded, double opacity, Seconds delay);

    Lifetime m_owner;
    std::vector<std::unique_ptr<FadedView>> m_views;
    Scope m_return;
    bool m_hidden = false;
};

} // namespace gearwick
