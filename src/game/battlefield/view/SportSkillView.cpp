#include "game/battlefield/view/SportSkillView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/battlefield/events.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>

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
    if (const auto label = txt_.as<InteractiveObject>()) {
        label->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                [] { bus().dispatchEvent(EventName::PRESS_SPORT_SKILL); });
    }
    tip_->setToolTips(Ref<InteractiveObject>(this), "怒气必杀技\n对目标造成生命值总量50%的巨额伤害");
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

double SportSkillView::filled() const {
    return fullWidth_ > 0 ? mask_->width() / fullWidth_ : 0;
}

} // namespace korivan
