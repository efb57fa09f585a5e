/// Asks the server to teleport the role to a quest's target, and sells the stones that this takes.
#pragma once

#include "core/Controller.hpp"
#include "game/quests/events.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class AutoWalk;
class JingdowinNoticePanel;
class TaskTipVO;
struct SCMD30027;
struct SCMD30090;

/// The item that a teleport uses up, unless the player is a VIP.
inline constexpr int kTransferStone = 28201;

class FlyShoes : public Controller {
public:
    explicit FlyShoes(const Ref<AutoWalk>& walk);

    static FlyShoesUse useFor(int questId, const TaskTipVO& target);

    /// Three quests recommend the fly shoes, once each, when they are ready to hand in.
    void offer(const TaskVO& quest);

private:
    void use(const FlyShoesUse& use);
    void onResult(const SCMD30090& reply);
    void actAfterLanding(const SCMD30027& push);
    void showJingdowinBuy();

    Ref<AutoWalk> walk_;
    Ref<JingdowinNoticePanel> jingdowinNotice_;
    OneShot flyAndAutoFight_;
};

} // namespace korivan
