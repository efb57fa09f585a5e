/*
 * Binds the controls of four pages to the fields of `HangSetVO`: `fill` shows a record and
 * `writeInto` reads the controls back into one. The yes/no settings share one list, `switches_`,
 * which pairs a pointer to a field with its box, so a switch registered during construction is
 * covered in both directions. Numbers, quality rows and item lists are copied one by one. The
 * potion orders arrive through the model's events but are saved here with the rest.
 */
#include "game/autofight/view/HangSettingsForm.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/autofight/view/HangStyleSelector.hpp"
#include "game/autofight/view/hangControls.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomComboBox.hpp"

#include <algorithm>

namespace korivan {
namespace {

// In the coordinates of a page, whose art carries the captions.
constexpr double kBoxX = 30;
constexpr double kRowPitch = 50;
constexpr double kFirstRowY = 10;
constexpr double kFirstGradeX = 100;
constexpr double kGradePitch = 58;
constexpr double kOrderX = 60;
constexpr double kHpY = 4;
constexpr double kMpY = 140;
constexpr double kOrderDrop = 42;
constexpr double kItemListX = 200;

// Two digits keep the radius and both thresholds at 99 or below.
constexpr int kDigits = 2;
constexpr int kLeastRadius = 4;
constexpr int kDefaultThreshold = 74;
constexpr std::uint32_t kBorderColor = 0x8A6A2C;

// Every field named here needs an entry in `switches_`, because `setDefalutOther` uses what it
// finds without a test.
constexpr int HangSetVO::* kOnByDefault[] = {&HangSetVO::aotuSkill, &HangSetVO::pickGoods, &HangSetVO::baby,
                                             &HangSetVO::hpEat, &HangSetVO::mpEat};

constexpr double rowY(int row) {
    return kFirstRowY + row * kRowPitch;
}

// The field is already part of the page's art and is looked up by name; only its border and input
// limits are set here.
Ref<TextField> numberField(Sprite& page, std::string_view name) {
    const auto field = page.child<TextField>(name);
    field->setBorder(true);
    field->setBorderColor(kBorderColor);
    field->setRestrict("0-9");
    field->setMaxChars(kDigits);
    return field;
}

Ref<CustomComboBox> addItemList(Sprite& page, double y, double width, std::vector<ListItem> items) {
    const auto list = place<CustomComboBox>(page, kItemListX, y);
    list->setWidth(width);
    list->setTextFormat({.size = 16, .color = 0xFFFFFF});
    list->setItems(std::move(items));
    list->setSelectedIndex(-1);
    return list;
}

// An index outside the list clears the selection: with three items, 2 is kept, while 3 and -1 both
// become -1.
void choose(CustomComboBox& list, int index) {
    list.setSelectedIndex(index >= 0 && index < list.length() ? index : -1);
}

} // namespace

HangSettingsForm::HangSettingsForm(const Pages& pages, const Ref<CustomCheckBox>& autoSkillBox) {
    switches_.push_back({&HangSetVO::aotuSkill, autoSkillBox});
    // No page has these two; their values only travel back to the server.
    switches_.push_back({&HangSetVO::qixuePage, make<CustomCheckBox>()});
    switches_.push_back({&HangSetVO::faliPage, make<CustomCheckBox>()});
    buildMonsterPage(pages.monsters);
    buildPickUpPage(pages.pickUp);
    buildPotionPage(pages.potions);
    buildOtherPage(pages.other);
}

void HangSettingsForm::addSwitch(Field field, Sprite& page, Point place) {
    switches_.push_back({field, addHangCheckBox(page, place)});
}

void HangSettingsForm::buildMonsterPage(Sprite& page) {
    const auto box = addCheckBox(page, "优先打任务怪", {kBoxX, rowY(0)});
    box->setTextFormat({.size = 13, .color = 0xFFFF00, .bold = true});
    switches_.push_back({&HangSetVO::autoHangTaskMonster, box});
}

void HangSettingsForm::buildPickUpPage(Sprite& page) {
    addQualityRow(equipment_, page, rowY(0));
    addQualityRow(otherGoods_, page, rowY(1));
    addSwitch(&HangSetVO::pickGoods, page, {kBoxX, rowY(2)});
}

// The listener keeps a reference to `row`, so the row must live as long as the form, as its
// members `equipment_` and `otherGoods_` do.
void HangSettingsForm::addQualityRow(QualityRow& row, Sprite& page, double y) {
    row.all = addHangCheckBox(page, {kBoxX, y});
    row.all->addEventListener(Control::CHANGE, this, [&row] {
        // Ticking this box ticks every grade; unticking it leaves the grades as they are.
        if (row.all->selected()) {
            row.tickAll();
        }
    });
    for (int grade = 0; grade < HangSetVO::kQualityGrades; ++grade) {
        row.grades.push_back(addHangCheckBox(page, {kFirstGradeX + grade * kGradePitch, y}));
    }
}

void HangSettingsForm::buildPotionPage(Sprite& page) {
    addSwitch(&HangSetVO::hpEat, page, {kBoxX, kHpY});
    addSwitch(&HangSetVO::mpEat, page, {kBoxX, kMpY});
    hpField_ = numberField(page, "__hpTxt");
    mpField_ = numberField(page, "__mpTxt");
    hpOrder_ = place<HangStyleSelector>(page, kOrderX, kHpY + kOrderDrop);
    mpOrder_ = place<HangStyleSelector>(page, kOrderX, kMpY + kOrderDrop);

    HangManager& model = HangManager::getInstance();
    // The order is read from the model when the event comes, not when the page is built.
    model.addEventListener(HangManager::HP_LIST_CHANGE, this,
                           [this, &model] { hpOrder_->setValue(model.hangSetVo().hpStyle); });
    model.addEventListener(HangManager::MP_LIST_CHANGE, this,
                           [this, &model] { mpOrder_->setValue(model.hangSetVo().mpStyle); });
}

void HangSettingsForm::buildOtherPage(Sprite& page) {
    int row = 0;
    // The order here decides the rows, and the item lists below rely on it: `relive` must stay in
    // row 0 and `exp` in row 2, at y 110, to stand beside their lists.
    for (const Field field :
         {&HangSetVO::relive, &HangSetVO::baby, &HangSetVO::exp, &HangSetVO::repairEquip}) {
        addSwitch(field, page, {kBoxX, rowY(row++)});
    }
    // The first item is the list's caption but still takes index 0, so a stored type of 1 selects
    // the second item.
    reliveItem_ = addItemList(page, rowY(0), 105, {{"复活道具"}, {"高级护身符"}, {"护身符"}});
    expItem_ = addItemList(page, rowY(2), 115, {{"经验道具"}, {"1.5倍成长符"}, {"2倍成长符"}});
    radiusField_ = numberField(page, "__rangeTxt");
    radiusField_->addEventListener(FocusEvent::FOCUS_OUT, this, &HangSettingsForm::enforceLeastRadius);
}

void HangSettingsForm::enforceLeastRadius() {
    // Runs when the field loses focus: 3 becomes 4, 15 stays, and an empty field stays empty.
    if (radiusField_->length() > 0 && number::parseInt(radiusField_->text()) < kLeastRadius) {
        radiusField_->setText(std::to_string(kLeastRadius));
    }
}

void HangSettingsForm::fill(const HangSetVO& settings) {
    for (const auto& [field, box] : switches_) {
        // Any value but 0 shows as a tick, and `writeInto` gives it back as 1.
        box->setSelected(settings.*field != 0);
    }
    equipment_.fill(settings.equipQuality);
    otherGoods_.fill(settings.otherQuality);
    radiusField_->setText(std::to_string(settings.leavingTime));
    setThresholds({.hp = settings.hpNum, .mp = settings.mpNum});
    choose(*reliveItem_, settings.reliveType);
    choose(*expItem_, settings.expType);
}

void HangSettingsForm::writeInto(HangSetVO& settings) const {
    for (const auto& [field, box] : switches_) {
        settings.*field = box->selected() ? 1 : 0;
    }
    settings.equipQuality = equipment_.flags();
    settings.otherQuality = otherGoods_.flags();
    settings.leavingTime = number::parseInt(radiusField_->text());
    // `saveRequestOf` does not send this field; the hang time of its request is taken from
    // `leavingTime`.
    settings.hangTime = 0;
    settings.hpNum = thresholds().hp;
    settings.mpNum = thresholds().mp;
    settings.hpStyle = hpOrder_->value();
    settings.mpStyle = mpOrder_->value();
    settings.reliveType = reliveItem_->selectedIndex();
    settings.expType = expItem_->selectedIndex();
}

// Only adds ticks and sets both thresholds to 74. The other switches, the radius and the item
// lists keep what they show, and nothing is stored until the form is read with `writeInto`.
void HangSettingsForm::setDefalutOther() {
    equipment_.tickAll();
    otherGoods_.tickAll();
    for (const Field field : kOnByDefault) {
        std::ranges::find(switches_, field, &Switch::field)->box->setSelected(true);
    }
    setThresholds({.hp = kDefaultThreshold, .mp = kDefaultThreshold});
}

MedicineThresholds HangSettingsForm::thresholds() const {
    return {.hp = number::parseInt(hpField_->text()), .mp = number::parseInt(mpField_->text())};
}

void HangSettingsForm::setThresholds(const MedicineThresholds& thresholds) {
    hpField_->setText(std::to_string(thresholds.hp));
    mpField_->setText(std::to_string(thresholds.mp));
}

void HangSettingsForm::QualityRow::fill(const std::vector<int>& flags) const {
    for (std::size_t grade = 0; grade < grades.size(); ++grade) {
        // A list shorter than the row leaves the remaining grades unticked: {1, 0} ticks the first
        // of four. Flags beyond the last grade are ignored.
        grades[grade]->setSelected(grade < flags.size() && flags[grade] != 0);
    }
    // The common box follows from the grades and is ticked only when all of them are.
    all->setSelected(std::ranges::all_of(grades, [](const auto& box) { return box->selected(); }));
}

void HangSettingsForm::QualityRow::tickAll() const {
    // Going through `fill` ticks the common box along with the grades.
    fill(std::vector<int>(grades.size(), 1));
}

// One flag for each grade, in the order of the boxes; the common box adds none.
std::vector<int> HangSettingsForm::QualityRow::flags() const {
    std::vector<int> ticks;
    for (const Ref<CustomCheckBox>& box : grades) {
        ticks.push_back(box->selected() ? 1 : 0);
    }
    return ticks;
}

} // namespace korivan
