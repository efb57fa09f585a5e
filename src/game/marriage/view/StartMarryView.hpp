/// The proposal window: a name typed or taken from the friends who may be proposed to.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {

class CustomComboBox;
class CustomTextInput;

class StartMarryView : public Sprite, public Closable {
public:
    static constexpr int kIntimacy = 9000;
    static constexpr int kCost = 518720;

    StartMarryView();

    bool isPop() const { return parent() != nullptr; }
    void setIsPop(bool shown);
    /// The heading, then every friend online, female and close enough.
    void setFriendBox();

private:
    void chooseFriend();
    void propose();

    Ref<Sprite> skin_;
    Ref<CustomTextInput> _name;
    Ref<CustomComboBox> _friend;
};

} // namespace korivan
