#pragma once

#include <memory>

namespace gearwick {

class DisplayObject;

/// Shows objects on top of all that the stage holds. Below a modal one lies an overlay that takes the touches beside it
/// and dims the screen, the less the further the pop-up has slid down from the centre. Pop-ups are not disposed here.
class PopUpManager {
public:
    enum class Modality { Modal, NonModal };

    PopUpManager() = delete;

    /// Puts `popUp` on top, centred. One that is shown already comes to the top with the new modality, and neither
    /// moves nor leaves the stage.
    static void addPopUp(const std::shared_ptr<DisplayObject>& popUp, Modality modality = Modality::Modal);
    /// Takes the pop-up and its overlay off the stage; so does removing or disposing it directly. Anything that is no
    /// pop-up is ignored.
    static void removePopUp(DisplayObject& popUp);

    [[nodiscard]] static bool isPopUp(const DisplayObject& object);
    [[nodiscard]] static bool hasModalPopUp();
};

} // namespace gearwick
