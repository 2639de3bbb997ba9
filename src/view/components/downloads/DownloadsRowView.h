#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"

namespace gearwick {

class MultilingualCheck;
class MultilingualLabel;

/// What the rows of the downloads pop-up share: a check, which a touch anywhere in the row toggles, and a count at the
/// right edge.
class DownloadsRowView : public Control, public Multilingual {
public:
    [[nodiscard]] bool isSelectedForDownload() const;

    /// Only keeps the language for the next refresh().
    void updateWithLanguage(const Language& language) override { m_language = language; }
    /// Brings the texts up to date.
    virtual void refresh() {}

    /// Both are read as the row initialises. A bias moves the content down from the middle by half its value.
    int bias = 0;
    int fontSize = 7;

protected:
    /// `changeEvent` bubbles from the row when the user has changed the check.
    DownloadsRowView(double width, EventType<> changeEvent);

    void initialize() override;
    void draw() override;

    [[nodiscard]] const Language& language() const { return m_language; }
    void showTexts(const QString& label, const QString& count);
    /// Sends no event.
    void setChecked(bool checked);

private:
    std::shared_ptr<MultilingualCheck> m_check;
    std::shared_ptr<MultilingualLabel> m_countLabel;
    Language m_language;
    bool m_checked = false;
};

} // namespace gearwick
