/// The guide's small replies: the mentoring hint, an expired item, the flying mount and the VIP trial.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"

namespace korivan {

class BuyFlyHorse;
class IItemIcon;
struct SCMD16009;
struct SCMD16010;
struct SCMD30086;

class GuideOffers : public Controller {
public:
    GuideOffers();

    void addVipIcon(int typeId, Point from);
    void removeVipIcon();

private:
    void onMentoringHint(const SCMD30086& reply);
    void onItemExpired(const SCMD16009& reply);
    void onFlyHorseBought(const SCMD16010& reply);
    void onScreenSizeChange();

    Ref<IItemIcon> vipIcon_;
    Ref<BuyFlyHorse> buyFlyHorse_;
};

} // namespace korivan
