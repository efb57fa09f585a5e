/// The minimap of the current scene. It follows the scene model whether it is shown or not.
#pragma once

#include "game/map/view/MiniMap.hpp"

#include <map>

namespace korivan {

class Shape;
struct TeamMateWalk;

class SmallMap : public MiniMap {
public:
    SmallMap();
    ~SmallMap() override;

    /// Starts a scene.
    void build();

protected:
    int flaggedScene() const override;
    void onMarkTap(const SmallElement& mark) override;
    void onGroundTap(Point scenePixel) override;

private:
    /// One kind of mark by id; an exit's is its index.
    struct Marks {
        void remove(int id);
        void clear();

        Ref<Sprite> layer;
        std::map<int, Ref<SmallElement>> byId{};
    };

    void listenToContents();
    void start();
    void leaveScene();
    void clearMarks();
    void mark(Marks& marks, int id, SmallElement::Record record, bool flag = false);
    void followRecords();
    void followTeamMate(const TeamMateWalk& report);
    void followRole();
    void drawPath(const std::vector<Point>& path);
    void endWalk();

    Marks exits_;
    Marks npcs_;
    Marks monsters_;
    /// Team mates too.
    Marks players_;
    Ref<Shape> path_;
    Ref<SmallElement> role_;
};

} // namespace korivan
