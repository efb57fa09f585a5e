/*
 * Draws an icon with a number beside it, and rewrites the number from the role info at each
 * CHANGE_JIN event.
 */
#include "game/role/view/CurrentGoldTxt.hpp"

#include "display/Bitmap.hpp"
#include "game/role/RoleManager.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

CurrentGoldTxt::CurrentGoldTxt() {
    add<Bitmap>(TembriBitMapData::getBitMapDataByKey("icon_gold"))->move(0, 2);
    goldNum_ = addLabel(*this, "", {.x = 30, .width = 100});
    // The event only reports later changes, so the first number is written here.
    showBalance();
    RoleManager::getInstance().roleInfo->addEventListener(PlayerInfoVo::CHANGE_JIN, this,
                                                          &CurrentGoldTxt::showBalance);
}

void CurrentGoldTxt::showBalance() {
    goldNum_->setText(std::to_string(RoleManager::getInstance().roleInfo->glod()));
}

} // namespace korivan
