/// Attaches tooltips, for the game and for the widget kit.
#pragma once

#include "base/Instances.hpp"
#include "game/shell/tips/TipHelps.hpp"

namespace korivan {

class ToolTipManager : public Object,
                       public ITooltipService,
                       public IItemCatalogue,
                       public Single<ToolTipManager> {
public:
    /// Each call adds one more tooltip to the target; of several, the last one stays visible.
    Ref<TipHelps> setToolTip(const Ref<InteractiveObject>& target, const std::string& text,
                             const Ref<DisplayObject>& picture = {});

    Ref<ITipHelper> createTipHelper() override;
    void cancelTip() override;
    Ref<DisplayObject> equipTooltipPicture(int itemId, int templateId) override;
    std::string itemPictureUrl(int templateId) override;
    std::string itemTips(int templateId) override;
    bool isEquipment(int templateId) override;
    std::string equipDetails(int templateId) override;
    Ref<DisplayObject> equipDetailsPicture(int templateId) override;
    void listenForEquipDetails(Object& receiver, Callback<int> arrived) override;
    void stopEquipDetails(const Object& receiver) override;

protected:
    void init() override;
};

} // namespace korivan
