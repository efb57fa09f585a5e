/// A container with a title and a close button, which can be dragged by its background.
#pragma once

#include "ui/framework/Container.hpp"

namespace korivan {
class TextField;
}

namespace korivan::framework {

/// Its skin has the parts "__bg", which stretches, "__titleTxt", "__closeBtn", "__barMC" and "__content",
/// whose place in "__bg" gives the margins.
class TitleWindow : public Container {
public:
    /// The window does not remove itself; the pop-up manager does so on this event.
    static constexpr Event<> CLOSE{"close"};

    TitleWindow();

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    void setSkin(const std::string& symbol) override;
    void close();

protected:
    void layout() override;

private:
    void fitToContent();
    void sizeSkin();
    void onBackgroundPress(const MouseEvent& event);
    void followPointer(const MouseEvent& event);
    void endDrag();

    std::string title_;
    Ref<DisplayObject> frame_;
    Ref<TextField> titleTxt_;
    Ref<DisplayObject> closeBtn_;
    Ref<DisplayObject> barMC_;
    Point lastPointer_;
};

} // namespace korivan::framework
