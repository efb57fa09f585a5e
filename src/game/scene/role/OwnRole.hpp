/// Puts the own role's actor on the scene, takes it off, and sees it die and come back.
#pragma once

#include "game/scene/SceneParts.hpp"

namespace korivan {

class OwnRole final : public SceneJob {
public:
    enum class Entrance { AtOnce, FadeIn };

    /// The `PlayerBaseVo::state` of a player in offline practice.
    static constexpr int kStateMeditating = 7;

    using SceneJob::SceneJob;

    const Ref<Player>& actor() const { return actor_; }

    void addRole(Entrance entrance);
    void removeRole();
    /// The server has sent the own player again: if the role lies dead, that is its new life.
    void reliveIfDead(const Ref<PlayerBaseVo>& record);

protected:
    void init() override;

private:
    void makeActor();
    void takeSavedPose();
    void bringCompany();
    void onDead();

    Ref<Player> actor_;
};

} // namespace korivan
