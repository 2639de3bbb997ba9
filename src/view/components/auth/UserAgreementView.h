#pragma once

#include "platform/controls/Control.h"

namespace gearwick {

class Button;
class Quad;
class WebView;

/// The user agreement on a white sheet over the stage. It belongs to no screen, and only its close button removes it.
class UserAgreementView : public Control {
public:
    /// `text` is HTML.
    static void show(const QString& text);

    /// Use show().
    explicit UserAgreementView(QString text) : m_text(std::move(text)) {}

protected:
    void initialize() override;
    void draw() override;
    void onDispose() override;

private:
    QString m_text;
    std::shared_ptr<Quad> m_background;
    /// Shines through the cross of the close button.
    std::shared_ptr<Quad> m_closeBacking;
    std::shared_ptr<Button> m_closeButton;
    std::shared_ptr<WebView> m_webView;
};

} // namespace gearwick
