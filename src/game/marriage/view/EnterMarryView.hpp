/// The banquet notice: the server's announcement, the couple's portraits and the way into the hall.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;
class FriendHead;

class EnterMarryView : public Sprite, public Closable {
public:
    EnterMarryView();

    /// The server's own markup.
    void setTxt(std::string_view html);
    /// The groom's and the bride's careers.
    void createHead(int careerM, int careerW);
    bool isPop() const { return parent() != nullptr; }
    void setIsPop(bool shown);

private:
    void enter();

    Ref<DisplayObject> skin_;
    Ref<CustomTextfield> text_;
    Ref<FriendHead> groom_;
    Ref<FriendHead> bride_;
};

} // namespace korivan
