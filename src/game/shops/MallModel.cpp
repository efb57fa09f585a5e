/*
 * Keeps the mall's goods in one list per key and answers queries on them. addMallGood,
 * setMallGoodType and resetTab change the stored lists, while getGoodByType works on a copy, so
 * pins and bans never alter what is stored. That method reads the public setFirstGoods and
 * bandGoods afresh, so a change to them shows at its next call without reloading the goods.
 */
#include "game/shops/MallModel.hpp"

#include "base/SingleGuard.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/session/MainController.hpp"

#include <algorithm>
#include <regex>

namespace korivan {
namespace {

int serverClock() {
    return MainController::getInstance().loginTime();
}

// A ban with startTime 100 and lastTime 200 lets the good through from 100 to 200, both ends
// included, and hides it at 99 and at 201. One ban that hides the good is enough, whatever others
// of the same id say.
bool isBanned(const Good& good, const std::vector<BandGood>& bans, int now) {
    return std::ranges::any_of(bans, [&](const BandGood& ban) {
        return ban.id == good.id && (ban.lastTime == 0 || ban.lastTime < now || ban.startTime > now);
    });
}

} // namespace

MallModel::MallModel() {
    guardSingle(typeid(MallModel), "单例对象，不能直接实例化！");
}

// Two goods are the same only when both id and mallNodeType match. The new one then overwrites the
// old in place, so an update does not move it within the tab.
void MallModel::addMallGood(const Good& good, int key) {
    if (good.id == 0) {
        return;
    }
    std::vector<Good>& list = tabs_[key];
    const auto same = std::ranges::find_if(
        list, [&](const Good& held) { return held.id == good.id && held.mallNodeType == good.mallNodeType; });
    if (same != list.end()) {
        *same = good;
    } else {
        list.push_back(good);
    }
}

void MallModel::setMallGoodType(std::vector<Good> list, int key) {
    tabs_[key] = std::move(list);
}

void MallModel::resetTab(int key) {
    tabs_[key].clear();
}

void MallModel::sort() {
    for (auto& [key, list] : tabs_) {
        std::ranges::stable_sort(list, {}, &Good::id);
    }
}

std::vector<Good> MallModel::getGoodByType(int key) const {
    const auto held = tabs_.find(key);
    if (held == tabs_.end()) {
        return {};
    }
    std::vector<Good> rest = held->second;
    // Key 0 gives -1 and key 9 gives 8, both outside the lists, so their goods come back as
    // stored.
    const int list = key - 1;
    if (list < 0 || list >= kListCount) {
        return rest;
    }
    const int now = serverClock();
    std::erase_if(rest, [&](const Good& good) { return isBanned(good, bandGoods[list], now); });

    std::vector<Good> pinned;
    const std::vector<int>& pins = setFirstGoods[list];
    // The walk runs backwards, so the id added last leads: pins {5, 7} put 7 before 5. Bans were
    // applied above, so a pin cannot bring a banned good back.
    for (auto pin = pins.rbegin(); pin != pins.rend(); ++pin) {
        if (const auto good = std::ranges::find(rest, *pin, &Good::id); good != rest.end()) {
            pinned.push_back(*good);
            rest.erase(good);
        }
    }
    pinned.insert(pinned.end(), rest.begin(), rest.end());
    return pinned;
}

Good MallModel::getGood(int id) {
    Good good{.id = id};
    const auto& store = GoodsListManage::getInstance();
    if (const Ref<GoodsBasic> basic = store.getBasicGood(id)) {
        good.cost = basic->price;
        good.name = basic->goods_name;
        good.level = basic->level;
        good.color = basic->color;
        good.description = store.getBasicProp(id);
        good.goodType = basic->type;
        good.goodSubType = basic->subtype;
    }
    return good;
}

// Looks in the stored list, so a good that a ban hides from the tab still counts as hot.
bool MallModel::checkIsHot(int id) const {
    const auto hot = tabs_.find(kHot);
    return hot != tabs_.end() && std::ranges::find(hot->second, id, &Good::id) != hot->second.end();
}

std::vector<Good> MallModel::getFastGoodOfType(int goodType, const std::vector<int>* subtypes,
                                               int operation) const {
    if (subtypes == nullptr) {
        return {};
    }
    std::vector<std::string> alternatives;
    for (const int subtype : *subtypes) {
        alternatives.push_back(number::toText(subtype));
    }
    // Unanchored, as the workshop has always matched: subtype 1 also finds 10 and 21.
    const std::regex pattern(text::join(alternatives, "|"));
    std::vector<Good> found;
    // Key kFastBuy has no pins or bans, so the order here depends only on the sorts below.
    for (const Good& good : getGoodByType(kFastBuy)) {
        if (good.goodType == goodType && std::regex_search(number::toText(good.goodSubType), pattern)) {
            found.push_back(good);
        }
    }
    if (operation == 1) {
        std::ranges::stable_sort(found, [](const Good& a, const Good& b) {
            return a.color != b.color ? a.color < b.color : a.id < b.id;
        });
    } else {
        std::ranges::stable_sort(found, {}, &Good::id);
    }
    return found;
}

} // namespace korivan
