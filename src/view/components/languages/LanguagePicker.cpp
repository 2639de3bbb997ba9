#include "view/components/languages/LanguagePicker.h"

#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/languages/LanguageItemRenderer.h"

namespace gearwick {

namespace {

constexpr double LIST_HEIGHT = 105;
constexpr double ROW_HEIGHT = 35;
/// The background starts beneath the button, and its round end lies below the rows.
constexpr double BACKGROUND_OVERLAP = 10;
constexpr double BACKGROUND_END = 15;
constexpr double BACKGROUND_TOP_CAP = 24;
constexpr double BACKGROUND_MIDDLE = 30;

} // namespace

LanguagePicker::LanguagePicker() {
    setName("languagePicker");
    setButton(ButtonFactory::circleButton("emptyButton"));
    buildDropDown();
    addEventListener(CHANGE, lifetime(), [this] { followSelection(); });
}

void LanguagePicker::setLanguages(std::vector<Language> languages) {
    list().setItems(std::move(languages));
    markSelectedRow();
}

void LanguagePicker::setSelectedLanguage(std::optional<Language> language) {
    if (assign(m_selectedLanguage, std::move(language), Invalid::SELECTED))
        markSelectedRow();
}

void LanguagePicker::draw() {
    PickerList::draw();
    m_topButton->setLabel(buttonLabel());
}

/// The entry that is selected in the list, so nothing is named before the list has come.
QString LanguagePicker::buttonLabel() const {
    const int row = list().selectedIndex();
    return LanguageItemRenderer::getShortname(row < 0 ? std::nullopt : std::optional(list().selectedItem()));
}

void LanguagePicker::buildDropDown() {
    const double diameter = button().width();
    list().setVirtual(false);
    list().setSize(diameter, LIST_HEIGHT);
    // The first three rows fill the list; below them lies the round end of the background, and the last row can be
    // pulled up over it.
    list().setLayout(VerticalLayout{.padding = {0, 0, 0, BACKGROUND_END}});
    list().setItemRenderer<LanguageItemRenderer>(diameter, ROW_HEIGHT);

    const auto background =
        std::make_shared<Scale3Image>(assetManager().getTexture("bgOfShareMenu"), BACKGROUND_TOP_CAP, BACKGROUND_MIDDLE,
                                      Scale3Image::Direction::Vertical);
    background->setY(-BACKGROUND_OVERLAP);
    background->setSize(diameter, BACKGROUND_OVERLAP + list().height() + BACKGROUND_END);
    list().addChildAt(background, 0);

    m_topButton = ButtonFactory::circleButton("emptyButton", 1);
    m_topButton->setY(-diameter);
    m_topButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { closeList(); });
    list().addChild(m_topButton);
}

void LanguagePicker::markSelectedRow() {
    const auto& languages = list().items();
    const auto row =
        m_selectedLanguage ? std::ranges::find(languages, m_selectedLanguage->code, &Language::code) : languages.end();
    list().setSelectedIndex(row == languages.end() ? -1 : static_cast<int>(row - languages.begin()));
}

void LanguagePicker::followSelection() {
    const Language picked = list().selectedItem();
    const bool isSelectedAlready = m_selectedLanguage && m_selectedLanguage->code == picked.code;
    if (list().selectedIndex() < 0 || isSelectedAlready)
        return;
    m_selectedLanguage = picked;
    dispatchEvent(LANGUAGE_PICKED);
}

} // namespace gearwick
