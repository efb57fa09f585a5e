/*
 * Keeps the last record for each guild skill and shows the one whose icon was tapped. Records come
 * in through the two update methods and land in one array indexed by id; a tap sets the selection,
 * and redrawSelected turns the record into GuildSkillInfoData for the labels. The level-up button
 * sends the selected record over the bus, and the success event redraws the same selection.
 * Storing a record does not redraw the details by itself, so the new record has to be stored
 * before that event for the new level to appear.
 */
#include "game/guild/view/GuildSkillPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/guild/GuildSkillInfoData.hpp"
#include "game/guild/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kFirst = GuildSkillInfoData::kFirstBasic;
constexpr double kIconPitch = 56;
constexpr double kLeftX = 20;
constexpr double kRightX = 360;
constexpr double kRightWidth = 320;
constexpr std::uint32_t kCaption = 0xF5D77A;
constexpr std::uint32_t kRed = 0xFF3C3C;

} // namespace

GuildSkillPanel::GuildSkillPanel() {
    setName("guildSkillPanel");
    placeSymbol(*this, "commonBg1", 0, 0, 330, 340);
    placeSymbol(*this, "listTitleBg", 10, 10, 310, 28);
    addLabel(*this, "基础技能", {.x = 20, .y = 14, .color = kCaption, .bold = true});
    points_ =
        addLabel(*this, StringTool::changeTxt("剩余技能点: {0}", 0), {.x = 150, .y = 14, .name = "points"});
    for (int id = kFirst; id < GuildSkillInfoData::kFirstAdvanced; ++id) {
        // Ids count from the first basic skill, so 10, 11 and 12 stand at x 20, 76 and 132.
        placeIcon(id, kLeftX + (id - kFirst) * kIconPitch, 50);
    }
    placeSymbol(*this, "listTitleBg", 10, 130, 310, 28);
    addLabel(*this, "高级技能", {.x = 20, .y = 134, .color = kCaption, .bold = true});
    tokens_ =
        addLabel(*this, StringTool::changeTxt("剩余技能令: {0}", 0), {.x = 150, .y = 134, .name = "tokens"});
    for (int id = GuildSkillInfoData::kFirstAdvanced; id <= GuildSkillInfoData::kLast; ++id) {
        const int index = id - GuildSkillInfoData::kFirstAdvanced;
        // Five icons fit in a row: ids 13 to 17 fill the row at y 170, and 18 and 19 start the
        // next at y 240, x 20 and 76.
        placeIcon(id, kLeftX + (index % 5) * kIconPitch, index < 5 ? 170 : 240);
    }

    placeSymbol(*this, "commonBg1", kRightX - 10, 0, kRightWidth + 20, 340);
    // The labels and the button below are children of this sprite, with coordinates relative to
    // it, so hiding it hides the whole description until a known skill is chosen.
    details_ = place<Sprite>(*this, kRightX, 12);
    details_->setName("skillDetails");
    details_->setVisible(false);
    name_ = addLabel(*details_, "", {.width = kRightWidth, .size = 18, .color = 0xFFFF00, .bold = true});
    level_ = addLabel(*details_, "", {.y = 30, .width = kRightWidth});
    desc_ = addHtmlLabel(*details_, "", {.y = 56, .width = kRightWidth, .size = 14, .wrap = true});
    nextTitle_ = addLabel(*details_, "下一等级", {.y = 100, .color = kRed});
    nextDesc_ = addHtmlLabel(*details_, "",
                             {.y = 124, .width = kRightWidth, .size = 14, .color = kRed, .wrap = true});
    placeSymbol(*details_, "separator", 0, 168, kRightWidth, 2);
    addLabel(*details_, "升级需求", {.y = 178, .color = kCaption, .bold = true});
    money_ = addLabel(*details_, "", {.y = 206, .size = 14});
    guildLevel_ = addLabel(*details_, "", {.y = 230, .size = 14});
    point_ = addLabel(*details_, "", {.y = 254, .size = 14});
    levelUp_ = addButton(*details_, "升级", {.x = 118, .y = 282, .name = "skillLevelUp"},
                         {this, &GuildSkillPanel::levelUp});
    bus().addWeakEventListener(EventName::GUILD_SKILL_LEVEL_UP_SUCCESFULL, this,
                               &GuildSkillPanel::redrawSelected);
}

void GuildSkillPanel::placeIcon(int id, double x, double y) {
    const auto icon = place<Sprite>(*this, x, y);
    icon->setName("guildSkill" + std::to_string(id));
    icon->setButtonMode(true);
    // The icon itself is then the target of a tap, not the background or the picture on it.
    icon->setMouseChildren(false);
    placeSymbol(*icon, "skillItemBg");
    place<PicLoadingContent>(*icon, 5, 5, fmt::format("assets/icon/skill/{}.png", id), Callback<>{}, 35, 35);
    onTap(icon, {this, [this, id] { select(id); }});
}

void GuildSkillPanel::updateSkillPoint(int points) {
    points_->setText(StringTool::changeTxt("剩余技能点: {0}", points));
}

void GuildSkillPanel::updateSkillToken(int tokens) {
    tokens_->setText(StringTool::changeTxt("剩余技能令: {0}", tokens));
}

void GuildSkillPanel::updateBasicSkillInfo(const std::vector<SCMDSkillInfo>& records) {
    store(records, kFirst, GuildSkillInfoData::kFirstAdvanced - 1);
}

void GuildSkillPanel::updateAdvSkillInfo(const std::vector<SCMDSkillInfo>& records) {
    store(records, GuildSkillInfoData::kFirstAdvanced, GuildSkillInfoData::kLast);
}

void GuildSkillPanel::store(const std::vector<SCMDSkillInfo>& records, int first, int last) {
    for (const SCMDSkillInfo& record : records) {
        // The range test also guards the index: id 13 goes to slot 3, while an id below 10 would
        // give a negative offset and make at() throw.
        if (record.a_id >= first && record.a_id <= last) {
            skills_.at(record.a_id - kFirst) = record;
        }
    }
}

// Safe to call with an id of any value: one outside the range gives a reference to a shared empty
// optional. Callers still have to test for a record, as a valid id may not have received one.
const std::optional<SCMDSkillInfo>& GuildSkillPanel::skill(int id) const {
    static const std::optional<SCMDSkillInfo> kNone;
    return id >= kFirst && id <= GuildSkillInfoData::kLast ? skills_.at(id - kFirst) : kNone;
}

/// An icon whose record has not come yet selects nothing, so that "升级" then sends nothing.
void GuildSkillPanel::select(int id) {
    selected_ = skill(id) ? std::optional(id) : std::nullopt;
    redrawSelected();
}

void GuildSkillPanel::redrawSelected() {
    // Id 0 lies below the first skill, so it stands for no selection and yields the empty record,
    // which hides the details.
    const std::optional<SCMDSkillInfo>& record = selected_ ? skill(*selected_) : skill(0);
    details_->setVisible(record.has_value());
    if (record) {
        displaySkillInfo(GuildSkillInfoData::of(*record));
    }
}

void GuildSkillPanel::displaySkillInfo(const GuildSkillInfoData& skill) {
    name_->setText(skill.name);
    level_->setText(StringTool::changeTxt("当前等级: {0}", skill.lv));
    desc_->setHtmlText(skill.desc);
    // At the top level there is nothing to announce or buy, so the next level's texts and the
    // button go; the visibility is set both ways because the same labels serve the next skill
    // chosen.
    for (const Ref<CustomTextfield>& next : {nextTitle_, nextDesc_}) {
        next->setVisible(!skill.isMax);
    }
    levelUp_->setVisible(!skill.isMax);
    nextDesc_->setHtmlText(skill.nextLvDesc);
    money_->setText(StringTool::changeTxt("帮派资金:         {0}", skill.money));
    guildLevel_->setText(StringTool::changeTxt("帮派等级:         {0}", skill.guildLv));
    // Basic skills cost skill points and advanced ones skill tokens, so the same number gets a
    // different caption by id.
    point_->setText(StringTool::changeTxt(
        GuildSkillInfoData::isBasic(skill.id) ? "帮派技能点:      {0}" : "帮派技能令:     {0}", skill.point));
}

void GuildSkillPanel::levelUp() {
    // Sends the record as last received, level included, so the listener needs no lookup in this
    // panel.
    if (selected_ && skill(*selected_)) {
        bus().dispatchEvent(EventName::GUILD_SKILL_LEVEL_UP, *skill(*selected_));
    }
}

} // namespace korivan
