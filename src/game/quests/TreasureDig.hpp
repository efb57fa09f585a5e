/// The treasure that one main quest has the role dig for, in a scene of its camp.
#pragma once

#include "core/Controller.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class AutoWalk;
class Sprite;
class Treasure;
struct SCMD30010;

/// The scene view holds the spot, and asks for leave to dig when the role stands at it.
class TreasureDig : public Controller {
public:
    explicit TreasureDig(const Ref<AutoWalk>& walk);

    /// Outside the camp's dig scene it takes the spot away instead.
    void addTreasureToScene();
    /// Walks there from any scene, and digs on arrival if the spot has been placed.
    void walkToSpot();

private:
    void onDigAnswer(const SCMD30010& reply);
    void startDig(const Ref<Treasure>& spot);
    void finishDig();
    void lowerShield();

    Ref<AutoWalk> walk_;
    /// Keeps taps from everything under it while the role digs.
    Ref<Sprite> shield_;
    OneShot shieldLimit_;
};

} // namespace korivan
