/*
 * Common part of a page that raises a pet with an item, with its texts and artwork taken from
 * words. The buttons lead to buy() and raise(), which can use countToBuy for the typed number and
 * sendLocked to send a request and block the button for a moment. showPet must have run before the
 * raise button does anything, and setProtectCount decides whether the protection box can be
 * ticked.
 */
#include "game/pets/view/PetRaisePage.hpp"

#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/view/pageBand.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

// How long the raise button stays disabled after a request.
constexpr int kLockMs = 500;
constexpr int kCentredInput = 5;

} // namespace

PetRaisePage::PetRaisePage(const Words& words) : words_(words) {
    placeSymbol(*this, "commonBg1", 10, 10, 380, 410);
    placePageBand(*this, words.heading);
    art_ = placeSymbol<MovieClip>(*this, words.art, 14, 40);
    head_ = place<PicLoadingContent>(*this, 30, 58, "", Callback<>{}, 64, 64);
    title_ = place<PicLoadingContent>(*this, 300, 56, "", Callback<>{}, 64, 64);
    title_->setName("titlePicture");
    const auto icon = IconFactory::createItemIcon(words.item, 0, "", "",
                                                  GoodsListManage::getInstance().getBasicProp(words.item));
    icon->move(40, 262);
    addChild(icon);
    count_ = place<CustomTextInput>(*this, 90, 268, kCentredInput);
    count_->setName("buyCount");
    count_->setStyle("upSkin", std::string("text_bg"));
    count_->setSize(50, 26);
    count_->setRestrict("0-9");
    // Digits only and two at most, so the number lies between 0 and 99 and std::stoi can't
    // overflow in countToBuy.
    count_->setMaxChars(2);
    count_->setText("1");
    buyBtn_ = addButton(*this, "购买", {.x = 148, .y = 265, .width = 70, .height = 30, .name = "buyButton"},
                        {this, [this] { buy(); }});
    protect_ = addCheckBox(*this, std::string(words.protect), {40, 306});
    protect_->setName("protectBox");
    autoBuy_ = addCheckBox(*this, std::string(words.autoBuy), {40, 332}, {this, &PetRaisePage::onAutoBuy});
    autoBuy_->setName("autoBuyBox");
    raiseBtn_ =
        addButton(*this, std::string(words.raise),
                  {.x = 140, .y = 368, .width = 120, .height = 36, .name = "raiseButton"}, {this, [this] {
                                                                                                if (pet_) {
                                                                                                    raise();
                                                                                                }
                                                                                            }});
}

PetRaisePage::~PetRaisePage() = default;

TextField& PetRaisePage::field(std::string_view name) const {
    return *art_->child<TextField>(name);
}

// The pet must not be null. The scale and band together choose the title picture, and the tip is
// attached to that picture.
void PetRaisePage::showPet(const Ref<PetVo>& pet, int titleScale, int band, const std::string& titleTip) {
    pet_ = pet;
    field("_pet_name").setText(pet->d_name);
    PetModel::setPetNameColor(&field("_pet_name"), pet->o1_quality);
    head_->reload(petPictures::headIcon(pet->c_typeId));
    title_->reload(petPictures::title(titleScale, band));
    ToolTipManager::getInstance().setToolTip(title_, titleTip);
}

void PetRaisePage::setProtectCount(int count) {
    field("_pet_protect_num").setText(std::to_string(count));
    // With nothing left the tick is removed as well as the box disabled, or the page would go on
    // asking for protection. A later count above zero enables the box but doesn't tick it again.
    if (count == 0) {
        protect_->setSelected(false);
    }
    protect_->setEnabled(count != 0);
}

// Disabling the button keeps quick taps from sending the request twice; unlock enables it after
// kLockMs.
void PetRaisePage::sendLocked(const Callback<>& send) {
    send();
    raiseBtn_->setEnabled(false);
    TimerManager::getInstance().add(kLockMs, {this, &PetRaisePage::unlock});
}

void PetRaisePage::unlock() {
    raiseBtn_->setEnabled(true);
    // Takes itself off the timer, so one request leads to one unlock.
    TimerManager::getInstance().remove({this, &PetRaisePage::unlock});
}

int PetRaisePage::countToBuy() const {
    // std::stoi throws on empty text, so an empty field counts as 0. Zero raises the message and
    // is still returned, so the caller has to stop on it; "07" gives 7.
    const int count = count_->text().empty() ? 0 : std::stoi(count_->text());
    if (count == 0) {
        raiseSystemMessage("请输入购买的数量！");
    }
    return count;
}

// The box is already ticked while the question is open, so yes needs no action and no takes the
// tick off. Unticking asks nothing.
void PetRaisePage::onAutoBuy() {
    if (!autoBuy_->selected()) {
        return;
    }
    Alert::show(words_.autoBuyQuestion, "提示", Alert::kQuestion, {},
                {this, [this] { autoBuy_->setSelected(false); }}, "是", "否");
}

void PetRaisePage::dispose() {
    // A request may have been sent less than kLockMs ago; without this the timer could still call
    // unlock on a disposed page.
    TimerManager::getInstance().remove({this, &PetRaisePage::unlock});
    head_->dispose();
    title_->dispose();
    removeFromParent();
}

} // namespace korivan
