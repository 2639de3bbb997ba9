#pragma once

#include "model/languages/Language.h"
#include "platform/controls/Control.h"

namespace gearwick {

class Label;
class MultilingualButton;
class MultilingualLabel;

/// The percentage of a running download, and the button that stops it.
class DownloadsProgressView : public Control {
public:
    static constexpr EventType<> CANCEL_SELECTED{"CancelSelected"};

    /// From 0 to 1.
    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress) { assign(m_progress, progress, Invalid::DATA); }

    /// Read as the view initialises.
    Language language;

protected:
    void initialize() override;
    void draw() override;

private:
    void layoutContent();

    double m_progress = 0;
    std::shared_ptr<Label> m_percentLabel;
    std::shared_ptr<MultilingualLabel> m_captionLabel;
    std::shared_ptr<MultilingualButton> m_stopButton;
};

} // namespace gearwick
