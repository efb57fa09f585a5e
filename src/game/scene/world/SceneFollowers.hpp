/// The pets, escorted NPCs and carts that follow the players of the scene.
#pragma once

#include "game/scene/SceneParts.hpp"

#include <map>
#include <string>
#include <utility>

namespace korivan {

class Follower;
class FollowerSceneVo;

class SceneFollowers final : public SceneJob {
public:
    /// The record's id and its kind.
    using Key = std::pair<int, std::string>;

    static constexpr int kEscortColor = 3;

    using SceneJob::SceneJob;

    static Ref<FollowerSceneVo> getEscortSceneVo(int playerId, int npcId, const std::string& name,
                                                 int colorType = kEscortColor);

    const std::map<Key, Ref<Follower>>& all() const { return followers_; }
    /// The pet that is out with a player, if any.
    Ref<Follower> petOf(int playerId) const;

    void changePet(const Ref<FollowerSceneVo>& pet);
    void changeEscortNPC(const Ref<FollowerSceneVo>& escort);
    void changeFollower(const Ref<FollowerSceneVo>& cart);
    void applyEscortOf(const PlayerBaseVo& player);
    /// Removes all that follow a player, and notes in their records that they are gone.
    void removeFollowerByClient(int playerId);
    void clear();

protected:
    void init() override;

private:
    void changeEscort(const Ref<FollowerSceneVo>& record, const char* kind);
    void addFollow(const Ref<FollowerSceneVo>& record);
    void removeFollow(const Key& key);

    std::map<Key, Ref<Follower>> followers_;
};

} // namespace korivan
