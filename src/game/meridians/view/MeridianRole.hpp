/// The figure of the meridian page: eight points, one for each meridian.
#pragma once

#include "display/Sprite.hpp"
#include "game/meridians/MeridianVos.hpp"
#include "game/shell/effects/FlashEffect.hpp"

#include <set>

namespace korivan {

class PhysiqueRDitem;

/// A tap on a point changes nothing here: the page listens to the points.
class MeridianRole : public Sprite {
public:
    MeridianRole();
    ~MeridianRole() override;

    /// Builds the points anew, blank and with the first one selected.
    void setButton();
    /// By position; the meridian's id is one more.
    const std::vector<Ref<PhysiqueRDitem>>& rdBtns() const { return rdBtns_; }

    /// Works out `useArr` from the model's last list. Run it before styling the own role's points.
    void useMDArr();
    /// The ids of the meridians that are next in the training order.
    const std::set<int>& useArr() const { return useArr_; }

    /// Gives a point the level, look, tooltip and glow of a meridian.
    void rdStyle(const Meridian25030& meridian, const Ref<PhysiqueRDitem>& point, bool isOwn);

    /// The position of the selected point.
    int selected() const { return selected_; }
    /// 0 selects the first meridian, as 1 does.
    void setSelectedId(int id);

    void dispose() override;

private:
    void updateGlow(const Meridian25030& meridian, const Ref<PhysiqueRDitem>& point);
    void dropPoints();

    std::vector<Ref<PhysiqueRDitem>> rdBtns_;
    std::set<int> useArr_;
    /// By meridian id.
    std::map<int, FlashEffect> glows_;
    int selected_ = 0;
};

} // namespace korivan
