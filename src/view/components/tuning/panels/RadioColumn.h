#pragma once

#include "platform/controls/Control.h"

namespace gearwick {

class Label;
class ScrollContainer;
class ToggleGroup;
class XelRadio;

/// The choices of a panel as a column of radios that scrolls when it has to, or a notice in their place.
class RadioColumn : public Control {
public:
    struct Choice {
        QString label;
        QString name;
    };

    /// The user has picked another radio; the payload is its name. Filling the column never sends it.
    static constexpr EventType<QString> PICKED{"picked"};

    static constexpr double RADIO_HEIGHT = 28;

    /// The icons stand `indent` from the left edge, and the notice `noticeIndent`, which defaults to the same. The
    /// radios take touches over the whole width.
    RadioColumn(double fontSize, double indent, std::optional<double> noticeIndent = {});

    /// Replaces what is shown. The choice named `selected`, if there is one, is selected and scrolled into view.
    void showChoices(const std::vector<Choice>& choices, const std::optional<QString>& selected, double firstY,
                     double radioHeight = RADIO_HEIGHT);
    void showNotice(const QString& text);
    void clear();

protected:
    void draw() override;

private:
    [[nodiscard]] std::shared_ptr<XelRadio> makeRadio(const Choice& choice) const;
    void revealSelection();

    double m_indent;
    double m_noticeIndent;
    std::shared_ptr<Label> m_notice;
    std::shared_ptr<ScrollContainer> m_radios;
    std::shared_ptr<ToggleGroup> m_group;
};

} // namespace gearwick
