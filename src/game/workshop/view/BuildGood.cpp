/*
 * Draws an item cell from its own copy of a record and words the line beneath the name to suit the
 * operation. setData takes the copy, remembers the category and fills either the narrow
 * picture-and-count layout or the name and status labels, which it finishes through updateNumber.
 * Labels are created on first need and refilled later, while the picture's content is replaced
 * each time. The remembered category also decides the reported width and is reused by setRecord.
 */
#include "game/workshop/view/BuildGood.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildModel.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr Rect kPicture{10, 10, 35, 35};
constexpr double kTextX = 52;
constexpr std::string_view kHoleColor = "#00F0FF";

} // namespace

BuildGood::BuildGood(int postion) : postion(postion) {
    background_ = placeSymbol(*this, "BuildGoodBackground", 0, 0, kWidth, kHeight);
    setButtonMode(true);
}

// Follows the category given last: a smelting cell reports 10 + 35 = 45, other cells the full 160.
double BuildGood::width() const {
    return category_ == ConfigTypes::EQUIPMENT_SMELT ? kPicture.x + kPicture.width : kWidth;
}

void BuildGood::setData(const Ref<GoodInfo>& record, int category) {
    if (!record) {
        return;
    }
    data_ = record->copy();
    // Cleared on the copy alone, so the record passed in keeps its three values.
    data_->n_hold1 = data_->o_hold2 = data_->p_hold3 = 0;
    category_ = category;
    setName(number::toText(data_->id));
    if (!picture_) {
        picture_ = place<Sprite>(*this, kPicture.x, kPicture.y);
        // Attached only when the sprite is made, so repeated setData calls do not stack handlers
        // and one press sends one request.
        picture_->addEventListener(MouseEvent::MOUSE_DOWN, this, &BuildGood::askForDetail);
    }
    // The sprite is reused for the next item, so the previous picture has to go first or the two
    // would lie on top of each other.
    picture_->removeChildren();
    place<PicLoadingContent>(*picture_, 0, 0, goodsPictureUrl(data_->typeId, data_->icon), Callback<>{},
                             kPicture.width, kPicture.height);
    if (category == ConfigTypes::EQUIPMENT_SMELT) {
        // Four to a row: the cell is the picture and its count, without room for a name.
        if (background_) {
            background_->setWidth(kPicture.x * 2 + kPicture.width);
        }
        if (!count_) {
            count_ = addLabel(*this, "",
                              {.x = 0,
                               .y = kPicture.y + kPicture.height - 18,
                               .width = kPicture.x + kPicture.width,
                               .size = 13,
                               .align = TextAlign::Right});
        }
        count_->setText("x" + number::toText(data_->number));
        return;
    }
    if (!name_) {
        name_ = addHtmlLabel(*this, "", {.x = kTextX, .y = 6, .width = kWidth - kTextX - 4, .size = 16});
        status_ = addHtmlLabel(*this, "", {.x = kTextX, .y = 29, .width = kWidth - kTextX - 4, .size = 14});
    }
    // The name is set as markup, hence the escaping: a "<" in it would otherwise be read as a tag.
    name_->setHtmlText("<font color='" + GoodsListManage::qualityColor(data_->color) + "'>" +
                       text::escapeMarkup(data_->name) + "</font>");
    updateNumber();
}

void BuildGood::setRecord(const Ref<GoodInfo>& record) {
    setData(record, category_);
}

void BuildGood::updateNumber() {
    // status_ stays null until setData has run for a category other than smelting; before that
    // there is no line to write.
    if (!data_ || !status_) {
        return;
    }
    // The clamp is written back to the copy: a count of 2 lowered by 3 stands at -1 and becomes 0
    // here, in the data as well as on screen.
    data_->number = std::max(data_->number, 0);
    const GoodInfo& item = *data_;
    std::string line;
    // Items that are not equipment show their count whatever the category; the branches below only
    // sort equipment.
    if (!item.isEquipment() && !item.isRoleBodyEqui) {
        line = "数量：" + number::toText(item.number);
    } else if (category_ == ConfigTypes::EQUIPMENT_STRENGTHEN) {
        line = "强化 +" + number::toText(item.strengthenCount);
    } else if (category_ == ConfigTypes::EQUIPMENT_APPRAISAL) {
        line = StringTool::changeTxt("{0} 项未鉴定", item.unCheckNum);
    } else if (category_ == ConfigTypes::MOSAIC_STONE) {
        line = "宝石数： " + number::toText(item.stoneNum) + "/" + number::toText(item.holdsCount);
    } else if (category_ == ConfigTypes::EQUIPMENT_PERFORATED) {
        // Only the first number is coloured: with 2 holes the 2 is tinted and the maximum after
        // the slash keeps the label's colour.
        line = "孔数: <font color='" + std::string(kHoleColor) + "'>" + number::toText(item.holdsCount) +
               "</font>/" + number::toText(GoodInfo::maxHole);
    } else if (category_ == ConfigTypes::STONE_REMOVE) {
        line = "宝石数： " + number::toText(item.stoneNum);
    } else {
        line = "数量：" + number::toText(item.number);
    }
    status_->setHtmlText(line);
}

void BuildGood::setGrey(bool grey) {
    isGray_ = grey;
    setMouseEnabled(!grey);
    // The picture has its own press handler, so the children are switched off too; otherwise a
    // grey cell could still ask for details.
    setMouseChildren(!grey);
    setFilters(grey ? Filters{ColorMatrixFilter::grey()} : Filters{});
}

void BuildGood::askForDetail() {
    if (data_) {
        GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE,
                                                    {.UseType = PackUse::kFetchDetail, .id = data_->id});
    }
}

} // namespace korivan
