/// The eight god pearls: a ring of eight slots with the worn pearls, which a tap takes off, and a scrolling
/// list of the owned pearls, which a tap puts on.
#pragma once

#include "display/Sprite.hpp"

#include <array>
#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
class IItemIcon;
class PearlIcon;
struct SCMD38004Item;
struct SCMD38005Item;

class AchievePearlPanel : public Sprite {
public:
    static constexpr int kSlotCount = 8;

    AchievePearlPanel();
    ~AchievePearlPanel() override;

    void updateEquipPearl(const std::vector<SCMD38004Item>& list);
    void updateUnEquipPearl(const std::vector<SCMD38005Item>& list);
    void updateSinglePearl(int id, int typeId, int position);
    void deleteSinglePearl(int id, int typeId, int position);
    /// The icon of an empty slot, 1 to 8.
    static Ref<IItemIcon> getDefaultIcon(int slot);
    /// The wearing effect of a pearl type, after a line break; empty when it has none.
    static std::string getTips(int typeId);
    /// The large icon of a pearl, with its catalogue tooltip and wearing effect.
    static Ref<IItemIcon> pearlIcon(int id, int typeId);

    /// What slot 1 to 8 shows.
    const Ref<IItemIcon>& slotIcon(int slot) const { return slots_.at(slot - 1); }
    const std::vector<Ref<PearlIcon>>& ownedIcons() const { return owned_; }
    bool showsHelp() const;

private:
    void putIcon(int position, const Ref<IItemIcon>& icon);
    void showHelp(bool shown);

    std::array<Ref<IItemIcon>, kSlotCount> slots_;
    std::vector<Ref<PearlIcon>> owned_;
    Ref<CustomVScrollPane> pane_;
    Ref<CustomTextfield> help_;
};

} // namespace korivan
