/*
 * Forwards each call to the flower effect or to the love controller's windows, so callers need not
 * know either; the rose-giving dialog is popped up first and gets its item id afterwards.
 */
#include "game/dating/roses.hpp"

#include "game/bag/records.hpp"
#include "game/dating/LoveController.hpp"
#include "game/dating/view/FlowerEffect.hpp"
#include "game/dating/view/ValentineDayView.hpp"

namespace korivan {

void startFlowerRain(int ms) {
    FlowerEffect::getInstance().StartEffect(ms);
}

void showRoseGiving(int goodId) {
    ValentineDayView& dialog = LoveController::getInstance().roseGivingDialog();
    dialog.setIsPop(true);
    dialog.goodId = goodId;
}

void showRosesReceived(const SCMD15056& roses) {
    LoveController::getInstance().showRosesReceived(roses);
}

} // namespace korivan
