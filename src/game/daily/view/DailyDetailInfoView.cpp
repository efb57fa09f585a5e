/*
 * Shows one welfare gift with its picture, description and up to two buttons. The gift's id
 * decides how the description is made and, for some gifts together with the button's label, which
 * action operate passes to model.onLink. Item links in the description carry a type id, which
 * comes back in the TextEvent and leaves the view as TxtLinkClick with the touch point.
 * setBtnState marks a claimed gift, finding its field in the reply by the entry's name.
 */
#include "game/daily/view/DailyDetailInfoView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/items/GoodsListManage.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kNewcomerGift = 50001;
constexpr int kNoButtonGift = 50002;
constexpr int kFirstVipGift = 50003;
constexpr int kLastVipGift = 50004;
constexpr int kCardGift = 50005;
constexpr int kFirstPackGift = 50006;
constexpr int kLastPackGift = 50009;
// The same id as kLastPackGift: description treats this gift as one of the packs, while operate
// has to keep it apart from them.
constexpr int kPhoneGift = 50009;

/// Which field of the reply says whether the gift of that name is claimed.
const Int8* stateOf(const SCMD15091& states, std::string_view name) {
    // The entry's name must equal one of these texts exactly; any other name gives null. The
    // pointer leads into the caller's reply and is valid only as long as that is.
    const std::pair<std::string_view, const Int8*> fields[] = {
        {"新手卡礼包", &states.a_xinshou}, {"首充礼包", &states.b_shouchong},
        {"VIP礼包", &states.c_vip},        {"公民特权礼包", &states.d_gongmin},
        {"贵族特权礼包", &states.e_guizu}, {"皇室特权礼包", &states.f_huangshi},
    };
    for (const auto& [gift, field] : fields) {
        if (gift == name) {
            return field;
        }
    }
    return nullptr;
}

std::string_view colourOf(int quality) {
    // Quality 0 and values outside the list fall back to white, so the index stays within
    // COLOR_LIST.
    return quality >= 1 && quality < std::ssize(GoodsListManage::COLOR_LIST)
               ? GoodsListManage::COLOR_LIST[quality]
               : "#FFFFFF";
}

} // namespace

DailyDetailInfoView::DailyDetailInfoView(const Ref<DailyTaskVo>& entry) : entry_(entry) {
    placeSymbol(*this, "task_dailyTitle_bg2", 4, 4, kWidth - 8, 26);
    name_ = addLabel(*this, entry->name, {.x = 12, .y = 6, .color = 0xFFFF00, .name = "name"});
    time_ = addLabel(*this, entry->time, {.x = 200, .y = 6, .width = 300, .align = TextAlign::Center});
    placeSymbol(*this, "grideBg", 10, 36, 104, 68);
    picture_ = place<PicLoadingContent>(*this, 12, 38,
                                        "assets/icon/daily/map/" + std::to_string(entry->mapId) + ".jpg",
                                        Callback<>{}, 100, 64);
    description_ =
        addHtmlLabel(*this, description(), {.x = 124, .y = 36, .width = 440, .wrap = true, .leading = 10},
                     {this, [this](const TextEvent& link) {
                          link.stopPropagation();
                          // The link's text is the type id that phaseTxt wrote after "event:". The
                          // mouse position is turned into stage coordinates because the listener
                          // may lie in another coordinate space.
                          const Point touch = localToGlobal({mouseX(), mouseY()});
                          dispatchEvent(TxtLinkClick, {.typeId = number::toInt(number::parse(link.text)),
                                                       .stagePoint = touch});
                      }});
    description_->setName("description");
    for (int position = 0; position < 2; ++position) {
        // Both buttons are made for every gift and start hidden, so operate and setBtnState can
        // index either one. They stand at 36 and 72.
        buttons_[position] = addButton(*this, "",
                                       {.x = kWidth - 132,
                                        .y = 36.0 + position * 36,
                                        .width = 120,
                                        .height = 30,
                                        .style = 12,
                                        .name = "gift" + std::to_string(position)},
                                       {this, [this, position](const MouseEvent& tap) {
                                            tap.stopPropagation();
                                            operate(position);
                                        }});
        buttons_[position]->setVisible(false);
    }
    if (entry->id != kNoButtonGift) {
        // A third operation would get no button. Labels lose their brackets here, and it is these
        // shortened texts that operate compares.
        for (std::size_t i = 0; i < std::min<std::size_t>(entry->operateArr.size(), 2); ++i) {
            buttons_[i]->setLabel(withoutBrackets(entry->operateArr[i].name));
            buttons_[i]->setVisible(true);
        }
    }
}

// Gift 50001 and the packs 50006 to 50009 hold an item list, which phaseTxt turns into links. Gift
// 50005 has a fixed text, and the others show their info unchanged, as markup.
std::string DailyDetailInfoView::description() const {
    const int id = entry_->id;
    if (id == kNewcomerGift) {
        return phaseTxt(entry_->intruceInfo);
    }
    if (id == kCardGift) {
        return "参与游戏相关活动，领取礼卡兑换礼包。";
    }
    if (id >= kFirstPackGift && id <= kLastPackGift) {
        return "打开后可获得：" + phaseTxt(entry_->intruceInfo);
    }
    return entry_->intruceInfo;
}

// Reads items separated by semicolons, each a type id and a count joined by x: 28404x3 is three of
// item 28404. Without an x the count is 0, and an item the store does not know is left out. Names
// are escaped because the result is markup.
std::string DailyDetailInfoView::phaseTxt(std::string_view intruceInfo) {
    const GoodsListManage& store = GoodsListManage::getInstance();
    std::string list;
    for (const std::string& item : text::split(intruceInfo, ";")) {
        const std::vector<std::string> parts = text::split(item, "x");
        const int typeId = number::toInt(number::parse(parts[0]));
        const int count = parts.size() > 1 ? number::toInt(number::parse(parts[1])) : 0;
        if (const Ref<GoodsBasic> basic = store.getBasicGood(typeId)) {
            list += fmt::format("<font color='{}'><a href='event:{}'><u>{}</u></a></font> x{} ; ",
                                colourOf(basic->color), typeId, text::escapeMarkup(basic->goods_name), count);
        }
    }
    // Each item ends in a space, a semicolon and a space, so cutting two characters drops the last
    // semicolon. The check keeps the unsigned size of an empty list from wrapping round.
    if (list.size() >= 2) {
        list.resize(list.size() - 2);
    }
    return list;
}

// Cuts from an opening bracket to the last closing one before the next space, so A(1) B(2) becomes
// A B, while A(b)c(d) becomes just A, losing the c as well.
std::string DailyDetailInfoView::withoutBrackets(std::string_view label) {
    std::string result(label);
    std::size_t at = 0;
    while ((at = result.find('(', at)) != std::string::npos) {
        const std::size_t blank = result.find(' ', at);
        const std::size_t close = result.rfind(')', blank == std::string::npos ? std::string::npos : blank);
        // A bracket without a matching close before the space, as in A(b c), stays in the label.
        // Stepping past it keeps the loop from finding the same bracket for ever.
        if (close == std::string::npos || close < at) {
            ++at;
            continue;
        }
        result.erase(at, close - at + 1);
    }
    return result;
}

// Where a gift's buttons do different things the label tells them apart, since they share the
// entry's id. Ids 50005 to 50008 all give the card action, and a label or id that matches nothing
// is passed on as 0.
void DailyDetailInfoView::operate(int position) {
    const std::string& label = buttons_[position]->label();
    const int id = entry_->id;
    int action = 0;
    if (id == kNewcomerGift) {
        action = label == "领取新手卡"     ? DailyModel::kNewcomerCardSite
                 : label == "兑换新手礼包" ? DailyModel::kNewcomerCard
                                           : 0;
    } else if (id >= kFirstVipGift && id <= kLastVipGift) {
        action = DailyModel::kVipDetail;
    } else if (id >= kCardGift && id < kPhoneGift) {
        action = DailyModel::kActivityCard;
    } else if (id == kPhoneGift) {
        action = label == "绑定手机"   ? DailyModel::kBindPhone
                 : label == "领取礼包" ? DailyModel::kActivityCard
                                       : 0;
    }
    model.onLink(action, entry_);
}

void DailyDetailInfoView::setBtnState(const SCMD15091& states) {
    states_ = states;
    const Int8* state = stateOf(states, entry_->name);
    // Only 1 means claimed; a gift with no field in the reply keeps its buttons as they are.
    if (state == nullptr || *state != 1) {
        return;
    }
    // For the newcomer gift the second button is marked, and the first keeps its label and stays
    // enabled. For the other gifts it is the first.
    const Ref<CustomButton>& claimed = buttons_[entry_->name == "新手卡礼包" ? 1 : 0];
    claimed->setLabel("已领取");
    claimed->setEnabled(false);
}

} // namespace korivan
