#pragma once

#include "model/languages/Multilingual.h"
#include "view/components/core/Alert.h"

namespace gearwick {

class MultilingualLabel;

/// A wide box with buttons that the caller titles. In finish mode it covers the screen and the user cannot dismiss it.
class CustomAlertView : public Alert, public Multilingual {
public:
    /// One button. Its handler gets true.
    struct Choice {
        QString title;
        Callback<void(bool)> resultHandler;
    };

    /// There is room for three choices; the first is the primary one.
    static std::shared_ptr<CustomAlertView> show(const QString& text, const std::vector<Choice>& choices,
                                                 Seconds hideTimeout = NO_TIMEOUT, bool finishAlert = false);
    /// Hides the box even in finish mode.
    static void hideAlertView(CustomAlertView& alertView) { alertView.fadeOut(); }

    /// Use show().
    CustomAlertView(const QString& text, const std::vector<Choice>& choices, bool finishAlert);

    void hide() override;
    void updateWithLanguage(const Language& language) override;

protected:
    void draw() override;
    [[nodiscard]] double heightFor(double contentHeight) const override;

private:
    std::shared_ptr<MultilingualLabel> m_label;
    bool m_finishAlert;
};

} // namespace gearwick
