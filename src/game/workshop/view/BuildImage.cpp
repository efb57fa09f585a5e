/*
 * Shows an item's picture at a fixed size and turns presses and clicks on it into a detail request
 * or a selection. The constructors differ in the record they keep, and each ends in showPicture,
 * which loads the image and hooks the handlers. A click on a selectable picture draws the frame
 * and sends SELECT_EVENT; the frame then doubles as the selected state until
 * setframeVisiable(false) hides it.
 */
#include "game/workshop/view/BuildImage.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/records.hpp"
#include "game/workshop/BuildModel.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kFrameColor = 0x00FF00;
constexpr double kFrameWidth = 2;

} // namespace

// The record must not be null, as its fields are read at once. asksForDetail_ is set before the
// body runs because showPicture reads it to decide on the press handler.
BuildImage::BuildImage(const Ref<GoodInfo>& record) : data_(record), asksForDetail_(true) {
    showPicture(goodsPictureUrl(record->typeId, record->icon));
    setName(number::toText(record->id));
}

BuildImage::BuildImage(const GoodsInfo& item) : data_(make<GoodInfo>()), asksForDetail_(true) {
    data_->color = item.color;
    data_->icon = item.icon;
    data_->id = item.id;
    data_->type = item.type;
    data_->typeId = item.typeId;
    data_->subtype = item.subtype;
    data_->isBind = item.isBindable;
    showPicture(item.pictureUrl());
    setName(number::toText(item.id));
}

// data_ stays null, so itemId() gives 0 here even though the display name carries the detail's id.
BuildImage::BuildImage(const SCMD15000& detail) {
    showPicture(goodsPictureUrl(detail.b_typeID));
    setName(number::toText(detail.a_id));
}

BuildImage::BuildImage(int typeId, std::string path) : data_(make<GoodInfo>()) {
    showPicture(path.empty() ? goodsPictureUrl(typeId) : path);
}

int BuildImage::itemId() const {
    return data_ ? data_->id : 0;
}

void BuildImage::showPicture(const std::string& url) {
    place<PicLoadingContent>(*this, 0, 0, url, Callback<>{}, kSize, kSize);
    if (asksForDetail_) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &BuildImage::askForDetail);
    }
    addEventListener(MouseEvent::CLICK, this, &BuildImage::onTap);
}

void BuildImage::askForDetail() {
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE,
                                                {.UseType = PackUse::kFetchDetail, .id = itemId()});
}

void BuildImage::setSelectAble(bool on) {
    if (on) {
        selectAble_ = true;
    }
}

void BuildImage::setframeVisiable(bool visible) {
    // The frame is drawn once, on the first call, and afterwards only shown or hidden.
    if (!frame_) {
        frame_ = add<Shape>();
        frame_->graphics().lineStyle(kFrameWidth, kFrameColor);
        frame_->graphics().drawRect(0, 0, kSize, kSize);
        frame_->setVisible(false);
    }
    frame_->setVisible(visible);
}

void BuildImage::onTap() {
    // A picture that is already framed stays silent, so a second click does not send the selection
    // again.
    if (!selectAble_ || (frame_ && frame_->visible())) {
        return;
    }
    setframeVisiable(true);
    dispatchEvent(SELECT_EVENT, stoneId);
}

} // namespace korivan
