/*
 * Fills a bar by widening a mask over it, and makes the button glow once the value reaches _max.
 * setProgress() drives both, and a tap on the button goes out as an event for others to handle.
 */
#include "game/wars/view/SiegeEncourageSkillBar.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Graphics.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/wars/events.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {

SiegeEncourageSkillBar::SiegeEncourageSkillBar() {
    setName("encourageSkillBar");
    const Ref<Sprite> skin = Reflection::createInstance("encourageChangSkillBar").as<Sprite>();
    skin_ = skin;
    addChild(skin_);
    bar_ = skin->getChildByName("_bar");
    button_ = skin->getChildByName("_gu");
    _maxBarWidth = bar_->width();
    // The mask copies the bar's size and place and joins the same parent, so the two line up.
    // Scaled to 0, it starts with nothing of the bar showing.
    mask_ = make<Sprite>();
    mask_->graphics().beginFill(0xFFFFFF).drawRect(0, 0, _maxBarWidth, bar_->height());
    mask_->move(bar_->x(), bar_->y());
    skin->addChild(mask_);
    bar_->setMask(mask_);
    mask_->setScaleX(0);
    ToolTipManager::getInstance().setToolTip(
        Ref<InteractiveObject>(this),
        "<font color='#0098FF'>鼓舞</font>\n只有帮主和长老才能发动。\n增加全体帮派成员攻击力和抗性。");
    onTap(button_, {this, &SiegeEncourageSkillBar::onEncourage});
}

void SiegeEncourageSkillBar::setProgress(int value) {
    progress_ = value;
    // 6 of 15 shows 0.4 of the bar, a negative value shows none, and 15 or more shows it full. The
    // cast prevents integer division, which would give 0 for anything below 15. progress_ keeps
    // the value as given.
    const double share = value >= _max ? 1.0 : static_cast<double>(std::max(value, 0)) / _max;
    mask_->setScaleX(share);
    if (value >= _max) {
        flash_.beginGlow(button_);
    } else {
        flash_.endGlow();
    }
}

double SiegeEncourageSkillBar::shownWidth() const {
    return _maxBarWidth * mask_->scaleX();
}

void SiegeEncourageSkillBar::stopFlashEffect() {
    flash_.endGlow();
}

void SiegeEncourageSkillBar::onEncourage() {
    // A dead role's tap is dropped; otherwise the event goes out whatever the progress is.
    if (ownRole().hp() <= 0) {
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::SIEGEBATTLE_GUWU_SKILL);
}

} // namespace korivan
