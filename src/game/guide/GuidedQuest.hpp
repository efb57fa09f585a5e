/// The early quests whose item the guide presents, for whoever must recognise them.
#pragma once

namespace korivan::GuidedQuest {

/// Each kind is the id of its quest.
enum Kind {
    SKILL_BOOK = 20206,
    HP_BAG = 20210,
    MP_BAG = 20101,
    FIRST_NEWER_BAG = 20201,
    EQUIP_WEAPON = 20223,
    GET_POWEA_EQUIP = 20361,
    /// Puts on the best item of the second grade, without a pop-up.
    AUTO_EQUIP_WEAPON = 20362,
    EQUIP_ARMOR_ONE = 20388,
    EQUIP_ARMOR_TWO = 20394,
    EQUIP_ARMOR_THREE = 40151,
    EQUIP_ARMOR_FOUR = 20411,
    EQUIP_ARMOR_FIVE = 40124,
    EQUIP_ARMOR_SIX = 40142,
    KORIVANJIYUAN = 40139,
    KNOW_DAILY_TASK = 40186,
    DEFORM_TASK = 83160,
    EQUIP_FLY_HORSE = 40148,
    PET_EGG = 40502,
    VIP_EXP = 20315,
    SKILL_BOOK_TWO = 20404,
    SKILL_BOOK_THREE = 20358,
    /// Has no item.
    TIAOZHANJINGJICHANG = 40510,
};

} // namespace korivan::GuidedQuest
