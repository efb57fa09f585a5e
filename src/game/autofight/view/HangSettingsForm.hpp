/// The boxes, fields and lists of the auto-fight window that stand for fields of the settings record.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include "game/autofight/HangSetVO.hpp"
#include "game/autofight/events.hpp"

#include <vector>

namespace korivan {

class CustomCheckBox;
class CustomComboBox;
class HangStyleSelector;
class Sprite;
class TextField;

class HangSettingsForm : public Object {
public:
    struct Pages {
        Sprite& monsters;
        Sprite& pickUp;
        Sprite& potions;
        Sprite& other;
    };

    /// Puts its controls on the pages; the auto-skill box belongs to the skill page.
    HangSettingsForm(const Pages& pages, const Ref<CustomCheckBox>& autoSkillBox);

    /// The potion orders are not filled here: they follow the model's potion lists.
    void fill(const HangSetVO& settings);
    /// Everything but the skill lists.
    void writeInto(HangSetVO& settings) const;
    /// The one-key defaults.
    void setDefalutOther();

    MedicineThresholds thresholds() const;
    void setThresholds(const MedicineThresholds& thresholds);

private:
    using Field = int HangSetVO::*;

    struct Switch {
        Field field;
        Ref<CustomCheckBox> box;
    };

    struct QualityRow {
        void fill(const std::vector<int>& flags) const;
        void tickAll() const;
        std::vector<int> flags() const;

        Ref<CustomCheckBox> all;
        std::vector<Ref<CustomCheckBox>> grades;
    };

    void addSwitch(Field field, Sprite& page, Point place);
    void addQualityRow(QualityRow& row, Sprite& page, double y);
    void buildMonsterPage(Sprite& page);
    void buildPickUpPage(Sprite& page);
    void buildPotionPage(Sprite& page);
    void buildOtherPage(Sprite& page);
    void enforceLeastRadius();

    std::vector<Switch> switches_;
    QualityRow equipment_;
    QualityRow otherGoods_;
    Ref<TextField> hpField_;
    Ref<TextField> mpField_;
    Ref<TextField> radiusField_;
    Ref<HangStyleSelector> hpOrder_;
    Ref<HangStyleSelector> mpOrder_;
    Ref<CustomComboBox> reliveItem_;
    Ref<CustomComboBox> expItem_;
};

} // namespace korivan
