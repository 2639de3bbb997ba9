/*
 * Ties an editing model, which holds text, caret and selection, to a line view that shows them.
 * Keys, input-method text, touches and setText() all change the model inside edit(), which
 * compares the text before and after, so moving the caret sends no CHANGE. The line gets the new
 * text and caret later, in draw(). While focused, the field also listens to touches on the whole
 * stage; m_focused becomes false only in focusLost(), where that listening and the blinking end.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/text/EditableText.h"
#include "platform/controls/text/TextLineView.h"
#include "platform/display/Stage.h"

namespace gearwick {

namespace {

constexpr Seconds BLINK_INTERVAL = 0.5s;
constexpr double DEFAULT_WIDTH = 100;
constexpr QChar MASK{u'\u2022'};

} // namespace

TextInput::TextInput() : m_editable(std::make_unique<EditableText>()), m_line(addNew<TextLineView>()) {
    setHitsAsWhole(true);
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { clearFocus(); });
}

TextInput::~TextInput() = default;

QString TextInput::text() const {
    return m_editable->text();
}

void TextInput::setText(const QString& text) {
    // Setting the same text again leaves the caret and selection where they are.
    if (text != m_editable->text())
        edit([&] { m_editable->setText(text); });
}

void TextInput::setDisplayAsPassword(bool password) {
    assign(m_password, password, Invalid::STYLES);
    m_editable->setSecret(password);
}

void TextInput::setFormat(TextFormat format) {
    format.align = HorizontalAlign::Left;
    assign(m_format, std::move(format), Invalid::STYLES);
    // measure() reads the height of the line, so the line needs the new format now and not only at
    // the next draw().
    updateLineText();
}

void TextInput::setPadding(QMarginsF padding) {
    assign(m_padding, padding, Invalid::LAYOUT);
}

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    removeChild(std::exchange(m_background, std::move(skin)));
    if (m_background)
        addChildAt(m_background, 0);
    invalidate(Invalid::STYLES);
}

void TextInput::setFocus() {
    if (m_focused || !isOnStage() || !visible() || !isEnabled())
        return;
    // Has to be set before restartBlinking(), which starts the timer only for a focused field.
    m_focused = true;
    m_touchedSinceFocus = false;
    stage().addEventListener(TOUCH, m_focusScope.renew(), [this](const TouchEvent& event) { handleStageTouch(event); });
    stage().keyboard().setFocus(lifetime(), *this);
    restartBlinking();
    invalidate(Invalid::STATE);
}

void TextInput::clearFocus() {
    if (m_focused && hasStage())
        stage().keyboard().clearFocus();
}

void TextInput::setVisible(bool visible) {
    Control::setVisible(visible);
    if (!visible)
        clearFocus();
}

void TextInput::draw() {
    // A field that was disabled gives up the focus here, at its next draw, before m_focused
    // decides whether a caret is shown.
    if (!isEnabled())
        clearFocus();
    if (m_background)
        m_background->setSize(actualWidth(), actualHeight());

    const QRectF room = localBounds() - m_padding;
    const TextLineView::Editing editing{m_editable->caret(), m_editable->anchor(), m_editable->composingLength()};
    updateLineText();
    // Padding wider than the field would make the room's width negative, hence the lower bound.
    m_line->setView(std::max(0.0, room.width()), m_focused ? std::optional(editing) : std::nullopt);
    m_line->setPosition(room.left(), room.center().y() - m_line->height() / 2);
}

QSizeF TextInput::measure() const {
    // The length of the text plays no part: with 5 of padding left and right, the width is 110.
    return QSizeF(DEFAULT_WIDTH, m_line->height()).grownBy(m_padding);
}

void TextInput::onDispose() {
    clearFocus();
    Control::onDispose();
}

bool TextInput::keyPressed(const KeyEvent& event) {
    // A listener to CHANGE or ENTER may drop the last outside reference to the field while this
    // method is still running.
    const auto keepAlive = sharedFrom(this);
    if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter) {
        // Composing ends before ENTER goes out, so its listeners find the text settled.
        edit([this] { m_editable->finishComposing(); });
        dispatchEvent(ENTER);
        return true;
    }
    bool used = false;
    edit([&] { used = m_editable->applyKey(event); });
    return used;
}

void TextInput::inputMethodText(const QString& committed, const QString& composing) {
    edit([&] { m_editable->compose(committed, composing); });
}

void TextInput::focusLost() {
    // Comes before edit(), whose restartBlinking() would otherwise start the timer again for a
    // field without focus.
    m_focused = false;
    m_focusScope.cancel();
    edit([this] { m_editable->moveCaret(m_editable->caret(), EditableText::Selection::Drop); });
}

TextInputState TextInput::textInputState() const {
    constexpr Qt::InputMethodHints SECRET =
        Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    // The input method keeps what it is composing itself.
    const int composing = m_editable->composingLength();
    // The composing text ends at the caret. With "abc" settled and "de" being composed, the caret
    // is at 5; taking off 2 reports "abc" with the cursor at 3.
    const int caret = m_editable->caret() - composing;
    return {.text = shownText().remove(caret, composing),
            .cursor = caret,
            .anchor = m_editable->anchor() - composing,
            .cursorRect = m_line->transformTo(nullptr).mapRect(m_line->caretRect()),
            .hints = m_password ? SECRET : Qt::ImhNone};
}

void TextInput::handleTouch(const TouchEvent& event) {
    const auto touch = event.touchOn(*this);
    if (!touch || !isEnabled())
        return;
    const int index = m_line->caretAt(touch->locationIn(*m_line).x());
    const auto placeCaret = [&](EditableText::Selection selection) {
        edit([&] { m_editable->moveCaret(index, selection); });
    };

    if (!m_focused) {
        // The focus waits for the end of the touch, which may yet turn out to scroll the form.
        if (touch->phase == TouchPhase::Ended && touchRect().contains(touch->locationIn(*this))) {
            placeCaret(EditableText::Selection::Drop);
            setFocus();
        }
    } else if (touch->tapCount > 1) {
        // Later phases of a multiple tap are ignored, so a small movement of the finger does not
        // change the selected word.
        if (touch->phase == TouchPhase::Began)
            edit([&] { m_editable->selectWordAt(index); });
    } else if (touch->phase == TouchPhase::Began) {
        placeCaret(EditableText::Selection::Drop);
    } else if (touch->phase == TouchPhase::Moved) {
        // Extends from the anchor that the start of this touch has set.
        placeCaret(EditableText::Selection::Extend);
    }
}

void TextInput::handleStageTouch(const TouchEvent& event) {
    // The flag is read before this event can set it, so only a touch that began in an earlier
    // event, after setFocus(), can end the focus. A touch that something on the stage has claimed
    // leaves the focus alone.
    const auto touch = event.touchOn(stage(), TouchPhase::Ended);
    if (touch && !touch->isTouching(*this) && !stage().touchClaimant(touch->id) && m_touchedSinceFocus)
        clearFocus();
    // The tap on a button that hands this field the focus must not take it away again.
    m_touchedSinceFocus = m_touchedSinceFocus || event.touchOn(stage(), TouchPhase::Began);
}

void TextInput::edit(const std::function<void()>& change) {
    const QString before = m_editable->text();
    change();
    restartBlinking();
    invalidate(Invalid::DATA);
    if (m_editable->text() != before)
        dispatchEvent(CHANGE);
}

// Each edit starts the cycle afresh with the caret lit, so it stays visible during typing: lit at
// 0 s, dark at 0.5 s, lit again at 1 s.
void TextInput::restartBlinking() {
    m_blinkScope.cancel();
    m_line->setCaretLit(true);
    if (m_focused)
        clock().repeatCall(m_blinkScope.lifetime(), BLINK_INTERVAL,
                           [this] { m_line->setCaretLit(!m_line->isCaretLit()); });
}

// One dot stands for each UTF-16 unit, so an index into the dots is also an index into the real
// text; handleTouch() and textInputState() rely on that.
QString TextInput::shownText() const {
    return m_password ? QString(m_editable->text().size(), MASK) : m_editable->text();
}

void TextInput::updateLineText() {
    m_line->setText(shownText(), m_format);
}

} // namespace gearwick
