/// The pop-up that presents an item which an early quest has given. However it is closed, that uses the item.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class IItemIcon;

class TaskGuider : public PopContainer {
public:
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

    TaskGuider();

    /// Presents the item of that quest, for the role's career.
    void setGuider(int questId);
    /// Shows the pop-up, with the guide arrow at its button.
    void openWindow();

private:
    /// How often the bag has been asked for since the item was missed.
    enum class Refreshes : std::uint8_t { None, One, More };

    void present(int typeId, std::string_view line, bool equipmentForm);
    void useItem();
    void onBagRefreshed();
    void clear();

    Ref<CustomTextfield> text_;
    Ref<IItemIcon> icon_;
    int typeId_ = 0;
    int questId_ = 0;
    Refreshes refreshes_ = Refreshes::None;
};

} // namespace korivan
