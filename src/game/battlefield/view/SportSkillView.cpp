#include "game/battlefield/view/SportSkillView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/actors/Player.hpp"
#include "game/battlefield/events.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>
#include <utility>

namespace korivan {

SportSkillView::SportSkillView() : mask_(make<Shape>()), tip_(make<TipHelps>()) {
    setName("sportSkillBar");
    const auto skin = Reflection::createInstance<Sprite>("jingjichangSkillBar");
    addChild(skin);
    bar_ = skin->child<DisplayObject>("_bar");
    txt_ = skin->child<DisplayObject>("_txt");
    fullWidth_ = bar_->width();
    mask_->graphics().beginFill(0x000000).drawRect(0, 0, 1, bar_->height());
    mask_->move(bar_->x(), bar_->y());
    skin->addChild(mask_);
    bar_->setMask(mask_);
    tip_->setToolTips(Ref<InteractiveObject>(this), "怒气必杀技\n对目标造成生命值总量50%的巨额伤害");
    // The tip tells what the skill does. A press on the label with a fighter chosen sends the skill at it,
    // now or once the role has walked up: that tap is answered, and its tip would only stand over the field
    // where the player looks for the next, so it opens none; nor does a tip stay once the skill has gone.
    if (const auto label = txt_.as<InteractiveObject>()) {
        label->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
            bus().dispatchEvent(EventName::PRESS_SPORT_SKILL);
            const Ref<Player> chosen = Scene::getInstance().clickTarget().as<Player>();
            usesTheSkill_ = chosen && chosen != Scene::getInstance().role();
        });
    }
    addEventListener(MouseEvent::MOUSE_DOWN, this,
                     [this] { usedByThisPress_ = std::exchange(usesTheSkill_, false); });
    addEventListener(MouseEvent::CLICK, this, [this] {
        if (usedByThisPress_) {
            closeTip();
        }
    });
    bus().addWeakEventListener(EventName::USE_SPORT_SKILL, this, &SportSkillView::closeTip);
    setProgress(0);
}

SportSkillView::~SportSkillView() = default;

void SportSkillView::setProgress(int rage) {
    const double share = std::clamp(static_cast<double>(rage) / max, 0.0, 1.0);
    mask_->setWidth(std::max(share * fullWidth_, 0.0));
    mask_->setVisible(true);
    if (rage >= max) {
        glow_.beginGlow(txt_);
    } else {
        glow_.endGlow();
    }
}

void SportSkillView::closeTip() {
    if (TipsCanvas* const canvas = TipsCanvas::existing()) {
        canvas->cancelTipOf(tip_.get());
    }
}

double SportSkillView::filled() const {
    return fullWidth_ > 0 ? mask_->width() / fullWidth_ : 0;
}

} // namespace korivan
