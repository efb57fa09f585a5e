/// The end of a championship bout: both fighters, the winner's mark, the score, and the way back to the
/// waiting area.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class Countdown;
class CustomButton;
class CustomTextfield;
class FriendHead;
struct SCMD45104;
struct SCMD45106;

class MacthOverView : public PopContainer {
public:
    static constexpr int kSeconds = 10;

    MacthOverView();
    ~MacthOverView() override;

    /// After a selection bout (kind 1) or a knock-out bout (kind 2). `portraitKey` is the opponent's career
    /// followed by the sex; "00" keeps the portrait shown before.
    void changeInfo(int kind, const SCMD45104& record, const std::string& portraitKey = {},
                    const std::string& opponentName = {});
    void changeInfo(int kind, const SCMD45106& record, const std::string& portraitKey = {},
                    const std::string& opponentName = {});
    /// True shows the pop-up at the next tick of the shared two-second timer.
    void setIsPop(bool shown) override;
    bool isPending() const { return pending_; }

private:
    void fill(bool won, const std::string& sentence, const std::string& portraitKey, const std::string& name);
    void showNow();
    void onTick(int left);
    void goBack();
    void centre();

    Ref<FriendHead> ownHead_;
    Ref<CustomTextfield> ownName_;
    Ref<FriendHead> otherHead_;
    Ref<CustomTextfield> otherName_;
    Ref<DisplayObject> leftMark_;
    Ref<DisplayObject> rightMark_;
    Ref<CustomTextfield> sentence_;
    Ref<CustomButton> backBtn_;
    Ref<Countdown> countdown_;
    Callback<> pendingShow_;
    bool pending_ = false;
};

} // namespace korivan
