/// The ranking card: a ranked player's identity, figure, worn equipment and likes.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <string>

namespace korivan {

class CustomTextfield;
class EquipmentVo;
class FriendHead;
class IItemIcon;

/// What the card says of its player.
struct CardData {
    std::string horde;
    std::string playerName;
    int playerId = 0;
    int level = 0;
    std::string playerCareer;
    std::string playerSex;
};

/// The player's likes and dislikes; the fan's fields only when there is a fan.
struct LovedData {
    int lovedCount = 0;
    int FackCount = 0;
    std::string fansName;
    int CurrSpCount = 0;
    int fansId = 0;
    int fansCareer = 0;
    int fansSex = 0;
    int fansLev = 0;
};

/// The figure between the worn slots.
class IndividualEquipmentView : public Sprite {
public:
    IndividualEquipmentView();
    ~IndividualEquipmentView() override;

    /// Draws the player of `RankPlayer`.
    void creatPlayer();
    /// Draws the own role.
    void createRole();
    void creatEquipment(const EquipmentVo& worn, int playerId);
    /// Ignored for an item that no slot shows, unless it is the mount's.
    void setTooltip(int id, const std::string& html, const Ref<DisplayObject>& picture, bool isMount,
                    int strengthen);

private:
    void showFigure(int career, int sex);
    void askDetail(int slot);

    Ref<FriendHead> head_;
    std::array<Ref<IItemIcon>, 16> icons_;
    std::array<Ref<Sprite>, 16> holders_;
    int ownerId_ = 0;
};

class IndividualView : public PopContainer {
public:
    static constexpr Event<> CMD_LOVED{"cmdLoved"};
    static constexpr Event<> CMD_TUD{"cmdTud"};

    IndividualView();
    ~IndividualView() override;

    void updateData(const CardData& data);
    void updateLovedData(const LovedData& data);
    const CardData& shown() const { return data_; }

    Ref<IndividualEquipmentView> individualEquipment;

private:
    CardData data_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> identity_;
    Ref<CustomTextfield> loved_;
    Ref<CustomTextfield> fack_;
    Ref<CustomTextfield> fans_;
};

} // namespace korivan
