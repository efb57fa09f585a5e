/*
 * Builds the server-opening panel: a vertical tab bar, eleven prepared pages and one date line
 * that they share. The platform selects one of two text sets, and in the alternative set two pages
 * have no tab, so tab positions and page numbers differ from the eighth tab on. The constructor
 * builds all pages up front; a tab change then swaps the page in the page area, asks for claim
 * states on the fourth and fifth tabs and rewrites the date. Answers arrive through setTime,
 * setVIPState, setGetEquipState and setEquipInfo, which update widgets made during construction.
 * Claims, the mall and the rankings are reached by events on the bus.
 */
#include "game/festivals/view/KaifuPanel.hpp"

#include "core/ConfigManager.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/GlobalUtil.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/base/FestivalBackground.hpp"
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/rankings/events.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/icons/IIcon.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/services.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/openWebPage.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

constexpr int kDay = 86'400;
// Sizes both text sets and bounds the page numbers, so a new page needs an entry in each set and a
// case in pageText, windowOfPage and makePage wherever their default branches don't suit it.
constexpr int kPages = 11;
constexpr int kVipCard = 28604;
constexpr int kVipChargeNeeded = 100;
constexpr int kEquipChargeNeeded = 1000;
constexpr char kBackground[] = "assets/mapAssets/kaifu/kaifubg.png";
constexpr Point kPageAt{192, 40};
constexpr double kPageWidth = 455;
constexpr double kTextY = 28;
// Offset of the date line from the page's left edge. Together with kTextY it sets the date right
// after the time label that opens each page text, so a change to that label, its size or the
// text's position calls for a new value here.
constexpr double kTimeX = 74;
constexpr std::uint32_t kTitleRed = 0xFF0000;
constexpr std::uint32_t kTimeWhite = 0xFFFFFF;

constexpr std::array kAlternativePlatforms{ConfigManager::VESPIN, ConfigManager::DORVIN,
                                           ConfigManager::GARVELIN, ConfigManager::KVB};

/// The career's equipment on page 5, by career 1 to 5.
constexpr std::array kCareerEquipment{11203, 12203, 13203, 14203, 15203};

// Also used by kRankButtons, where caption is the button's label and title holds the ranking
// category sent with the event.
struct PageText {
    const char* caption;
    const char* title;
};

// An entry's index is its page number less 1. The strings are dereferenced without a null check,
// so a page without a tab needs an empty string and not a null pointer.
constexpr std::array<PageText, kPages> kDefaultTexts{{
    {"新手大礼包", "激活新手卡,领价值1000元宝大礼包"},
    {"首充豪华大礼包", "首次充值送价值2500元宝大奖"},
    {"商城开放超优惠", "开服优惠，物超所值"},
    {"充值送VIP", "累积充值100元宝即送1天VIP"},
    {"充值送紫装", "累积充值1000元宝即送职业神装"},
    {"冲级达人", "冲级无极限，尽显达人本色"},
    {"寻找新寸芒", "最强战力，霸气侧漏"},
    {"绝世神兵", "绝世神兵，势不可挡"},
    {"神兽降临", "神兽降临，风起云涌"},
    {"Korivan霸主", "Korivan霸主，威风凛凛"},
    {"最强帮派", "勇闯辟地阵，一战动世人"},
}};

/// Pages 8 and 10 have no tab in the alternative set.
constexpr std::array<PageText, kPages> kAlternativeTexts{{
    {"新手大礼包", "激活新手卡,领价值1000元宝大礼包"},
    {"首充豪华大礼包", "首次充值送价值2500元宝大奖"},
    {"商城开放超优惠", "开服优惠，物超所值"},
    {"充值送VIP", "累积充值100元宝即送1天VIP"},
    {"充值送紫装", "累积充值1000元宝即送职业神装"},
    {"练级我最强", "练功我最强，衝等新寸芒"},
    {"战力我最高", "Korivan求败，战斗力排行榜"},
    {"", ""},
    {"神兽降临", "养宠我最行，超级女神榜"},
    {"", ""},
    {"最强帮派", "团结力量大，帮派排行榜"},
}};

// Page number by tab position. It must list, in order, exactly the pages with a caption in
// kAlternativeTexts: positions 0 to 6 are pages 1 to 7, position 7 is page 9 and position 8 is
// page 11.
constexpr std::array kAlternativePageOfTab{1, 2, 3, 4, 5, 6, 7, 9, 11};

/// The ranking buttons of pages 6 to 11: caption and ranking category.
constexpr std::array<PageText, 6> kRankButtons{{
    {"查看等级排行", "等级排行"},
    {"查看战斗排行", "战斗力排行"},
    {"查看武器排行", "武器排行"},
    {"查看女神排行", "女神排行"},
    {"查看辟地阵霸主排行", "辟地阵霸主"},
    {"查看帮派排行", "帮派排行"},
}};

std::string label(std::string_view text) {
    return fmt::format("<b><font color='#FFFF00'>{}</font></b><br>", text);
}

std::string green(std::string_view text) {
    return fmt::format("<font color='#00FF00'>{}</font>", text);
}

// The rest of the time label's line stays blank on purpose, since kaifuDateTxt is laid over it.
// The label therefore has to remain the first line of each page text.
std::string opening(std::string_view intro) {
    return label("活动时间：") + "<br>" + label("活动简介：") + std::string(intro) + "<br><br>";
}

// The second notice, that equal values are not ranked apart, is added only for pages 6 to 9, whose
// rewards follow a player's place in a list.
std::string mailNotice(bool sameValues) {
    std::string text =
        label("注意事项：") + green("1.活动结束后1-3个工作日内，运营人员会将奖励发放到角色的系统邮箱中。");
    if (sameValues) {
        text += "<br>" + green("2.奖励以排行榜的实际排名为准，数值相同者不另作区分。");
    }
    return text;
}

// The list's name is inserted into a shared sentence; pages 8 and 9 append their own rule for a
// player with several entries.
std::string rankingIntro(std::string_view list) {
    return fmt::format("开服活动期间，以{}的排名为准，活动结束时名列前茅的玩家可获得丰厚奖励。", list);
}

/// The page texts below the titles. Ranking pages take their brackets from the text set in use.
std::string pageText(int page, bool alternative) {
    switch (page) {
    // The link's event name is not examined when it is tapped: makePage decides by page number
    // what a link does, so all links in one page text lead to the same action.
    case 1:
        return opening("凡在本服创建角色的玩家，均可激活新手卡，领取价值1000元宝的新手大礼包。") +
               label("新手大礼包内容：") +
               "小绑定元宝×5、回城石×5、传送石×20、还魂草×5、藏宝图×2、烟花×3、玫瑰花束×1、"
               "VIP体验卡×1、坐骑进化石×10<br><br>" +
               label("新手大礼包领取流程：") +
               "1.到官网领取新手卡：<u><a href='event:newGuy'><font color='#00FF00'>点我领取</font></a></u><br>"
               "2.点击界面上方的日常图标，打开日常界面，找到礼包选项；<br>"
               "3.在礼包中选择新手礼包，输入新手卡的序列号，即可领取新手大礼包。";
    case 2:
        return opening(
                   alternative
                       ? "在本服首次充值成功的玩家，不论金额多少，都可以获得价值2500元宝的首充豪华大礼包。"
                       : "凡在本服首次充值成功的玩家，无论充值多少，均可获赠价值2500元宝的首充豪华大礼包。") +
               label("首充豪华大礼包内容：") +
               "绑定元宝×200、九转还魂草×5、回城石×10、传送石×50、坐骑进化石×20、封印符×10、"
               "封灵神符×5、女神合欢散×2、天机卷×5、幸运袋×1<br><br>" +
               "首充成功后，大礼包将以系统邮件的形式发放。" + green("点击界面上的信封图标即可打开邮件面板。");
    case 3:
        return opening("开服前3天，<u><a href='event:mall'><font color='#00FF00'>商城优惠特区</font></a></u>"
                       "将以超低价格限量出售以下物品，先到先得！") +
               "<b><font color='#CC66FF'>仙灵召唤卡：</font></b>召唤仙灵相助，限时五折。<br><br>"
               "<b><font color='#CC66FF'>时装优惠礼包：</font></b>内含精美时装，只需平日半价。<br><br>"
               "<b><font color='#CC66FF'>VIP半年卡：</font></b>半年尊享VIP特权，开服特惠。<br><br>"
               "<b><font color='#CC66FF'>幸运袋：</font></b>打开可获得随机珍稀道具。";
    case 4:
        return opening(
            "活动期间，累计充值达到100元宝的玩家，可领取绑定的<font color='#FF9900'>【VIP1天卡】</font>"
            "一张，使用后获得1天VIP身份，尊享VIP特权。");
    case 5:
        return opening(
            "活动期间，累计充值达到1000元宝的玩家，可领取绑定的本职业<font color='#CC66FF'>+5镇妖护腕</font>"
            "一件。");
    case 6:
        return opening(rankingIntro("等级排行榜")) + label("活动奖励：（绑定）") +
               (alternative ? "第1名：1000元宝<br>第2-5名：500元宝<br>第6-10名：200元宝<br>"
                            : "第1名：坐骑进化石×50<br>第2名：坐骑进化石×30<br>第3名：坐骑进化石×20<br>"
                              "第4名：坐骑进化石×15<br>第5名：坐骑进化石×10<br>第6-10名：坐骑进化石×5<br>") +
               mailNotice(true);
    case 7:
        return opening(rankingIntro("战斗力排行榜")) + label("活动奖励：") +
               (alternative ? "第1名：1000元宝<br>第2-5名：500元宝<br>第6-10名：200元宝<br>"
                            : "第1名：1000元宝<br>第2名：800元宝<br>第3名：600元宝<br>第4名：400元宝<br>"
                              "第5名：300元宝<br>第6-10名：100元宝<br>") +
               mailNotice(true);
    case 8:
        return opening(rankingIntro("武器排行榜") + "同一角色多把武器上榜时，只按其中最高的名次发放奖励。") +
               label("活动奖励：（绑定）") +
               "第1名：封灵神符×30<br>第2名：封灵神符×20<br>第3名：封灵神符×15<br>第4名：封灵神符×10<br>"
               "第5名：封灵神符×8<br>第6-10名：封灵神符×5<br>" +
               mailNotice(true);
    case 9:
        return opening(rankingIntro("女神排行榜") + "同一角色多位女神上榜时，只按其中最高的名次发放奖励。") +
               label("活动奖励：（绑定）") +
               (alternative ? "第1名：女神合欢散×20<br>第2-5名：女神合欢散×10<br>第6-10名：女神合欢散×5<br>"
                            : "第1名：女神合欢散×15<br>第2-5名：女神合欢散×8<br>第6-10名：女神合欢散×4<br>") +
               mailNotice(true);
    case 10:
        return opening("活动结束时，辟地阵最高三层的所有玩家均可获得奖励。") + label("活动奖励：（绑定）") +
               "第1层：九转还魂草×10<br>第2层：九转还魂草×6<br>第3层：九转还魂草×3<br>" + mailNotice(false);
    // Page 11 ends up here, as would any number without a case.
    default:
        return opening(alternative ? "活动结束时，帮派排行榜前十名帮派的帮主与成员均可获得奖励。"
                                   : "活动结束时，每个阵营排名第一的帮派帮主可获得奖励。") +
               label("活动奖励：") +
               (alternative ? "帮派成员：幸运袋×1，帮主另得绑定铜币×100000<br>" : "帮主：2000元宝<br>") +
               mailNotice(false);
    }
}

/// The window of a page in days; 0 for the pages that never end.
int windowOfPage(int page) {
    // The values are compared with the opening day in refreshDateText: with 3, day 3 still shows
    // the dates and day 4 shows the end notice.
    switch (page) {
    case 1:
    case 2: return 0;
    case 3: return 3;
    case 4: return 2;
    default: return 7;
    }
}

} // namespace

KaifuPanel::KaifuPanel() {
    setName("kaifuPanel");
    // Decided before anything is built, because the tabs, the page texts and pageOfTab all depend
    // on it and have to agree on one set.
    alternative_ = isPlatform(kAlternativePlatforms);
    placeSymbol(*this, "commonBg1", 10, 30, 170, 390)->setName("tabBg");
    tabs_ = place<TabBar>(*this, 15, 36, 160.0, 39.0, -5.0, 1u, true, 14.0, 0xFFFFFFu, 0xFFF4ADu);
    tabs_->setName("kaifuTabs");
    tabs_->setDirection(TabBarDirection::VERTICAL);
    std::vector<TabBar::Entry> captions;
    const auto& texts = alternative_ ? kAlternativeTexts : kDefaultTexts;
    for (const PageText& text : texts) {
        // Skipping empty captions closes the gaps: the alternative set yields nine tabs for eleven
        // pages, and pageOfTab undoes the shift.
        if (*text.caption != '\0') {
            captions.emplace_back(text.caption);
        }
    }
    tabs_->setDataProvider(std::move(captions));
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &KaifuPanel::onTabChange);
    placeSymbol(*this, "commonBg1", 180, 30, 475, 390)->setName("pageBg");
    place<FestivalBackground>(*this, 182, 32, std::string(kBackground));
    pageArea_ = place<Sprite>(*this, kPageAt.x, kPageAt.y);
    pageArea_->setName("kaifuPageArea");
    // A child of the panel and not of pageArea_, so it survives the removal of the page at each
    // tab change and one field serves all pages. It stands at 192 + 74 = 266 across and 40 + 28 =
    // 68 down.
    kaifuDateTxt = place<CustomTextfield>(*this, kPageAt.x + kTimeX, kPageAt.y + kTextY);
    kaifuDateTxt->setName("kaifuDate");
    kaifuDateTxt->setBold(true);
    kaifuDateTxt->setSize(13);
    kaifuDateTxt->setWidth(400);
    kaifuDateTxt->setSelectable(false);
    // Must precede the first tab selection, whose handler takes its page from pages_ and writes to
    // kaifuDateTxt.
    buildPages();
    tabs_->setIndex(0);
}

KaifuPanel::~KaifuPanel() = default;

void KaifuPanel::buildPages() {
    // Pages without a tab are built too, which keeps the index in pages_ equal to the page number
    // less 1 in both text sets.
    for (int page = 1; page <= kPages; ++page) {
        pages_.push_back(makePage(page));
    }
}

// Lays out a page from the top: title, text, then the controls that suit its number. As a side
// effect, pages 4 and 5 fill the members for the claim buttons and the equipment icon, on which
// the state setters rely.
Ref<Sprite> KaifuPanel::makePage(int page) {
    Ref<Sprite> holder = make<Sprite>();
    holder->setName(fmt::format("kaifuPage{}", page));
    const PageText& text =
        (alternative_ ? kAlternativeTexts : kDefaultTexts)[static_cast<std::size_t>(page) - 1];
    // In the alternative set pages 8 and 10 have no title, so they borrow the default one. Only
    // the title falls back; the page text still follows alternative_.
    const PageText& title = *text.title != '\0' ? text : kDefaultTexts[static_cast<std::size_t>(page) - 1];
    addLabel(*holder, title.title, {.size = page == 1 ? 16.0 : 15.0, .color = kTitleRed, .bold = true});
    const double textWidth = page == 3 ? 420 : kPageWidth - 10;
    const Ref<CustomTextfield> body =
        addHtmlLabel(*holder, pageText(page, alternative_),
                     {.y = kTextY,
                      .width = textWidth,
                      .size = 12,
                      .wrap = true,
                      .leading = page == 3 ? 6.0 : 2.0,
                      .name = "pageText"},
                     {this, [page](const TextEvent& event) {
                          // Only pages 1 and 3 carry links, so the page number alone tells which
                          // action is meant and the event goes unused.
                          if (page == 1) {
                              openNamedWebPage("newGuy", {}, "_blank");
                          } else if (page == 3) {
                              bus().dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
                          }
                          static_cast<void>(event);
                      }});
    // The controls start 8 under the measured text but are capped for each kind of page. On page 4
    // a text 150 high gives 28 + 150 + 8 = 186, while one 250 high gives 286 and is held at 230.
    const double below = kTextY + body->height() + 8;
    switch (page) {
    case 1:
    case 2:
        addButton(*holder, "礼包内容", {.x = 340, .y = std::min(below, 300.0), .name = "giftContent"},
                  {this, [] { DailyTaskController::getInstance().openGiftList(); }});
        break;
    case 3: {
        constexpr std::array kOffers{24303, 28186, 28602, 28822};
        for (std::size_t i = 0; i < kOffers.size(); ++i) {
            // A column at the right with a step of 40, which puts the four offers at y = 118, 158,
            // 198 and 238.
            place<HuoDongBaseGoodItem>(*holder, 412, kTextY + 90 + 40 * static_cast<double>(i),
                                       HuoDongGoodVO{.id = kOffers[i], .num = 1});
        }
        break;
    }
    case 4:
    case 5: {
        const double y = std::min(below, 230.0);
        if (page == 4) {
            place<HuoDongBaseGoodItem>(*holder, 30, y, HuoDongGoodVO{.id = kVipCard, .num = 1});
            kaifu_lingquVIPBtn = addButton(
                *holder, "领取", {.x = 90, .y = y + 2, .name = "claimVip"},
                {this, [] { bus().dispatchEvent(EventName::LINGQU_KAIFU_GIFT, int{GET_VIP_GIFT}); }});
        } else {
            // The career is read while the page is built, so the own role should be loaded before
            // the panel is constructed. Career 2 takes index 1, which is 12203; a career outside 1
            // to 5 gives type 0.
            const int career = ownRole().career;
            equipTypeId_ =
                career >= 1 && career <= 5 ? kCareerEquipment[static_cast<std::size_t>(career) - 1] : 0;
            placeSymbol(*holder, "grideBg", 30, y, 40, 40);
            // Kept in a member because setEquipInfo attaches the tooltip to this icon once the
            // item's details arrive. The icon sits 2 inside the grid square on both axes.
            kaifu_equipItem = IconFactory::createItemIcon(equipTypeId_, 0, "careerEquip", "");
            kaifu_equipItem->setName("careerEquip");
            kaifu_equipItem->move(32, y + 2);
            holder->addChild(kaifu_equipItem);
            kaifu_lingquEquipBtn = addButton(
                *holder, "领取", {.x = 90, .y = y + 2, .name = "claimEquip"},
                {this, [] { bus().dispatchEvent(EventName::LINGQU_KAIFU_GIFT, int{GET_STRENGTHEN_GIFT}); }});
        }
        addHtmlLabel(*holder,
                     label("注意事项：") + green("1.请在开服第8天前领取，过期后将不能领取") + "<br>" +
                         green("2.每个账号限领一次。"),
                     {.y = y + 50, .width = 420, .size = 12, .wrap = true, .name = "notice"});
        break;
    }
    default: {
        // Pages 6 to 11 map to entries 0 to 5, so page 8 takes entry 2, the weapon ranking. A page
        // added beyond 11 would need another entry, as the index is not checked.
        const PageText& button = kRankButtons[static_cast<std::size_t>(page) - 6];
        addButton(*holder, button.caption,
                  {.x = 300, .y = std::min(below, 310.0), .width = 140, .name = "rankButton"},
                  {this, [category = std::string(button.title)] {
                       bus().dispatchEvent(EventName::SHOW_UI_RANK, std::optional<std::string>(category));
                   }});
        break;
    }
    }
    return holder;
}

// Tab 7 is page 9 in the alternative set and page 8 in the default one. Outside the table the
// alternative set gives 0; the default set merely adds 1, so the caller checks the range.
int KaifuPanel::pageOfTab(int tab) const {
    if (alternative_) {
        return tab >= 0 && tab < std::ssize(kAlternativePageOfTab)
                   ? kAlternativePageOfTab[static_cast<std::size_t>(tab)]
                   : 0;
    }
    return tab + 1;
}

void KaifuPanel::onTabChange(const TabBarEvent& event) {
    // Detaching the old page does not destroy it, since pages_ holds a reference. If the tab leads
    // to no page, the area stays empty.
    pageArea_->removeChildren();
    currentPage_ = event.index;
    const int page = pageOfTab(currentPage_);
    if (page >= 1 && page <= kPages) {
        pageArea_->addChild(pages_[static_cast<std::size_t>(page) - 1]);
    }
    // Asked anew at each visit, so the buttons follow what was recharged or claimed in the
    // meantime. Testing the tab position works for both text sets, because their first seven tabs
    // are the same pages.
    if (currentPage_ + 1 == 4) {
        bus().dispatchEvent(ActivityView::CHECK_KAIFU_STATE, int{GET_VIP_GIFT});
    } else if (currentPage_ + 1 == 5) {
        bus().dispatchEvent(ActivityView::CHECK_KAIFU_STATE, int{GET_STRENGTHEN_GIFT});
        bus().dispatchEvent(ActivityView::GET_EQUIP_INFO);
    }
    refreshDateText();
}

// beginTime is in seconds, as refreshDateText scales it by 1000 for the date formatter. The text
// is redrawn at once for whichever tab is open.
void KaifuPanel::setTime(int day, int beginTime) {
    kaifuDay_ = day;
    kaifuDate_ = beginTime;
    refreshDateText();
}

// Chooses between three texts: no end, ended, or a span from the opening time to that time plus
// the window. It runs on a tab change and on new times, the two things that the text depends on.
void KaifuPanel::refreshDateText() {
    // The window goes by the tab's position, whichever page the text set shows there.
    const int days = windowOfPage(currentPage_ + 1);
    if (days == 0) {
        kaifuDateTxt->setColor(kTimeWhite);
        kaifuDateTxt->setText("开服至永久");
    } else if (kaifuDay_ > days) {
        kaifuDateTxt->setColor(kTitleRed);
        kaifuDateTxt->setText("已结束");
    } else {
        // Computed in double because a present-day time in seconds times 1000 does not fit a
        // 32-bit int. A window of 2 days adds 2 * 86400 = 172800 seconds to the start.
        const double begin = static_cast<double>(kaifuDate_) * 1000;
        const double end = (static_cast<double>(kaifuDate_) + static_cast<double>(days) * kDay) * 1000;
        kaifuDateTxt->setColor(kTimeWhite);
        kaifuDateTxt->setText(DateUtil::millisecondToCnStr(begin) + "  到  " +
                              DateUtil::millisecondToCnStr(end));
    }
}

// State 1 means claimed and overrides the recharge total. Otherwise the total decides: 99 leaves
// the button disabled, 100 enables it. The label is reset as well, so a later unclaimed state
// undoes the claimed one.
void KaifuPanel::setVIPState(int state, int chargeNum) {
    if (state == 1) {
        kaifu_lingquVIPBtn->setLabel("已领取");
        kaifu_lingquVIPBtn->setEnabled(false);
        return;
    }
    kaifu_lingquVIPBtn->setLabel("领取");
    kaifu_lingquVIPBtn->setEnabled(chargeNum >= kVipChargeNeeded);
}

// Works like setVIPState, with a threshold of 1000 for the equipment.
void KaifuPanel::setGetEquipState(int state, int chargeNum) {
    if (state == 1) {
        kaifu_lingquEquipBtn->setLabel("已领取");
        kaifu_lingquEquipBtn->setEnabled(false);
        return;
    }
    kaifu_lingquEquipBtn->setLabel("领取");
    kaifu_lingquEquipBtn->setEnabled(chargeNum >= kEquipChargeNeeded);
}

void KaifuPanel::setEquipInfo(const SCMD15000& detail) {
    // Only details of the item shown on page 5 may become its tooltip, so an answer about any
    // other type is dropped.
    if (detail.b_typeID != equipTypeId_) {
        return;
    }
    // The helper is made on the first matching answer and reused after that. Without a tooltip
    // service it stays null, nothing is attached, and the next answer tries again.
    if (!equipTip_) {
        if (auto* const tooltips = Instances::service<ITooltipService>()) {
            equipTip_ = tooltips->createTipHelper();
        }
    }
    if (equipTip_) {
        equipTip_->setToolTips(kaifu_equipItem, GoodsListManage::getInstance().getGoodsProperty(detail),
                               getEquipTooltipPic(detail.a_id, detail.b_typeID, 0, &detail));
        equipTipShown_ = true;
    }
}

// The helper exists only if a matching answer has arrived, hence the check. It is released before
// the base class disposes of the panel, while the icon it was attached to is still held.
void KaifuPanel::dispose() {
    if (equipTip_) {
        equipTip_->dispose();
    }
    Sprite::dispose();
}

} // namespace korivan
