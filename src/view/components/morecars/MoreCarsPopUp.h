#pragma once

#include "view/components/core/PopUp.h"

namespace gearwick {

class Car;
class ImageLoaderWithStates;
class MultilingualButton;
class ScrollContainer;

/// Opens for a catalogue entry that stands for cars still to come, and asks for the user's feedback.
class MoreCarsPopUp : public PopUp, public Multilingual {
public:
    MoreCarsPopUp();

    void updateWithLanguage(const Language& language) override;

    /// The entry that was picked; its `moreCarsURL` takes the comments.
    std::shared_ptr<Car> car;

protected:
    void initialize() override;
    void draw() override;

private:
    std::shared_ptr<MultilingualButton> addButton(const QString& name, Rgb color, std::function<void()> onTap);
    void replaceCommentButton(Rgb color);
    void replacePicture(const QString& url);
    void layoutContent(double width);
    void leaveComment();

    std::shared_ptr<ScrollContainer> m_container;
    std::shared_ptr<ImageLoaderWithStates> m_picture;
    std::shared_ptr<MultilingualLabel> m_text;
    std::shared_ptr<MultilingualButton> m_commentButton;
    std::shared_ptr<MultilingualButton> m_thanksButton;
};

} // namespace gearwick
