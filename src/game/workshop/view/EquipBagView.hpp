/// The list of the role's weapons beside the fusion window, in pages of 25. A press puts a weapon into the
/// fusion window's lower or higher slot; every weapon that the bag-wide disable event names stays greyed.
/// It has no close button: it shows and hides with the fusion window.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class EquipBagGridItem;
class EquipBagPage;
class EquipComposeView;
class IItemIcon;

class EquipBagView : public PopContainer {
public:
    explicit EquipBagView(const Ref<EquipComposeView>& compose);

    void setIsPop(bool shown) override;
    /// The list afresh from the bag, from page 1.
    void updateBagGoods();
    void lockIcon(int itemId);
    void unlockIcon(int itemId);
    /// Shows the fusion quest's guide beside the first listed weapon that it names.
    void setGuide();

    const Ref<EquipBagGridItem>& grid() const { return grid_; }
    const Ref<EquipBagPage>& pages() const { return pages_; }
    const std::vector<int>& lockList() const { return lockList_; }

private:
    void fill();
    void onPress(const Ref<IItemIcon>& icon);
    /// Whether no weapon on the page has the subtype and a lower rank.
    bool isLowestOfItsKind(int subtype, int step) const;
    void onDisabled(int itemId);
    void onEnabled(int itemId);
    void setGuideArrow();

    Weak<EquipComposeView> compose_;
    Ref<EquipBagGridItem> grid_;
    Ref<EquipBagPage> pages_;
    std::vector<int> lockList_;
    std::size_t weaponCount_ = 0;
};

} // namespace korivan
