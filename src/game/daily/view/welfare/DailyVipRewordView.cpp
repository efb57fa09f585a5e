/*
 * Shows the VIP level, a recharge bar towards the next level and the benefits of that level, and
 * dispatches the claim of the daily reward. The benefit texts come from a config file that the
 * constructor asks for and onFileLoaded parses into vipintro. The figures come through setData,
 * which looks the next level up in that map, so the benefits appear with a setData call made after
 * the file has been read.
 */
#include "game/daily/view/welfare/DailyVipRewordView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "formats/Xml.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "game/role/RoleManager.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cstdint>

namespace korivan {
namespace {

constexpr const char* kIntroduceFile = "assets/config/unpack/vipintroduce.xml";

// The position is the level, 0 to 15, so the order must not change and a new name goes at the end.
constexpr std::string_view vipLarr[] = {
    "非VIP",   "V I P",   "高级VIP", "终身VIP", "超级VIP", "终极VIP", "王级VIP", "皇级VIP",
    "至尊VIP", "妖级VIP", "仙级VIP", "魔级VIP", "神级VIP", "天级VIP", "宇宙VIP", "无敌VIP",
};

} // namespace

DailyVipRewordView::DailyVipRewordView() {
    setName("dailyvipRewardView");
    placeSymbol(*this, "commonBg4", 0, 0, 712, 372);
    skin_ = placeSymbol<Sprite>(*this, "task_VIPview", 6, 6);
    const Ref<Sprite> groove = skin_->child<Sprite>("bar");
    bar_ = groove->child("bar");
    // Clips the groove to the size of the bar, which hides the part that setData pushes out to the
    // left.
    groove->setScrollRect(Rect{0, 0, bar_->width(), bar_->height()});
    benefits_ = addHtmlLabel(
        *this, "",
        {.x = 206, .y = 150, .width = 300, .align = TextAlign::Center, .wrap = true, .name = "vipBenefits"});
    addButton(*this, "领取", {.x = 315, .y = 326, .name = "vipClaim"}, {this, &DailyVipRewordView::claim});

    LocalCacheManager& cache = LocalCacheManager::getInstance();
    // The listener goes on before the load starts, so that a file delivered at once is not missed.
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &DailyVipRewordView::onFileLoaded);
    cache.loadFile(kIntroduceFile);
}

DailyVipRewordView::~DailyVipRewordView() = default;

void DailyVipRewordView::onFileLoaded(const LocalCacheEvent& file) {
    // The cache reports other files through the same event, so the address is compared, and the
    // listener stays until this page's own file has come.
    if (file.url == kIntroduceFile) {
        LocalCacheManager::getInstance().removeEventListeners(this);
        parseIntroduce(file.data.xml);
    }
}

void DailyVipRewordView::parseIntroduce(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        // Assigning by index means that a repeated index keeps the last text, and parsing again
        // overwrites rather than adds.
        vipintro[item.attrInt("index")] = item.childText("tip");
    }
}

std::string DailyVipRewordView::vipName(int level) {
    return level >= 0 && level < std::ssize(vipLarr) ? std::string(vipLarr[level]) : std::string();
}

double DailyVipRewordView::barFraction(int recharged, int needed) {
    // At the top level nothing more is needed, and the bar is full.
    if (needed <= 0) {
        return 1;
    }
    // The cast comes before the division, which would otherwise drop the fraction: 30 of 120 gives
    // 0.25, and 150 of 120 is held at 1.
    return std::clamp(static_cast<double>(recharged) / needed, 0.0, 1.0);
}

void DailyVipRewordView::setData(const SCMD13063& reply) {
    const double width = bar_->width();
    // The bar is slid, not scaled. With a width of 200 and a fraction of 0.25, x is -200 + 50 =
    // -150, so 50 pixels of it show in the groove; a fraction of 1 puts it at 0.
    bar_->setX(-width + barFraction(reply.b_vip_la, reply.b_vip_lb) * width);
    const std::string next = vipName(reply.a_vip_b);
    skin_->child<TextField>("currentlv")
        ->setHtmlText("<font color='#FFFF00'>" + vipName(reply.a_vip_a) + "</font>");
    // The missing amount is worked out in 64 bits, so the subtraction cannot overflow, and it
    // stops at 0 when more has been recharged than needed.
    skin_->child<TextField>("intro")->setHtmlText(
        "再充值<font color='#FFC612'>" +
        std::to_string(std::max<std::int64_t>(0, std::int64_t{reply.b_vip_lb} - reply.b_vip_la)) +
        "</font>元，成为<font color='#FFC612'>" + next + "</font>,即可领取<font color='#FFC612'>" + next +
        "</font>大礼包。");
    // A level without a text in the map leaves the label as it was.
    if (const auto found = vipintro.find(reply.a_vip_b); found != vipintro.end()) {
        benefits_->setHtmlText(found->second);
    }
    skin_->child<TextField>("nextlv")->setHtmlText("<font color='#FFC612'>" + next + "</font>");
}

void DailyVipRewordView::claim() {
    // The level comes from the role's own data and not from the last reply. Level 0 gets a message
    // and no event goes out.
    if (RoleManager::getInstance().roleInfo->vipVo().vipLevel > 0) {
        bus().dispatchEvent(EventName::LOGIN_REWARDS_GET_REWARDS);
    } else {
        toast("您不是VIP不能领取!");
    }
}

} // namespace korivan
