#include "game/marriage/MarryController.hpp"

#include "game/marriage/events.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {

void MarryController::init() {
    dispatcher.addEventListener(EventName::PEIOUCALL, this, &MarryController::onSpouseCall);
}

void MarryController::onSpouseCall(const SpouseCall& call) {
    if (ownRole().vipType() != 0) {
        peiouSceneId = call.sceneId;
        peiouX = call.x;
        peiouY = call.y;
        send(48023,
             CCMD48023{.a_type = CCMD48023::kVip, .b_sceneId = call.sceneId, .c_x = call.x, .d_y = call.y});
        return;
    }
    Alert::show("您确定要花5000铜币传送过去吗？", "传送提示", Alert::kYesNo,
                {this,
                 [call] {
                     send(48023, CCMD48023{.a_type = CCMD48023::kPaid,
                                           .b_sceneId = call.sceneId,
                                           .c_x = call.x,
                                           .d_y = call.y});
                 }},
                {}, "传送", "取消");
}

} // namespace korivan
