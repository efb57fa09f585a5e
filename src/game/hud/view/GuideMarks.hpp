/// The arrows and tips with which the HUD leads a newcomer to its buttons.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <string_view>

namespace korivan {

class ButtomView;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;

class GuideMarks : public Object {
public:
    explicit GuideMarks(ButtomView& hud);
    ~GuideMarks() override;

    /// Points at a button of the bottom bar or, while that is folded, at the role panel that raises it.
    void leadToBarButton(std::string_view name);
    /// The bottom bar has begun to rise or fold.
    void followBottomBar();
    void pointAtDailyTarget();

    void addHangArrow();
    /// Whether there was one.
    bool removeHangArrow() { return remove(hangArrow_); }
    void addArenaArrow();
    void removeArenaArrow() { remove(arenaArrow_); }

    void showBonusTip();
    void hideBonusTip() { remove(bonusTip_); }

private:
    static void addArrow(Ref<MovieClip>& arrow, const Ref<DisplayObjectContainer>& holder, Point at,
                         double angle);
    static bool remove(Ref<MovieClip>& mark);
    void addHeadArrow();
    void pointAtBarButton(std::string_view name);

    Weak<ButtomView> hud_;
    Ref<MovieClip> headArrow_;
    Ref<MovieClip> hangArrow_;
    Ref<MovieClip> arenaArrow_;
    Ref<MovieClip> bonusTip_;
};

} // namespace korivan
