/*
 * Shows a slot's colour and material as a sample that can be pressed, and widens to uncover a list
 * of materials. The setters only store and invalidate; draw() refreshes what is marked once there
 * is a language, and then lays out all parts. open() and close() move the width, and a picked
 * radio goes through chooseMaterial(), which bubbles the choice. showsMaterial and
 * showsOnlyMaterials have to be set before initialize(), which reads them as it builds the parts.
 */
#include "view/components/tuning/panels/TuningSelectedColorView.h"

#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/tuning/panels/PanelGround.h"
#include "view/components/tuning/panels/PanelStyle.h"
#include "view/components/tuning/panels/RadioColumn.h"

namespace gearwick {

namespace {

constexpr InvalidationFlag INVALID_COLOR{"color"};
constexpr InvalidationFlag INVALID_SLOT{"slot"};

constexpr QRectF COLOR_LABEL{5, 2, 54, 25};
constexpr QRectF MATERIAL_LABEL{5, 23, 54, 10};
constexpr double TEXT_SIZE = 7;
constexpr double MATERIAL_TEXT_SIZE = 5;
constexpr double SAMPLE_MARGIN = 5;
constexpr double SEPARATOR_X = 71;
/// Where the radios' icons stand in the open panel, and in the bare list of materials.
constexpr double RADIO_X = 80;
constexpr double BARE_RADIO_X = 10;
constexpr double NOTICE_GAP = 5;
constexpr double FIRST_RADIO_Y = -3;
constexpr Seconds ANIMATION_TIME = 0.3s;

std::shared_ptr<PartMaterial> selectedMaterialOf(const std::shared_ptr<PartSlot>& slot) {
    return slot && slot->selectedPart ? slot->selectedPart->selectedMaterial : nullptr;
}

std::optional<QString> nameOf(const std::shared_ptr<PartMaterial>& material) {
    return material ? std::optional(material->name) : std::nullopt;
}

} // namespace

TuningSelectedColorView::TuningSelectedColorView() {
    setWidth(WIDTH);
}

void TuningSelectedColorView::setPartSlot(std::shared_ptr<PartSlot> partSlot) {
    m_partSlot = std::move(partSlot);
    setPartColor(m_partSlot ? m_partSlot->selectedColor : nullptr);
    invalidate(INVALID_SLOT);
}

void TuningSelectedColorView::setPartColor(std::shared_ptr<PartColor> color) {
    m_partColor = std::move(color);
    invalidate(INVALID_COLOR);
}

void TuningSelectedColorView::updateWithLanguage(const Language& language) {
    m_language = language;
    // The colour's name, the material's name and the radios are all translated, so one flag would
    // not do.
    invalidate();
}

void TuningSelectedColorView::initialize() {
    m_ground = addNew<PanelGround>(PanelGround::Edge::Right);
    m_ground->setVisible(showsMaterial);
    addColorDisplay();

    m_separator = addNew<Quad>(1, 0, PanelStyle::SEPARATOR_COLOR);
    m_separator->setPosition(SEPARATOR_X, PanelStyle::SEPARATOR_INSET / 2);
    m_separator->setTouchable(false);

    // The bare list starts at the left edge. Otherwise the column starts at the separator, at 71,
    // so an indent of 9 puts the icons at 80.
    m_materials = showsOnlyMaterials ? addNew<RadioColumn>(TEXT_SIZE, BARE_RADIO_X)
                                     : addNew<RadioColumn>(TEXT_SIZE, RADIO_X - SEPARATOR_X, NOTICE_GAP);
    m_materials->addEventListener(RadioColumn::PICKED, lifetime(),
                                  [this](const QString& name) { chooseMaterial(name); });
}

void TuningSelectedColorView::addColorDisplay() {
    const auto display = addNew<Sprite>();
    display->setVisible(!showsOnlyMaterials);
    const auto addLabel = [&](const QRectF& place, double textSize) {
        auto label = display->addNew<MultilingualLabel>(PanelStyle::text(textSize, HorizontalAlign::Center));
        label->setPosition(place.topLeft());
        label->setSize(place.width(), place.height());
        return label;
    };
    m_colorLabel = addLabel(COLOR_LABEL, TEXT_SIZE);
    m_colorLabel->setWordWrap(true);
    m_materialLabel = addLabel(MATERIAL_LABEL, MATERIAL_TEXT_SIZE);
    m_sample = display->addNew<Image>();

    // Added last, the button lies over the labels and the sample and takes the presses on them.
    m_pressArea = display->addNew<Button>();
    m_pressArea->addEventListener(Button::TRIGGERED, lifetime(), [this] {
        // Without materials the view is a mere swatch, whose owner listens on the swatch itself,
        // so that press does not bubble.
        if (showsMaterial)
            bubbleEvent(TOGGLE_COLOR_SELECTION);
        else
            dispatchEvent(SWATCH_PRESSED);
    });
}

void TuningSelectedColorView::draw() {
    // What is skipped for want of a language is not lost, as updateWithLanguage() invalidates the
    // view again.
    if (m_language && isInvalid(INVALID_COLOR))
        showColor();
    if (m_language && isInvalid(INVALID_SLOT)) {
        showMaterialName(selectedMaterialOf(m_partSlot));
        listMaterials();
    }
    layout();
}

void TuningSelectedColorView::showColor() {
    // A slot takes precedence over a colour given to setPartColor(), and is read anew because its
    // selection may have changed since.
    if (m_partSlot)
        m_partColor = m_partSlot->selectedColor;
    const auto color = m_partColor ? m_partColor : PartColor::noColor();

    const QString translation = m_language->translate("mob_colors", color->name);
    m_colorLabel->setText((translation == "??" ? color->name : translation).toUpper());
    m_colorLabel->updateWithLanguage(*m_language);

    const auto material = selectedMaterialOf(m_partSlot);
    // A metal material is shown without the slot's paint.
    const Rgb paint = material && material->isMetal() ? PartColor::NO_COLOR : color->value;
    const bool asIcon = color->isCustom && showsIconForCustomColors;
    m_sample->setTexture(assetManager().getTexture(asIcon ? "customColor" : "colorSample"));
    // The icon keeps its own colours; only the plain sample is tinted.
    m_sample->setColor(asIcon ? NO_TINT : paint);
}

void TuningSelectedColorView::showMaterialName(const std::shared_ptr<PartMaterial>& material) {
    m_materialLabel->setText(material ? titleOf(*material) : QString());
    m_materialLabel->updateWithLanguage(*m_language);
}

QString TuningSelectedColorView::titleOf(const PartMaterial& material) const {
    return m_language->translate("materials", material.name).toUpper();
}

void TuningSelectedColorView::listMaterials() {
    // m_opening says where the panel is heading, not where it is. The radios are therefore listed
    // while the panel still widens, and are cleared when it starts to close.
    if (!m_partSlot || !(m_opening || showsOnlyMaterials)) {
        m_materials->clear();
        return;
    }
    const auto part = m_partSlot->selectedPart;
    if (!part) {
        m_materials->showNotice(m_language->translate("mob_colors", "noPartSelected"));
        return;
    }

    const auto state = part->selectedState();
    std::vector<RadioColumn::Choice> choices;
    // The materials of a selected state replace those of the part itself.
    for (const auto& material : (state ? state : part)->possibleMaterials())
        choices.push_back({titleOf(*material), material->name});

    auto selected = nameOf((state ? state : part)->selectedMaterial);
    // A state without a material of its own choosing shows its first one as selected. This only
    // marks the radio and stores nothing; a part without a state shows no selection.
    if (state && !selected && !choices.empty())
        selected = choices.front().name;
    // The bare list marks a present choice only for the slot that stands for all.
    if (showsOnlyMaterials && m_partSlot->name() != SlotName::ALL)
        selected.reset();
    m_materials->showChoices(choices, selected, FIRST_RADIO_Y);
}

void TuningSelectedColorView::chooseMaterial(const QString& name) {
    const auto part = m_partSlot ? m_partSlot->selectedPart : nullptr;
    const auto material = part ? part->getPossibleMaterial(name) : nullptr;
    if (!material) {
        // Only the state has this material, so the radios go back to the one in force.
        invalidate(INVALID_SLOT);
        return;
    }
    showMaterialName(material);
    // The material decides in showColor() whether the sample shows paint, so the colour has to be
    // refreshed too.
    invalidate(INVALID_COLOR);
    bubbleEvent(MATERIAL_SELECTED, {material, m_partSlot});
}

void TuningSelectedColorView::open() {
    // A second call while the panel opens or stands open does not restart the animation.
    if (!m_opening)
        animateTo(true);
}

void TuningSelectedColorView::close(bool animation) {
    if (!animation) {
        // The tween has to end before the width is set, or it would go on to change it. This
        // branch runs even if the panel is closed already, whereas an animated close then does
        // nothing.
        m_animation.cancel();
        m_opening = false;
        invalidate(INVALID_SLOT);
        setWidth(WIDTH);
        finishAnimation();
    } else if (m_opening) {
        animateTo(false);
    }
}

void TuningSelectedColorView::animateTo(bool open) {
    m_opening = open;
    m_animating = true;
    invalidate(INVALID_SLOT);
    // Renewing the lifetime drops a tween that is still under way, so an opening that is reversed
    // halfway does not have two tweens pulling at the width.
    tween(m_animation.renew(), *this, ANIMATION_TIME, Easing::EaseOut)
        .width(open ? OPENED_WIDTH : WIDTH)
        .onComplete([this] { finishAnimation(); });
}

void TuningSelectedColorView::finishAnimation() {
    // m_opened changes only here, at the end of the movement, while m_opening changes at its
    // start.
    m_opened = m_opening;
    m_animating = false;
}

DisplayObject* TuningSelectedColorView::hitTest(QPointF local, HitMode mode) {
    // A moving panel keeps its touches from its own parts and from what lies behind it.
    DisplayObject* hit = Control::hitTest(local, mode);
    // A miss stays a miss, so touches outside the panel still reach other objects while it moves.
    return hit && m_animating ? this : hit;
}

void TuningSelectedColorView::layout() {
    m_ground->cover(actualSize());
    m_pressArea->setSize(actualWidth(), actualHeight());
    // The sample is centred in the closed width, so it stays in place while the panel widens.
    m_sample->setPosition((WIDTH - m_sample->width()) / 2, actualHeight() - m_sample->height() - SAMPLE_MARGIN);

    m_separator->setHeight(actualHeight() - PanelStyle::SEPARATOR_INSET);
    m_separator->setVisible(actualWidth() > SEPARATOR_X);
    // The line fades in with the width, from 0 when closed to 0.5 halfway and 1 when fully open.
    m_separator->setAlpha((actualWidth() - WIDTH) / (OPENED_WIDTH - WIDTH));

    // The radios are laid out for the open panel, which uncovers them as it grows.
    const double left = showsOnlyMaterials ? 0 : SEPARATOR_X;
    m_materials->setX(left);
    m_materials->setSize((showsOnlyMaterials ? actualWidth() : OPENED_WIDTH) - left, actualHeight());
    // At a width of 101 the clip shows the first 30 of the column. Below 71 the difference is
    // negative, and the clip is kept at zero width.
    m_materials->setClipRect(QRectF(0, 0, std::max(0.0, actualWidth() - left), actualHeight()));
}

} // namespace gearwick
