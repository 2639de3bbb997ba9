#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ListBase.h"

namespace gearwick {

/// All of a PickerList that does not depend on the type of its items: the button, and the drop-down that it opens.
///
/// The drop-down is the list itself, put on top of the stage right below the button; it is as wide as the button unless
/// its width is set. A tap on a row, a touch beside the list and the back key close it. The picker sends CHANGE
/// whenever the list does.
class PickerListBase : public Control {
public:
    static constexpr EventType<> OPEN{"open"};
    static constexpr EventType<> CLOSE{"close"};

    /// The button fills the picker, which is as large as the button was unless its size is set.
    [[nodiscard]] Button& button() const { return *m_button; }
    void setButton(std::shared_ptr<Button> button);

    [[nodiscard]] bool isOpen() const { return static_cast<bool>(m_dropDown); }
    /// Does nothing off the stage.
    void openList();
    void closeList();

protected:
    explicit PickerListBase(std::shared_ptr<ListBase> list);

    void draw() override;
    void onDispose() override;

    /// What the button says for the present selection.
    [[nodiscard]] virtual QString buttonLabel() const = 0;

private:
    void placeList();

    std::shared_ptr<ListBase> m_list;
    std::shared_ptr<Button> m_button;
    std::shared_ptr<Sprite> m_dropDown;
    Scope m_buttonListener{lifetime()};
    Scope m_whileOpen{lifetime()};
};

} // namespace gearwick
