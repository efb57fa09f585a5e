/*
 * Keeps a map from id to running cool-down and announces starts and ends as events. Items start
 * through setGoodsCD as whole groups and skills singly through pushSkillCD; both go through start,
 * which gives the entry a callback to delGoods for when its timer is through. The groups come from
 * initCDTypeList, and until it has run setGoodsCD starts nothing.
 */
#include "game/items/GoodsCDList.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Xml.hpp"

#include <algorithm>

namespace korivan {

namespace {

bool lists(const GoodsCDTypeVO& group, int typeId) {
    return std::ranges::find(group.idArr, typeId) != group.idArr.end();
}

std::int64_t millisecondsOf(int seconds, const GoodsCDTypeVO& group) {
    // Widened before the product, as an int would overflow from 2,147,484 seconds on. For a group
    // time of 30, kGroupTime gives 30000.
    return std::int64_t{seconds == GoodsCDList::kGroupTime ? group.cdTime : seconds} * 1000;
}

} // namespace

void GoodsCDList::initCDTypeList(const std::vector<Xml>& items) {
    for (const Xml& item : items) {
        GoodsCDTypeVO group{.cdTime = item.attrInt("time")};
        for (const std::string& member : text::split(item.attr("ids"), ",")) {
            if (const int typeId = number::parseInt(member); typeId != 0) {
                group.idArr.push_back(typeId);
            }
        }
        groups_.push_back(std::move(group));
    }
}

Ref<GoodsCDVo> GoodsCDList::getCDGoods(int /*kind*/, int id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? found->second : nullptr;
}

bool GoodsCDList::checkIsCDGood(int typeId) const {
    return std::ranges::any_of(groups_,
                               [typeId](const GoodsCDTypeVO& group) { return lists(group, typeId); });
}

void GoodsCDList::setGoodsCD(int typeId, bool isOn, int remainingSeconds, int totalSeconds) {
    for (GoodsCDTypeVO& group : groups_) {
        if (!lists(group, typeId)) {
            continue;
        }
        group.isOn = isOn;
        for (const int member : group.idArr) {
            // An id listed in two of these groups is started again by the later one and keeps that
            // group's time.
            start(member, std::nullopt, millisecondsOf(remainingSeconds, group),
                  millisecondsOf(totalSeconds, group));
        }
    }
}

void GoodsCDList::pushSkillCD(int kind, int skillId, int milliseconds) {
    if (!entries_.contains(skillId)) {
        start(skillId, kind, milliseconds, milliseconds);
    }
}

void GoodsCDList::delGoods(int id, int kind) {
    const Ref<GoodsCDVo> ending = getCDGoods(kind, id);
    dispatchEvent(GOODS_CD_CHANGE, {.goodsID = id, .CDType = kind});
    // A listener may have started the next cool-down.
    if (ending && getCDGoods(kind, id) == ending) {
        ending->stop();
        entries_.erase(id);
    }
}

void GoodsCDList::start(int id, std::optional<int> kind, std::int64_t remainingMs, std::int64_t totalMs) {
    if (const Ref<GoodsCDVo> replaced = getCDGoods(kItem, id)) {
        // Without this the old timer would still call delGoods for the id and end the new
        // cool-down early.
        replaced->stop();
    }
    const Callback<> onEnd{this, [this, id, kind] { delGoods(id, kind.value_or(0)); }};
    const auto entry = make<GoodsCDVo>(remainingMs, totalMs, onEnd);
    // Stored before the event, so that a listener that asks getCDGoods finds the new cool-down.
    entries_[id] = entry;
    dispatchEvent(
        GOODS_CD_CHANGE,
        {.goodsID = id, .CDType = kind, .allTime = entry->allTimes(), .lastTime = entry->lastTimes()});
}

} // namespace korivan
