/// The favourite and designated-lover windows: one named player, typed or picked among the online friends,
/// is invited to a date.
#pragma once

#include "game/dating/view/LoveView.hpp"

#include <string>

namespace korivan {

class CustomComboBox;
class CustomTextInput;

class FindFavorView : public LoveView {
public:
    static constexpr char kFindFavor[] = "find_favor";
    static constexpr char kGivenLover[] = "given_lover";

    explicit FindFavorView(std::string mode);

    /// Refills the friend drop-down from the friend list.
    void setFriendBox();
    void dispose() override;

private:
    bool isGivenLover() const { return mode_ == kGivenLover; }
    void onChoice();
    void confirm();

    std::string mode_;
    Ref<CustomTextInput> nameInput_;
    Ref<CustomComboBox> friends_;
};

} // namespace korivan
