/// The championship's full-screen window: the edition, the week's schedule, the champions, the two classes'
/// brackets and the ways to the rules, the own record, the prize, signing up and entering.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <array>
#include <memory>
#include <string>

namespace korivan {

class CustomTextfield;
class FlashEffect;
class FriendHead;
class MacthGoPanel;
class MovieClip;
class PicLoadingContent;
struct SCMD45102;

class SerGymkSingleView : public Sprite, public Closable {
public:
    // The size that positions inside frame_ are laid out for; layout divides the stage's size by
    // these two to get the scales.
    static constexpr double kFrameWidth = 1000;
    static constexpr double kFrameHeight = 580;

    SerGymkSingleView();
    ~SerGymkSingleView() override;

    bool isPop() const { return isPop_; }
    // The object outlives hiding: false only detaches it, so its listeners and last data stay.
    void setIsPop(bool shown);
    void glowRegistBtn(bool on);
    void glowEnterBtn(bool on);
    // Derived from the effect's pointer, so there is no separate flag to keep in step.
    bool isRegistGlowing() const { return static_cast<bool>(registGlow_); }
    bool isEnterGlowing() const { return static_cast<bool>(enterGlow_); }
    // Only locking is public. Unlocking is private and comes from onDataChange alone.
    void hidePrizeBtn();
    bool isPrizeEnabled() const { return prizeEnabled_; }
    MacthGoPanel& panel() const { return *panel_; }

    // Made in the constructor. It must not be cleared or replaced from outside, as glowEnterBtn
    // starts its effect on it.
    Ref<MovieClip> enterBtn;

private:
    Ref<MovieClip> makeButton(const char* symbol, const char* name, double x, double y);
    void onButtonTap(const MouseEvent& event);
    void onButtonOver(const MouseEvent& event);
    void onButtonOut(const MouseEvent& event);
    void enablePrizeBtn();
    void selectClass(int viewClass);
    void onTab(int viewClass);
    void askToSignUp();
    void onDataChange(const SCMD45102& reply);
    void showEdition(int number);
    void showChampion(const SCMD45102& reply);
    void onRegistSuccess();
    void layout();

    bool isPop_ = false;
    bool prizeEnabled_ = false;
    Ref<Sprite> background_;
    Ref<Sprite> frame_;
    Ref<Sprite> top_;
    // Set in the constructor and never null after it; panel() dereferences it without a test.
    Ref<MacthGoPanel> panel_;
    std::array<Ref<MovieClip>, 2> tabs_;
    // Runs parallel to tabs_: the same index means the same class.
    std::array<Ref<CustomTextfield>, 2> tabLabels_;
    Ref<MovieClip> prizeBtn_;
    Ref<MovieClip> registBtn_;
    Ref<DisplayObject> tianBg_;
    Ref<DisplayObject> diBg_;
    Ref<DisplayObject> whoFirst_;
    Ref<FriendHead> champion_;
    Ref<CustomTextfield> championName_;
    Ref<CustomTextfield> championServer_;
    Ref<CustomTextfield> lastServer_;
    Ref<CustomTextfield> lastName_;
    Ref<CustomTextfield> heading_;
    std::array<Ref<CustomTextfield>, 3> bouts_;
    // Hundreds, tens and units, from index 0.
    std::array<Ref<Sprite>, 3> digits_;
    Ref<DisplayObject> closeBtn_;
    std::unique_ptr<FlashEffect> registGlow_;
    std::unique_ptr<FlashEffect> enterGlow_;
};

} // namespace korivan
