/// The battlefield window: the last battle's first ten by kills with the own place, the prizes of the first
/// ten, the rules of the daily prize, and the buttons to enter, sign up, see the heroes and claim the prize.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomList;
class CustomNumber;
class TipHelps;
struct LastBattleChange;

class SportView : public PopContainer {
public:
    /// Raised on the window by the sign-up button.
    static constexpr Event<> ENTER_FOR_SPROT{"enter_for_sport"};

    SportView();
    ~SportView() override;

    /// Builds the content afresh at every showing and asks for the last battle; hiding tears it down.
    void setIsPop(bool shown) override;
    /// Enables or disables the prize button. Nothing while the window is hidden.
    void showPrizeBtn();
    void hidePrizeBtn();

private:
    void build();
    void tearDown();
    void onLastBattle(const LastBattleChange& change);
    void IntoLevel1();
    void IntoLevel15();
    void IntoLevel25();
    void IntoLevel35();

    Ref<Sprite> content_;
    Ref<CustomList> list_;
    Ref<CustomNumber> ownRank_;
    Ref<DisplayObject> notRanked_;
    Ref<DisplayObject> prizeButton_;
    std::vector<Ref<TipHelps>> boxTips_;
    bool isPrizeEnabled_ = false;
};

} // namespace korivan
