/*
 * Shows the shop's goods as cards read from an XML file and hides the buy button of a pet already
 * bought directly. Loading starts in the window's constructor and the cards exist only once the
 * file has arrived, so a card choice or a purchase report that comes earlier is kept, in the
 * window or in PetModel, and applied then. The window asks for the purchase times by event when it
 * is shown and when a card's choice changes, and updateBuyTime takes them in. Buying and the paid
 * refresh also leave as events.
 */
#include "game/pets/view/PetShop.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "formats/Xml.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "resources/LocalCacheManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/controls/Control.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kSecondMs = 1000;
constexpr int kPerRow = 3;
// The position in this list is the item's data and, through the selected index, the place looked
// up in PItemType::kCards when buying, so both lists must keep the same order. Entry 0 is the
// direct purchase, which updateBuyTime treats apart.
constexpr std::string_view kCardNames[] = {"直接购买", "高级召唤卡", "白金召唤卡", "钻石召唤卡",
                                           "香灵召唤卡"};

} // namespace

PetShopItem::PetShopItem() {
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, kHeight);
    head_ = place<PicLoadingContent>(*this, 27, 6, "", Callback<>{}, 64, 64);
    head_->setName("petPicture");
    name_ = addLabel(*this, "",
                     {.x = 0,
                      .y = 72,
                      .width = kWidth,
                      .size = 15,
                      .color = 0xFF88C8,
                      .align = TextAlign::Center,
                      .bold = true});
    price_ = addLabel(
        *this, "",
        {.x = 0, .y = 92, .width = kWidth, .size = 13, .color = 0xF8EF38, .align = TextAlign::Center});
    cards_ = place<CustomComboBox>(*this, 8, 112);
    cards_->setSize(102, 22);
    // The longest card name has to fit beside the arrow in a face this small.
    cards_->setTextFormat({.font = "_sans", .size = 14, .color = 0xEE9A00, .leftMargin = 2});
    std::vector<ListItem> choices;
    for (std::size_t index = 0; index < std::size(kCardNames); ++index) {
        choices.push_back({.label = std::string(kCardNames[index]), .data = static_cast<int>(index)});
    }
    cards_->setItems(std::move(choices));
    cards_->setSelectedIndex(0);
    // Attached after the first selection, so filling the box cannot make the card report a change.
    cards_->addEventListener(Control::CHANGE, this, [this] { dispatchEvent(CHANGE_COMBOX_TYPE); });
    buy_ = addButton(*this, "召唤",
                     {.x = 24, .y = 136, .width = 70, .height = 26, .style = 12, .name = "summon"},
                     {this, &PetShopItem::buy});
}

PetShopItem::~PetShopItem() = default;

void PetShopItem::setPetShopVo(const PetShopVo& pet) {
    pet_ = pet;
    setName(fmt::format("petShopItem{}", pet.id));
    head_->reload(petPictures::headIcon(pet.id));
    name_->setText(pet.name);
    price_->setText(fmt::format("{}铜币", pet.price));
    ToolTipManager::getInstance().setToolTip(head_, pet.tip);
}

void PetShopItem::setComboxSelectIndex(int index) {
    cards_->setSelectedIndex(index);
}

int PetShopItem::comboBoxSelectIndex() const {
    // With nothing selected the box may give a negative index; 0 keeps the lookup in buy() in
    // range and counts as the direct purchase.
    return std::max(0, cards_->selectedIndex());
}

void PetShopItem::setBtnVisible(bool visible) {
    buy_->setVisible(visible);
}

void PetShopItem::buy() {
    GameDispatcher::getInstance().dispatchEvent(
        EventName::PET_CREATE_NEW,
        {.id = pet_.id, .cardId = PItemType::kCards[static_cast<std::size_t>(comboBoxSelectIndex())]});
}

void PetShopItem::dispose() {
    head_->dispose();
    cards_->dispose();
    removeFromParent();
}

PetShop::PetShop() {
    setName("petShopWindow");
    setSize(400, 430);
    setImageTitle("_pet_shop_title");
    placeSymbol(*this, "commonBg1", 10, 10, 380, 410);
    addLabel(*this, "女神48小时可降临一次，距下次刷新时间：",
             {.x = 20, .y = 352, .size = 13, .color = 0xE8DCC0});
    countdownText_ = addLabel(*this, "00:00:00",
                              {.x = 284, .y = 352, .size = 13, .color = 0x00FF33, .name = "shopCountdown"});
    addButton(*this, "立即刷新", {.x = 130, .y = 380, .width = 96, .height = 32, .name = "refreshShop"},
              {this, &PetShop::askToRefresh});
    addLabel(*this, "(50元宝)", {.x = 232, .y = 388, .size = 13, .color = 0xF8EF38});
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &PetShop::onFileLoaded);
    cache.loadFile(kFile);
    // The background covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

PetShop::~PetShop() = default;

void PetShop::onFileLoaded(const LocalCacheEvent& file) {
    // The cache is shared, so completions of other files arrive here too.
    if (file.url != kFile) {
        return;
    }
    // Listening ends with the shop's own file, since a second completion would append the goods
    // and their cards again.
    LocalCacheManager::getInstance().removeEventListeners(this);
    for (const Xml& item : file.data.xml.children("item")) {
        petShopArr_.push_back({.id = item.attrInt("petId"),
                               .name = item.attr("name"),
                               .price = item.attrInt("price"),
                               .tip = item.childText("tip")});
    }
    for (std::size_t index = 0; index < petShopArr_.size(); ++index) {
        // Three cards to a row with gaps of 6: index 4 falls in column 1 of row 1, so x is 16 +
        // 124 = 140 and y is 16 + 170 = 186.
        const auto card =
            place<PetShopItem>(*this, 16 + static_cast<double>(index % kPerRow) * (PetShopItem::kWidth + 6),
                               16 + static_cast<double>(index / kPerRow) * (PetShopItem::kHeight + 6));
        card->setPetShopVo(petShopArr_[index]);
        // Applies a choice that setShopItemSelect stored before the cards existed. The listener
        // comes after it, so this asks for no new times.
        card->setComboxSelectIndex(cardIndex_);
        card->addEventListener(PetShopItem::CHANGE_COMBOX_TYPE, this,
                               [this] { dispatchEvent(REQUEST_UPDATE_TIME); });
        items_.push_back(card);
    }
    const PetModel& model = PetModel::getInstance();
    // A report that came before the file found no cards to change, so the stored one is applied
    // now. The list passed is the model's own, and assigning it to itself leaves it as it was.
    updateBuyTime(model._buyTimeSCMDArr, model._buyTime);
}

void PetShop::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        dispatchEvent(REQUEST_UPDATE_TIME);
    }
}

void PetShop::setShopItemSelect(int index) {
    cardIndex_ = index;
    for (const Ref<PetShopItem>& card : items_) {
        card->setComboxSelectIndex(index);
    }
}

void PetShop::updateBuyTime(const std::vector<SCMDBuyPetsItem>& bought, int seconds) {
    PetModel& model = PetModel::getInstance();
    model._buyTimeSCMDArr = bought;
    model._buyTime = seconds;
    // An empty list changes no button and leaves a running countdown alone.
    if (bought.empty()) {
        return;
    }
    // All buttons come back first, so a pet that has left the list can be bought again. This also
    // zeroes countdown_, so the new value has to be set after it.
    recoverBtnVisible();
    for (const SCMDBuyPetsItem& pet : bought) {
        for (const Ref<PetShopItem>& card : items_) {
            // A bought pet loses its button only under the direct purchase; with a summoning card
            // chosen the button stays.
            if (card->petShopVo().id == pet.a_id && card->comboBoxSelectIndex() == 0) {
                card->setBtnVisible(false);
            }
        }
    }
    countdown_ = seconds;
    if (countdown_ > 0) {
        TimerManager::getInstance().add(kSecondMs, {this, &PetShop::tick});
    }
}

void PetShop::recoverBtnVisible() {
    for (const Ref<PetShopItem>& card : items_) {
        card->setBtnVisible(true);
    }
    countdown_ = 0;
}

// Shows the value before lowering it: from 2, three ticks show 2, 1 and 0, and the one at 0 stops
// the timer and brings the buttons back.
void PetShop::tick() {
    countdownText_->setText(TimerUtil::formToTimeString(countdown_));
    if (countdown_ <= 0) {
        TimerManager::getInstance().remove({this, &PetShop::tick});
        recoverBtnVisible();
        return;
    }
    --countdown_;
}

void PetShop::askToRefresh() {
    askToConfirm("确定要花费50元宝刷新？", {this, [this] { dispatchEvent(NOW_UPDATE_TIME); }}, "提示", "是",
                 "否");
}

} // namespace korivan
