/// A pet, an escorted NPC or a cart that keeps itself near a player, without the path finder.
#pragma once

#include "game/actors/LiveThing.hpp"
#include "game/role/FollowerSceneVo.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class ArtClip;
class CustomTextfield;
class NPCChat;
class Player;
struct PetGrowth;
struct SettingInfo;

class Follower : public LiveThing {
public:
    /// The scene passes `!isCartArt(record->urlId)` for `autoTalk`.
    explicit Follower(const Ref<FollowerSceneVo>& record, bool autoTalk = true);
    static bool isCartArt(int urlId);
    void dispose() override;

    /// Empty once the owner has gone.
    Ref<Player> owner() const { return owner_.lock(); }
    void setOwner(const Ref<Player>& owner);
    /// It stays readable after `dispose`.
    const Ref<FollowerSceneVo>& petSceneVo() const { return petSceneVo_; }
    void setPetSceneVo(const Ref<FollowerSceneVo>& record) { petSceneVo_ = record; }
    bool isHide() const { return isHide_; }

    void step();
    /// One decision: stay, walk after the owner or jump to it.
    void followToOwner();
    void positionToOwner();
    void moveComplete() override;

    /// Markup.
    void say(const std::string& text);
    void toAttack() override;
    void update() override;
    void updatePetDesig();
    int getBodyHeight() const override;
    void loadDefautRes();

protected:
    void updateAction() override;

private:
    void makeLabels();
    void setHidden(bool hidden);
    /// `MOVEBEFROEDIS` pixels along the line from here through the owner.
    Point leadOffset(Point ownerAt) const;
    void playAttack();
    void endAttackFun();
    void autoSay();
    void onSettingChanged(const SettingInfo& settings);
    void onPetGrown(const PetGrowth& growth);

    Ref<FollowerSceneVo> petSceneVo_;
    Weak<Player> owner_;
    int SHORTEST_DIS;
    int LONGEST_DIS;
    int MOVEBEFROEDIS;
    Ref<ArtClip> body_;
    Ref<CustomTextfield> designation_;
    /// The quality and the growth that the designation shows.
    std::pair<int, int> designated_{};
    Ref<NPCChat> chatText_;
    OneShot attackEnd_;
    int stepsSincePlan_ = 0;
    bool isHide_ = false;
};

} // namespace korivan
