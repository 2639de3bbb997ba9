/*
 * Lists the switchable states of a slot's selected part as radios and reports the user's pick. A
 * new slot or language is only stored and marks the data invalid; the next draw() rebuilds the
 * radios from both. A pick leaves the part untouched: it bubbles as an event that carries the
 * state's name, and whoever handles it has to apply it and set the slot again to refresh the
 * panel.
 */
#include "view/components/tuning/panels/TuningSelectedStateView.h"

#include "model/parts/Part.h"
#include "model/parts/PartSlot.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/tuning/panels/DiskOption.h"
#include "view/components/tuning/panels/PanelGround.h"
#include "view/components/tuning/panels/PanelStyle.h"
#include "view/components/tuning/panels/RadioColumn.h"

namespace gearwick {

namespace {

constexpr double INDENT = 5;
constexpr double TEXT_SIZE = 6;
constexpr double TITLE_TEXT_SIZE = 8;
constexpr QSizeF TITLE_SIZE{200, 15};
constexpr double FIRST_RADIO_Y = 1;
constexpr double FIRST_RADIO_Y_BELOW_TITLE = 11;

QString stateNameOf(const std::shared_ptr<PartSlot>& slot) {
    const auto state = slot && slot->selectedPart ? slot->selectedPart->selectedState() : nullptr;
    return state ? state->nameOfState : QString();
}

// The first choice, with the empty name, stands for neither state and keeps its "NO STATE" label
// if the part has no lights or neon. A part with both gets "OFF", "ON" for neon, then the lights,
// because neon is inserted right behind the first.
std::vector<RadioColumn::Choice> choicesFor(const Part& part, const Language& language) {
    std::vector<RadioColumn::Choice> choices{{"NO STATE", {}}};
    if (part.getState(StateName::LIGHTS)) {
        choices.front().label = language.translate("mob_features", "lights_off").toUpper();
        choices.push_back({language.translate("mob_features", "lights_on").toUpper(), StateName::LIGHTS});
    }
    if (part.getState(StateName::NEON)) {
        choices.front().label = "OFF";
        choices.insert(choices.begin() + 1, {"ON", StateName::NEON});
    }
    return choices;
}

} // namespace

TuningSelectedStateView::TuningSelectedStateView()
    : m_ground(addNew<PanelGround>(PanelGround::Edge::Left)),
      m_neonTitle(addNew<MultilingualLabel>(PanelStyle::text(TITLE_TEXT_SIZE))),
      m_radios(addNew<RadioColumn>(TEXT_SIZE, INDENT)) {
    setWidth(WIDTH);
    m_neonTitle->setText("NEON");
    m_neonTitle->setPosition(INDENT, 0);
    m_neonTitle->setSize(TITLE_SIZE.width(), TITLE_SIZE.height());
    m_neonTitle->setVisible(false);
    m_radios->addEventListener(RadioColumn::PICKED, lifetime(), [this](const QString& name) { choose(name); });
}

void TuningSelectedStateView::setPartSlot(std::shared_ptr<PartSlot> partSlot) {
    m_partSlot = std::move(partSlot);
    invalidate(Invalid::DATA);
}

void TuningSelectedStateView::updateWithLanguage(const Language& language) {
    m_language = language;
    invalidate(Invalid::DATA);
}

void TuningSelectedStateView::draw() {
    m_ground->cover(actualSize());
    m_radios->setSize(actualWidth(), actualHeight());
    // The labels need a language, so no radios are listed before one arrives; its arrival
    // invalidates the data again.
    if (!m_language)
        return;

    const auto part = m_partSlot ? m_partSlot->selectedPart : nullptr;
    // Must precede listStates(), which reads the title's visibility to place the radios.
    m_neonTitle->setVisible(part && part->getState(StateName::NEON));
    if (part)
        listStates(*part);
    else
        m_radios->showNotice(m_language->translate("mob_colors", "noPartSelected"));
}

void TuningSelectedStateView::listStates(const Part& part) {
    const auto choices = choicesFor(part, *m_language);
    // Every name holds the empty one of the first radio, which is thus selected unless a later one is.
    QString selected;
    for (const auto& choice : choices) {
        // A substring test, since a state's name can be composed of several. The last match wins:
        // if the name holds both neon and lights, the lights radio is selected.
        if (stateNameOf(m_partSlot).contains(choice.name))
            selected = choice.name;
    }
    const double top = m_neonTitle->visible() ? FIRST_RADIO_Y_BELOW_TITLE : FIRST_RADIO_Y;
    // With the title, a height of 50 and two choices, (50 - 11) / 2 = 19.5 gives radios 19 high,
    // or RADIO_HEIGHT if that is less.
    const double room = (actualHeight() - top) / static_cast<double>(choices.size());
    m_radios->showChoices(choices, selected, top, std::min(RadioColumn::RADIO_HEIGHT, std::floor(room)));
}

void TuningSelectedStateView::choose(const QString& stateName) {
    // The part's present state decides the event, not the name just picked.
    const bool composed = DiskOption::anyOccursIn(stateNameOf(m_partSlot));
    bubbleEvent(composed ? STATE_SELECTED_FOR_DISK_SETTINGS : STATE_SELECTED, {stateName});
}

} // namespace gearwick
