#include "game/shell/tips/ToolTipManager.hpp"

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

void ToolTipManager::init() {
    Instances::provide<ITooltipService>(this);
    Instances::provide<IEquipPictures>(this);
}

Ref<TipHelps> ToolTipManager::setToolTip(const Ref<InteractiveObject>& target, const std::string& text,
                                         const Ref<DisplayObject>& picture) {
    if (target.as<CustomTextfield>()) {
        target->setMouseEnabled(true);
    }
    Ref<TipHelps> tooltip = make<TipHelps>();
    tooltip->setToolTips(target, text, picture);
    return tooltip;
}

Ref<ITipHelper> ToolTipManager::createTipHelper() {
    return make<TipHelps>();
}

void ToolTipManager::cancelTip() {
    TipsCanvas::getInstance().cancelTip();
}

Ref<DisplayObject> ToolTipManager::equipTooltipPicture(int itemId, int templateId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(templateId);
    return basic && basic->type == GoodTypes::EQUIPMENT ? getEquipTooltipPic(itemId, templateId) : nullptr;
}

} // namespace korivan
