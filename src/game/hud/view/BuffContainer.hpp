/// The buff bar under the role panel: the effects of goods on the first lines, those of skills below.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"
#include "game/hud/buffs.hpp"
#include "game/hud/view/BuffItem.hpp"
#include "game/role/records.hpp"

namespace korivan {

class Effect;

class BuffContainer : public Sprite, public Single<BuffContainer> {
public:
    // The kinds of `getHaveChangePetHorse`.
    static constexpr int kFestivalMount = 1;
    static constexpr int kFestivalGoddess = 2;

    BuffContainer();
    ~BuffContainer() override;

    /// Both merge: a buff that the list does not name stays, with the time that its icon has counted.
    void builderSkills(const std::vector<BuffNode>& list);
    void builderGoods(const std::vector<BuffNode>& list);
    /// `kind` is `BuffItem::SKILL` or `BuffItem::GOOD`.
    void removeItemByID(int id, int kind);
    /// Removes the goods buffs only.
    void hideAllbuff();

    ActiveDisguise getHaveChangeBodyGoodBuff() const;
    ActiveDisguise getHaveChangePetHorse(int kind) const;
    /// What is left in the health and mana pouches.
    int getHpBuffValue() const;
    int getMpBuffValue() const;

    /// In order of first arrival, one entry an id.
    std::vector<BuffNode> goodList;
    std::vector<BuffNode> skillList;

private:
    void takeIconsOff(int kind, std::vector<BuffNode>& entries);
    void addIcon(const BuffNode& buff, int kind, int column, int line);
    void showStateEffect(const BuffNode& buff);
    int amountOf(int id) const;

    Ref<Effect> stateEffect_;
};

} // namespace korivan
