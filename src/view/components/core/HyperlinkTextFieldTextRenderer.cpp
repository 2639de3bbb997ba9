/*
 * Shows HTML text that takes touches as a whole, and looks up the link under the finger when a
 * touch ends on it.
 */
#include "view/components/core/HyperlinkTextFieldTextRenderer.h"

#include "platform/runtime/Runtime.h"

namespace gearwick {

HyperlinkTextFieldTextRenderer::HyperlinkTextFieldTextRenderer(QString html, TextFormat format)
    : Label(std::move(html), std::move(format)) {
    setHtml(true);
    setHitsAsWhole(true);
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { openTappedLink(event); });
}

void HyperlinkTextFieldTextRenderer::openTappedLink(const TouchEvent& event) const {
    const auto touch = event.touchOn(*this, TouchPhase::Ended);
    // An event without an ended touch gives an empty link, which opens nothing, as does a tap
    // beside the links.
    if (const QString link = touch ? linkAt(touch->locationIn(*this)) : QString(); !link.isEmpty())
        runtime().openInBrowser(link);
}

} // namespace gearwick
