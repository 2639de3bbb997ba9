#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "view/components/core/Alert.h"

namespace gearwick {

class MultilingualLabel;

/// The application's message: a toast, or a box with a close button or with a yes and a no button.
class AlertView : public Alert, public Multilingual {
public:
    /// Gets true for yes and false for no, and nothing when a touch outside hides the box.
    using ResultHandler = Callback<void(bool)>;

    /// `simple` chooses a toast; a box with a `resultHandler` is a question. Without a positive time-out the alert
    /// stays until it is hidden.
    static std::shared_ptr<AlertView> show(const QString& text, Seconds hideTimeout = 1s, bool simple = true,
                                           const ResultHandler& resultHandler = {});
    /// A box that stays until the user closes or answers it.
    static std::shared_ptr<AlertView> showBox(const QString& text, const ResultHandler& resultHandler = {});
    /// Does nothing for null.
    static void hideAlertView(const std::shared_ptr<AlertView>& alertView);

    /// The application's shared translator.
    [[nodiscard]] static const Language& language() { return Language::current(); }

    /// The largest size, `fontSize` at most, at which the longest word of `text` fits `maxWidth`.
    [[nodiscard]] static int calcOptimalFontSizeForWidth(const QString& text, int fontSize, double maxWidth,
                                                         const Language& language);

    /// Use show().
    AlertView(bool simple, const ResultHandler& resultHandler);

    [[nodiscard]] const QString& text() const;
    void setText(const QString& text);

    void updateWithLanguage(const Language& language) override;

protected:
    void draw() override;

private:
    std::shared_ptr<MultilingualLabel> m_label;
};

} // namespace gearwick
