/*
 * Draws a tray icon with a request counter at its lower right, which stays hidden while the icon
 * stands for a single request.
 */
#include "game/shell/tray/IconNotificationBase.hpp"

#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kBattlegroundIndent = 6;
constexpr Point kCounterOffset{20, 15};
constexpr double kCounterWidth = 20;

} // namespace

// The counter is placed relative to the icon, so `icon_` must stay declared before `txt_`.
IconNotificationBase::IconNotificationBase(std::string_view iconName, bool isBattleground)
    : icon_(AssetManagement::scaleDisPlay(
          placeSymbol(*this, iconName, isBattleground ? kBattlegroundIndent : 0))),
      txt_(addLabel(*this, "1",
                    {.x = icon_->x() + kCounterOffset.x,
                     .y = icon_->y() + kCounterOffset.y,
                     .width = kCounterWidth,
                     .align = TextAlign::Right,
                     .bold = true})) {
    txt_->setClipsText(false);
    txt_->setVisible(false);
    setButtonMode(true);
}

void IconNotificationBase::updeteTxt() {
    // Counting starts at 1 for the first request, so the first call shows 2.
    txt_->setText(std::to_string(++count_));
    txt_->setVisible(true);
}

} // namespace korivan
