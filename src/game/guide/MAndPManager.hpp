/// The icon that invites the player to find a master or to take apprentices, and the two windows behind it.
#pragma once

#include "base/Instances.hpp"

namespace korivan {

class IItemIcon;
class PopContainer;

class MAndPManager : public Object, public Single<MAndPManager> {
public:
    /// The kinds of icon, named by the level at which each comes.
    static constexpr int kMasterHint = 35;
    static constexpr int kApprenticeHint = 60;

    MAndPManager();

    /// Replaces the icon.
    void addIcon(int kind);
    void removeIcon();

private:
    void toggleWindow();
    void onScreenSizeChange();
    void setIconVisible(bool visible);

    Ref<IItemIcon> icon_;
    int kind_ = 0;
    Ref<PopContainer> getMasterView_;
    Ref<PopContainer> getPrenticeView_;
};

} // namespace korivan
