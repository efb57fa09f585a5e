/*
 * Keeps goods and skill buffs in two lists and draws a `BuffItem` for those that show, ten to a
 * line. A rebuild takes the old icons off, saving the time they have counted into the entries,
 * then merges the incoming list and draws afresh. The goods stand above the skills, so a rebuild
 * of the goods ends with one of the skills. An icon that runs out calls `removeItemByID`, which
 * drops the entry and rebuilds in turn.
 */
#include "game/hud/view/BuffContainer.hpp"

#include "game/actors/Effect.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/buffs.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kPerLine = 10;
constexpr int kGap = 5;

using Buffs = std::vector<BuffNode>;

Buffs::iterator entryOf(Buffs& entries, int id) {
    return std::ranges::find(entries, id, &BuffNode::a_id);
}

// A known id is overwritten where it stands, so its icon keeps its turn. Merging `skillList` into
// itself finds every id and appends nothing, so the loop's iterators stay valid.
void merge(Buffs& entries, const Buffs& incoming) {
    for (const BuffNode& buff : incoming) {
        if (const auto known = entryOf(entries, buff.a_id); known != entries.end()) {
            *known = buff;
        } else {
            entries.push_back(buff);
        }
    }
}

} // namespace

BuffContainer::BuffContainer() {
    setMouseEnabled(false);
}

BuffContainer::~BuffContainer() = default;

void BuffContainer::builderGoods(const Buffs& list) {
    // Must come before the merge, or the old icon's count would overwrite the time that has just
    // arrived.
    takeIconsOff(BuffItem::GOOD, goodList);
    merge(goodList, list);
    // One that is in its last second is not worth drawing.
    std::erase_if(goodList, [](const BuffNode& buff) { return buff.a_id != 0 && buff.c_time == 1; });
    for (int i = 0; i < std::ssize(goodList); ++i) {
        if (goodList[i].a_id != 0) {
            addIcon(goodList[i], BuffItem::GOOD, i % kPerLine, i / kPerLine);
        }
    }
    builderSkills(skillList);
}

void BuffContainer::builderSkills(const Buffs& list) {
    takeIconsOff(BuffItem::SKILL, skillList);
    merge(skillList, list);
    for (const BuffNode& buff : list) {
        if (buff.a_id == BuffId::kStateOnRole) {
            showStateEffect(buff);
        }
    }
    const int firstLine = (static_cast<int>(goodList.size()) + kPerLine - 1) / kPerLine;
    int drawn = 0;
    for (int i = 0; i < std::ssize(skillList); ++i) {
        if (skillList[i].c_time > 0) {
            addIcon(skillList[i], BuffItem::SKILL, drawn++ % kPerLine, firstLine + i / kPerLine);
        }
    }
}

/// The entries keep the times that their icons have counted.
void BuffContainer::takeIconsOff(int kind, Buffs& entries) {
    for (const Ref<DisplayObject>& child : children()) {
        const auto icon = child.as<BuffItem>();
        if (!icon || icon->buffType != kind) {
            continue;
        }
        if (const auto entry = entryOf(entries, icon->id); entry != entries.end()) {
            entry->c_time = icon->remainingTime();
        }
        removeChild(icon);
        icon->dispose();
        // The effect on the role goes with the skill icons; `builderSkills` can start it again
        // with the time left.
        if (kind == BuffItem::SKILL && stateEffect_) {
            std::exchange(stateEffect_, nullptr)->removeEffect();
        }
    }
}

void BuffContainer::addIcon(const BuffNode& buff, int kind, int column, int line) {
    // 18 + 5 = 23 before scaling, so column 3 begins at 69.
    constexpr int pitch = BuffItem::kSize + kGap;
    place<BuffItem>(*this, hudScale::uniform(column * pitch), hudScale::uniform(line * pitch), buff.a_id,
                    buff.b_level, kind, buff.c_time);
}

void BuffContainer::showStateEffect(const BuffNode& buff) {
    const Scene* scene = Scene::existing();
    // An effect without a time would stay for ever.
    if (scene == nullptr || buff.c_time <= 0) {
        return;
    }
    if (const Ref<Player> role = scene->getPlayerById(ownRole().id)) {
        stateEffect_ = make<Effect>();
        stateEffect_->showStateEffect(buff.a_id, 0, 0, role, buff.c_time * 1000.0);
    }
}

void BuffContainer::removeItemByID(int id, int kind) {
    Buffs& entries = kind == BuffItem::SKILL ? skillList : goodList;
    // Erased before the rebuild, so that the icon goes without its entry being drawn again.
    if (const auto entry = entryOf(entries, id); entry != entries.end()) {
        entries.erase(entry);
    }
    if (kind == BuffItem::SKILL) {
        builderSkills(skillList);
    } else {
        // Merges nothing, and only redraws the goods that are left.
        builderGoods({});
    }
}

void BuffContainer::hideAllbuff() {
    takeIconsOff(BuffItem::GOOD, goodList);
    goodList.clear();
}

ActiveDisguise BuffContainer::getHaveChangeBodyGoodBuff() const {
    // The first entry in list order that has a shape name wins.
    for (const BuffNode& buff : goodList) {
        if (std::string name = shapeChangeName(buff.a_id); !name.empty()) {
            return {true, std::move(name)};
        }
    }
    return {};
}

ActiveDisguise BuffContainer::getHaveChangePetHorse(int kind) const {
    const auto has = [this](int id) { return std::ranges::count(goodList, id, &BuffNode::a_id) > 0; };
    if (kind == kFestivalMount && has(BuffId::kFestivalMount)) {
        return {true, "圣诞坐骑"};
    }
    if (kind == kFestivalGoddess && has(BuffId::kFestivalGoddess)) {
        return {true, "圣诞女神"};
    }
    return {};
}

int BuffContainer::getHpBuffValue() const {
    return amountOf(BuffId::kHealthPouch);
}

int BuffContainer::getMpBuffValue() const {
    return amountOf(BuffId::kManaPouch);
}

// For the pouches `b_level` holds the amount left; 0 when the buff is absent.
int BuffContainer::amountOf(int id) const {
    const auto entry = std::ranges::find(goodList, id, &BuffNode::a_id);
    return entry != goodList.end() ? entry->b_level : 0;
}

} // namespace korivan
