/*
 * Shows a glowing, clickable icon whose tooltip follows the guild name kept by SiegeBattleManager.
 * The manager's change event leads to onUpdateBangName(), which rewrites the tooltip, and a tap
 * sends out a request to find the tower. The first tap ends the glow for good. dispose() has to
 * run to detach the icon from the manager, which outlives it.
 */
#include "game/wars/view/SiegeDragonTowerIcon.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/MovieClip.hpp"
#include "display/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/events.hpp"
#include "ui/Reflection.hpp"

namespace korivan {
namespace {

constexpr std::string_view kPillarTip =
    "防守方玩家在龙柱附近可为龙\n塔增加防御。击败防守方玩家\n龙柱防御力下降。";

} // namespace

SiegeDragonTowerIcon::SiegeDragonTowerIcon() : tips_(make<TipHelps>()) {
    setName("dragonTowerIcon");
    art_ = Reflection::createInstance("dragontower_icon").as<MovieClip>();
    art_->setName("art");
    // Frame 1 is the resting look, and frame 2 shows while the pointer is over the art.
    art_->gotoAndStop(1);
    art_->setButtonMode(true);
    addChild(art_);
    flash_.beginGlow(art_);
    tips_->setToolTips(art_, std::string(kPillarTip));
    art_->addEventListener(MouseEvent::ROLL_OVER, this, [this] { art_->gotoAndStop(2); });
    art_->addEventListener(MouseEvent::ROLL_OUT, this, [this] { art_->gotoAndStop(1); });
    art_->addEventListener(MouseEvent::CLICK, this, &SiegeDragonTowerIcon::onTap);
    SiegeBattleManager::getInstance().addEventListener(SiegeBattleManager::SIEGEBATTLE_CHANGE_BANGNAME, this,
                                                       &SiegeDragonTowerIcon::onUpdateBangName);
}

SiegeDragonTowerIcon::~SiegeDragonTowerIcon() = default;

const std::string& SiegeDragonTowerIcon::tooltip() const {
    return tips_->toolTips();
}

void SiegeDragonTowerIcon::onUpdateBangName() {
    // After dispose() art_ is empty and the tips are disposed, so a late call must stop here.
    if (disposed_) {
        return;
    }
    // The guild's name meets the tooltip's markup.
    const std::string name = text::escapeMarkup(SiegeBattleManager::getInstance().currentBangName());
    // The text is built anew from the fixed tip each time, so a change of holder replaces the
    // guild line instead of adding another.
    tips_->setToolTips(art_,
                       StringTool::changeTxt("<font color='#006600'>龙柱占领方：{0}帮派</font>\n", name) +
                           std::string(kPillarTip));
}

void SiegeDragonTowerIcon::onTap() {
    // Done before the health check, so even a dead role's first tap ends the glow, though it sends
    // no request.
    if (!_hasClicked) {
        _hasClicked = true;
        flash_.endGlow();
    }
    if (ownRole().hp() <= 0) {
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::SIEGEBATTLE_FIND_DRAGONTOWER);
}

void SiegeDragonTowerIcon::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the cleanup, so a second call returns at once and does not touch the released
    // art.
    disposed_ = true;
    // The glow and the tooltip are both attached to the art, so they are ended before it is let
    // go.
    flash_.endGlow();
    tips_->dispose();
    SiegeBattleManager::getInstance().removeEventListeners(this);
    if (art_) {
        art_->removeEventListeners(this);
        art_->removeFromParent();
        art_.reset();
    }
    Sprite::dispose();
}

} // namespace korivan
