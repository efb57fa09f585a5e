/// The guild warehouse's grid of five rows of five: a bag item dropped on it is put in, and an icon dragged
/// out of it or pressed twice is taken out.
#pragma once

#include "ui/icons/DoublePress.hpp"
#include "ui/icons/MultipleIconSlot.hpp"

#include <map>

namespace korivan {

class IItemIcon;
struct SCMDItemData;

class GuildWareHouseItems : public MultipleIconSlot {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 5;
    static constexpr int kCells = kRows * kColumns;
    static constexpr const char* kLoadingTips = "资料加载中";

    // What `putIn` gives back; the drop router does not read it.
    static constexpr int kNoIcon = -2;
    static constexpr int kRefused = -1;
    static constexpr int kWaiting = -3;

    GuildWareHouseItems();

    /// A bag item dropped on the grid: asks to put it in.
    int putIn(const Ref<IIcon>& icon) override;
    /// Asks to take out the item of the icon at that place.
    Ref<IIcon> pullOut(int index) override;
    void clear() override;

    /// Shows a warehouse icon in the first free cell.
    void addItemIcon(const Ref<IItemIcon>& icon);
    /// Shows the waiting put-in of that item, if there is one and a cell is free.
    void addFromPrepareList(int itemId);
    /// Takes the item's icon out of the grid; its cell stays free.
    void removeFromPrepareList(int itemId);
    void unlockIcon(int itemId);

    /// A stack's count as its icon shows it, at least 1.
    static int countOf(const IItemIcon& icon);
    static Ref<IItemIcon> makeIcon(const SCMDItemData& record);

protected:
    void onIconPress(const MouseEvent& event) override;

private:
    void giveTips(const Ref<IIcon>& icon);
    void askToTakeOut(const Ref<IItemIcon>& icon);

    std::map<int, Ref<IItemIcon>> prepareToAdd_;
    std::map<int, bool> prepareToRemove_;
    DoublePress presses_;
};

} // namespace korivan
