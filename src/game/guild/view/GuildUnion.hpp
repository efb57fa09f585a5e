/// The alliance panel of the guild window: one slot for each of the two other realms, with the allied guild's
/// name and a button to ask for an alliance or to end it.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/records.hpp"

#include <array>

namespace korivan {

class CustomButton;
class CustomTextfield;

class GuildUnion : public Sprite {
public:
    /// The slots' realms follow from the own realm now, and stay.
    explicit GuildUnion(int ownRealm);

    void Update(const std::vector<SCMUnionGuild>& unions);

    struct Slot {
        int realm = 0;
        int id = -1;
        std::string name{};
        Ref<CustomTextfield> nameLabel{};
        Ref<CustomButton> button{};
    };
    const std::array<Slot, 2>& slots() const { return slots_; }
    int guild1Realm() const { return slots_[0].realm; }
    int guild2Realm() const { return slots_[1].realm; }
    /// -1 for an empty slot.
    int guild1ID() const { return slots_[0].id; }
    int guild2ID() const { return slots_[1].id; }

private:
    void reset(Slot& slot);
    void fill(Slot& slot, const SCMUnionGuild& ally);
    void press(std::size_t place);
    void askToBreak(const Slot& slot);

    std::array<Slot, 2> slots_;
};

} // namespace korivan
