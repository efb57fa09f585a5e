/// Keeps one frame for each other member of the own team, in the model's order, with whether each is in the
/// current scene and the scene each was last seen moving in.
#pragma once

#include "game/teams/TeammateFrames.hpp"

#include <map>

namespace korivan {

class TeammateView;
struct TeamMateWalk;

class TeammateContainer : public TeammateFrames {
public:
    TeammateContainer();

    bool hasMan() const override { return !frames_.empty(); }
    Ref<TeammateView> frameOf(int id) const;

private:
    void synchronise();
    void onMateInfo();
    void onIntimacy();
    void onWalk(const TeamMateWalk& walk);
    void setOutRange(int id, bool out);
    void onSceneStart();

    Ref<Sprite> layer_;
    std::map<int, Ref<TeammateView>> frames_;
    std::map<int, int> mapIds_;
};

} // namespace korivan
