/// What the equipment pages of the own role and of another player share: a portrait between the worn slots.
#pragma once

#include "display/Sprite.hpp"

#include <optional>

namespace korivan {

class ArtClip;
class EquipItem;
class EquipmentVo;
class GoodsInfo;
class IntensifyPointEquipView;
class MovieClip;
class PicLoadingContent;
class TipSpot;

class EquipmentPanel : public Sprite {
public:
    explicit EquipmentPanel(bool ofOtherPlayer);
    ~EquipmentPanel() override;

    /// The portrait code of a fashion or a transformation; none for a picture that has no portrait.
    static std::optional<std::string> getShiZhuangStr(int pictureId, int career, int sex, int deform = 0);
    /// The portrait code of a player who shows `fashion`, which may be empty.
    static std::string portraitCode(const Ref<GoodsInfo>& fashion, int career, int sex, int level,
                                    int deform = 0);

    /// Replaces the icons of all slots but the mount's.
    void showEquipment(const EquipmentVo& worn, int ownerId);
    /// Replaces the icon of one slot; no entry empties it.
    Ref<EquipItem> showItem(int slot, const Ref<GoodsInfo>& entry, int ownerId);
    /// Both are empty when there is no such icon.
    Ref<EquipItem> itemAt(int slot) const;
    Ref<EquipItem> findItem(int id) const;

    void showHeading(const std::string& playerName, int level, int career, int fightValue);
    /// The portrait of that code, with the worn weapon in its hand when it is a career's own portrait. The
    /// worn slots are shown first.
    void showPortrait(const std::string& code);
    void showSpouse(const std::string& spouseName, int sex);
    void showTreasure(int familiarity);

    void dispose() override;

    /// The art, with the slot holders.
    Ref<Sprite> skin;
    Ref<IntensifyPointEquipView> strengthening;

protected:
    /// An icon has been put into its slot.
    virtual void onItemShown(EquipItem& /*item*/) {}

private:
    Ref<Sprite> holderOf(int slot) const;

    Ref<PicLoadingContent> portrait_;
    Ref<PicLoadingContent> heldWeapon_;
    Ref<TipSpot> spouse_;
    Ref<MovieClip> spouseHeart_;
    Ref<Sprite> treasureHolder_;
    Ref<ArtClip> treasure_;
};

} // namespace korivan
