/// The picture of the world, with a symbol for each scene that glows under the pointer.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class BitmapData;

class WorldOverview : public Sprite {
public:
    /// With the id of the scene whose symbol was tapped.
    static constexpr Event<int> SCENE_CHOSEN{"worldSceneChosen"};

    WorldOverview();
    ~WorldOverview() override;

private:
    struct SceneSymbol {
        bool isOpaqueAtPointer();

        Ref<Sprite> sprite;
        /// Its own pixels, drawn when they are first needed.
        Ref<BitmapData> mask{};
    };

    void adopt(const Ref<Sprite>& sprite);
    SceneSymbol* symbolOf(const MouseEvent& event);
    void onHover(const MouseEvent& event);
    void setGlowing(const Ref<Sprite>& sprite);
    void onTap(const MouseEvent& event);

    Ref<Sprite> worldMap_;
    std::vector<SceneSymbol> symbols_;
    Ref<Sprite> glowing_;
};

} // namespace korivan
