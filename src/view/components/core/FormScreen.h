#pragma once

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/StackedScreen.h"

namespace gearwick {

/// A plain dark page with an underlined title. Subclasses put their controls into its scroll container, below the
/// underline, and give the container its size.
class FormScreen : public StackedScreen {
public:
    [[nodiscard]] const QString& title() const { return m_title; }
    /// A screen that has no title when it initialises gets neither label nor underline.
    void setTitle(QString title) { assign(m_title, std::move(title), Invalid::DATA); }

protected:
    void initialize() override;
    void draw() override;

    // The parts are null until initialize().
    [[nodiscard]] const std::shared_ptr<ScrollContainer>& scrollContainer() const { return m_scrollContainer; }
    [[nodiscard]] const std::shared_ptr<MultilingualLabel>& titleLabel() const { return m_titleLabel; }
    [[nodiscard]] const std::shared_ptr<Quad>& underlineQuad() const { return m_underlineQuad; }

private:
    QString m_title;
    std::shared_ptr<Quad> m_backgroundQuad;
    std::shared_ptr<ScrollContainer> m_scrollContainer;
    std::shared_ptr<MultilingualLabel> m_titleLabel;
    std::shared_ptr<Quad> m_underlineQuad;
};

} // namespace gearwick
