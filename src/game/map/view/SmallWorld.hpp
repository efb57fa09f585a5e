/// The minimap of a scene chosen on the world map. A tap on it starts the walk across scenes.
#pragma once

#include "game/map/view/MiniMap.hpp"

namespace korivan {

struct CacheEvent;

/// It takes its marks from the scene manager's world cache when the `SMALLWORLD_` events say so.
class SmallWorld : public MiniMap {
public:
    SmallWorld();

    /// Turns to a scene, as yet without marks, and loads its picture.
    void setMapImage(int sceneId);

    void walkToNpc(int npcTypeId) const;
    /// Ends where the role enters the scene.
    static void walkIntoScene(int sceneId);

    /// 0 until a scene has been chosen.
    int worldMapID = 0;

protected:
    int flaggedScene() const override { return worldMapID; }
    void onMarkTap(const SmallElement& mark) override;
    void onGroundTap(Point scenePixel) override;

private:
    void onPictureLoaded(const CacheEvent& event);
    void showExits(int sceneId);
    void showNpcs(int sceneId);
    void onWalkComplete();

    Ref<Sprite> exits_;
    Ref<Sprite> npcs_;
    std::string pictureUrl_;
};

} // namespace korivan
