/// The small Spring Festival panel: the lucky-bag drops with a walk to the event NPC, and the daily login
/// gift.
#pragma once

#include "game/festivals/view/base/PagedFestivalPanel.hpp"

namespace korivan {

class CustomButton;
class HuoDongGoodItems;

class SmallSpringFestivalPanel : public PagedFestivalPanel {
public:
    SmallSpringFestivalPanel();

protected:
    void buildPages() override;
    void pageShown(int page) override;
    void onResponseHuoDongStateHandler(const SCMD15092& reply) override;

private:
    Ref<HuoDongGoodItems> _loginGiftItem;
    Ref<CustomButton> _loginGiftBtn;
};

} // namespace korivan
