#pragma once

#include "view/components/core/Alert.h"

namespace gearwick {

class Label;

/// A toast or box with a bold title and an HTML message whose links can be tapped.
class AlertViewHL : public Alert {
public:
    /// `leftText` titles the yes button, which only a box with a `resultHandler` has, and `rightText` the close button.
    static std::shared_ptr<AlertViewHL> show(const QString& textOfTitle, const QString& text, const QString& leftText,
                                             const QString& rightText, Seconds hideTimeout = 1s, bool simple = true,
                                             const Callback<void(bool)>& resultHandler = {});
    static void hideAlertView(AlertViewHL& alertView) { alertView.hide(); }

    /// Use show().
    AlertViewHL(const QString& textOfTitle, const QString& text, bool simple);

protected:
    void draw() override;

private:
    std::shared_ptr<Label> addText(const QString& html, const TextFormat& format);

    std::shared_ptr<Label> m_title;
    std::shared_ptr<Label> m_message;
};

} // namespace gearwick
