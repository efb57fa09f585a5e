/// The coins of the god-evil field, which the own role picks up by coming close.
#pragma once

#include "game/scene/SceneParts.hpp"

#include <map>

namespace korivan {

class ArtRequest;
class GodEvilGold;

class GoldCoins final : public SceneJob {
public:
    /// The only scene that shows them.
    static constexpr int kGodEvilScene = 780;

    using SceneJob::SceneJob;

    const std::map<int, Ref<GodEvilGold>>& all() const { return coins_; }
    /// Announces every coin next to the own role.
    void eatCoinsInReach();
    void clear();

protected:
    void init() override;

private:
    void addGodEvilGold();
    void realAddGodEvilGold();
    void removeGodEvilGold(int index);

    std::map<int, Ref<GodEvilGold>> coins_;
    Ref<ArtRequest> art_;
};

} // namespace korivan
