#pragma once

#include "model/languages/Language.h"
#include "view/components/core/ListItemRenderer.h"

#include <map>

namespace gearwick {

class PartSlot;
class Quad;

/// The tab of a part slot. It is as wide as its title needs.
class PartSlotItemRenderer : public ItemRenderer<std::shared_ptr<PartSlot>, ListItemRenderer> {
public:
    /// The widths of the tabs by the names of their slots.
    using Widths = std::map<QString, int>;

    static constexpr double HEIGHT = 36;

    PartSlotItemRenderer();

    [[nodiscard]] const std::shared_ptr<PartSlot>& partSlot() const { return data(); }

    /// A tab without a language has no title. Give it before the tab is first drawn.
    std::optional<Language> language;
    /// The tab enters its width here when it has measured itself.
    std::shared_ptr<Widths> partSlotNameWidthsMap;

protected:
    void initialize() override;
    void commitData() override;
    void commitSelection() override;
    bool autoSizeIfNeeded() override;
    void layout() override;
    [[nodiscard]] bool useEmbeddedFont() const override;

private:
    [[nodiscard]] QString title() const;

    std::shared_ptr<Quad> m_background;
};

} // namespace gearwick
