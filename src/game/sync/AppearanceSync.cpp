/*
 * Passes broadcasts about players on to their records or to the scene. A message with one plain
 * value goes through `copyValue`, and one with keys finds its setters in a table through
 * `setByKey`. Mounts, pets, carts, escorts and gifts are handed to the scene instead. For the own
 * role, the pet and cart handlers also keep the role's data in step, and a pet change is announced
 * by events.
 */
#include "game/sync/AppearanceSync.hpp"

#include "game/actors/Player.hpp"
#include "game/pets/events.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/conversions.hpp"
#include "game/sync/events.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/sync/records.hpp"

#include <algorithm>

namespace korivan {
namespace {

struct KeyedSetter {
    int key;
    void (PlayerBaseVo::*set)(int);
};

// The keys are the types of 12032: type 3 with value 7 calls `setStrapLv(7)`.
constexpr KeyedSetter kGlows[] = {
    {1, &PlayerBaseVo::setWeapon},           {2, &PlayerBaseVo::setIsPurpleSuitEquip},
    {3, &PlayerBaseVo::setStrapLv},          {4, &PlayerBaseVo::setMagicWeaponLv},
    {5, &PlayerBaseVo::setFullStrengthenLv}, {6, &PlayerBaseVo::setWeaponFashionLv},
};

// The keys are those of the nodes in 12042. Key 6 has no entry and is ignored, and since 2 and 8
// both set the cloth, the later node in a list wins.
constexpr KeyedSetter kLooks[] = {
    {1, &PlayerBaseVo::setPeachState},
    {2, &PlayerBaseVo::setCloth},
    {3, &PlayerBaseVo::setVipType},
    {4, &PlayerBaseVo::setHorseTypeId},
    {5, &PlayerBaseVo::setSubweaponFamiliarLev},
    {7, &PlayerBaseVo::setLev},
    {8, &PlayerBaseVo::setCloth},
    {9, &PlayerBaseVo::setMagicWeaponId},
    {10, &PlayerBaseVo::setStrap},
};

// Looks the key up in the table and calls the setter found there; a key without an entry changes
// nothing.
void setByKey(PlayerBaseVo& player, std::span<const KeyedSetter> setters, int key, int value) {
    if (const auto found = std::ranges::find(setters, key, &KeyedSetter::key); found != setters.end()) {
        (player.*found->set)(value);
    }
}

} // namespace

// The member pointers say which fields of the reply hold the player's id and the value. For 20009,
// a reply with id 5 and speed 200 calls `setSpeed(200)` on the record of player 5, or does nothing
// if there is no such record. The definition can stay in this file because the constructor below
// makes the calls to it.
template <class Reply, class Id, class Value, class Setter>
void AppearanceSync::copyValue(SceneReplies& replies, Id Reply::* id, Value Reply::* value, Setter setter) {
    // The command number comes from the layout of the reply type, so a call of `copyValue` need
    // not name it as well.
    replies.on(layoutOf<Reply>().commandInName(), this, [id, value, setter](const Reply& reply) {
        if (const Ref<PlayerBaseVo> record = playerRecord(reply.*id)) {
            ((*record).*setter)(reply.*value);
        }
    });
}

AppearanceSync::AppearanceSync(SceneReplies& replies) {
    copyValue(replies, &SCMD12018::a_id, &SCMD12018::b_code, &PlayerBaseVo::setIsLeader);
    copyValue(replies, &SCMD12021::a_id, &SCMD12021::b_evil, &PlayerBaseVo::setEvil);
    copyValue(replies, &SCMD12043::a_playerId, &SCMD12043::b_charmTitleId, &PlayerBaseVo::setCharmTitle);
    copyValue(replies, &SCMD12066::a_playerId, &SCMD12066::b_deform, &PlayerBaseVo::setDeform);
    copyValue(replies, &SCMD12075::a_id, &SCMD12075::b_peiou, &PlayerBaseVo::setPeiou);
    copyValue(replies, &SCMD20008::a_id, &SCMD20008::b_state, &PlayerBaseVo::setState);
    copyValue(replies, &SCMD20009::a_id, &SCMD20009::b_speed, &PlayerBaseVo::setSpeed);
    copyValue(replies, &SCMD47014::a_playerId, &SCMD47014::b_siegeState, &PlayerBaseVo::setSiegeState);

    replies.on(12010, this, [](const SCMD12010& mount) {
        scene().changePlayerHorse(mount.a_id, mount.d_typeId, mount.c_speed, mount.e_id, mount.f_level);
    });
    replies.on(12031, this, &AppearanceSync::handler12031);
    replies.on(12032, this, &AppearanceSync::handler12032);
    replies.on(12041, this, &AppearanceSync::handler12041);
    replies.on(12042, this, &AppearanceSync::handler12042);
    replies.on(12044, this, &AppearanceSync::handler12044);
    replies.on(12051, this, &AppearanceSync::handler12051);
    replies.on(12061, this,
               [](const SCMD12061& gift) { scene().givePlayerGift(gift.a_playerID, gift.b_goodsID); });
    replies.on(20105, this, &AppearanceSync::handler20105);
}

void AppearanceSync::handler12031(const SCMD12031& pet) {
    // The scene changes the pet of whichever player is named; the rest concerns only the own one.
    scene().changePet(petOf(pet));
    if (isOwn(pet.b_playerId)) {
        // The next scene would bring a recalled pet back from the record of the last relive.
        if (const Ref<FollowerSceneVo>& known = own().petSceneVo; known && known->id == pet.c_petId) {
            // Applies only if the record holds this very pet; news of another pet leaves it as it
            // is.
            known->state = pet.a_petState;
        }
        const PetFightState state{.isFight = pet.a_petState, .petId = pet.c_petId};
        dispatcher.dispatchEvent(EventName::PET_STATE_CHANGE, state);
        dispatcher.dispatchEvent(EventName::PET_LEFT_STATE_BAR, state);
    }
}

void AppearanceSync::handler12032(const SCMD12032& glow) {
    if (const Ref<PlayerBaseVo> record = playerRecord(glow.a_id)) {
        setByKey(*record, kGlows, glow.b_type, glow.c_value);
    }
}

void AppearanceSync::handler12041(const SCMD12041& cart) {
    // The own role keeps the flag in its own data too, besides the change that the scene makes for
    // every player.
    if (isOwn(cart.a_playerId)) {
        own().isDart = cart.b_isDart;
    }
    scene().changePlayerDart(cart.a_playerId, cart.b_isDart);
}

void AppearanceSync::handler12042(const SCMD12042& look) {
    if (const Ref<PlayerBaseVo> record = playerRecord(look.a_id)) {
        // The nodes are applied in the order of the list, so one message can change several looks.
        // A node with key 7 and value 30 sets the level to 30.
        for (const ValueNode& node : look.b_list) {
            setByKey(*record, kLooks, node.a_key, node.b_value);
        }
    }
}

void AppearanceSync::handler12044(const SCMD12044& renaming) {
    if (const Ref<PlayerBaseVo> record = playerRecord(renaming.a_id)) {
        record->setName(renaming.b_name);
    }
    // Stands outside the test, so listeners hear of the new name even if the player has no record
    // here.
    dispatcher.dispatchEvent(EventName::CHANGE_NAME, {renaming.a_id, renaming.b_name});
}

void AppearanceSync::handler12051(const SCMD12051& escort) {
    scene().changeEscortNPC(Scene::getEscortSceneVo(escort.a_playerId, escort.b_npcId, escort.c_npcName));
}

// Can only end the shield state, never start it. It goes through the actor in the scene, so a
// player without one is left alone.
void AppearanceSync::handler20105(const SCMD20105& shield) {
    if (const Ref<Player> player = scene().getPlayerById(shield.playerId)) {
        player->playerVo->setShieldSkillState(false);
    }
}

} // namespace korivan
