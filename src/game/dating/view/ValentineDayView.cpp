/*
 * Builds the dialog once its art package is available and shows it if it has been asked for by
 * then. build runs again on package completions until the art is there; ready_ marks the end of
 * that phase, and isPop_ remembers the latest request meanwhile. The animation loads separately
 * and may join a dialog that is already open. The button handlers send their request over the bus
 * before they close the dialog, because closing empties the text field.
 */
#include "game/dating/view/ValentineDayView.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/art/format.hpp"
#include "display/events.hpp"
#include "game/bag/events.hpp"
#include "game/chat/events.hpp"
#include "game/dating/events.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "resources/TempLoader.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr char kRosePackage[] = "assets/swf/rose/rose";
constexpr char kHint[] = "他的大名/她的芳名";
constexpr char kNoName[] = "请输入玩家名";

std::string packageUrl() {
    return artPackageUrl(kRosePackage);
}

// Serves as load address, cache key and the value compared in onAnimationLoaded, so the configured
// root must stay the same between request and arrival.
std::string animationUrl() {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/swf/rose/roseFlash");
}

} // namespace

// Pass kSend or kReceived: any other value gets the received layout, yet setText would not reach
// its field.
ValentineDayView::ValentineDayView(int kind) : kind_(kind) {
    setName(kind == kSend ? "roseGiveDialog" : "roseReceivedDialog");
}

void ValentineDayView::init() {
    build();
}

void ValentineDayView::build() {
    if (ready_) {
        return;
    }
    TempLoader& loader = TempLoader::getInstance();
    if (!TempLoader::has(packageUrl())) {
        // The loader is shared, so a package that is already on its way is only waited for, not
        // requested twice.
        if (!loader.isLoading(packageUrl())) {
            loader.load(packageUrl());
        }
        loader.addEventListener(TempLoader::COMPLETE, this, &ValentineDayView::build);
        return;
    }
    // From here on the package is present; without this, later completions would keep calling
    // build.
    loader.removeEventListeners(this);
    placeSymbol(*this, "rose");
    animation_ = add<BitmapMovieClip>();
    animation_->setMouseEnabled(false);
    // A clip's frames hang off its registration point; this lays them over the background.
    animation_->move(BitmapMovieClip::offsetX, BitmapMovieClip::offsetY);
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(animationUrl())) {
        animation_->setMovieClipData(cache.getMovieClipData(animationUrl()));
        animation_->gotoAndPlay(1);
    } else if (!cache.isLoading(animationUrl())) {
        cache.load(animationUrl());
    }
    cache.addEventListener(SourceCache::COMPLETE, this, &ValentineDayView::onAnimationLoaded);
    if (kind_ == kSend) {
        buildSend();
    } else {
        buildReceived();
    }
    ready_ = true;
    // A setIsPop(true) that came before the art was ready only set the flag, so the opening is
    // made up for here. If false followed it, nothing opens.
    if (isPop_) {
        show();
    }
}

void ValentineDayView::buildSend() {
    field_ = add<CustomTextfield>(false);
    field_->setName("name");
    field_->setType(TextFieldType::INPUT);
    field_->setSelectable(true);
    field_->setMouseEnabled(true);
    field_->setBorder(true);
    field_->setBorderColor(0xC8A060);
    field_->setSize(16);
    field_->setColor(0x4A1A10);
    field_->setSize(140, 25);
    field_->move(70, 96);
    // Entering the field empties it, so that typing starts without the hint.
    field_->addEventListener(FocusEvent::FOCUS_IN, this, [this] { field_->setText(""); });
    addButton(*this, "赠送", {.x = 50, .y = 140, .width = 70, .height = 30, .name = "give"},
              {this, &ValentineDayView::give});
    setCloseButton(addButton(*this, "取消", {.x = 160, .y = 140, .width = 70, .height = 30, .name = "cancel"},
                             {this, [this] { setIsPop(false); }}));
}

void ValentineDayView::buildReceived() {
    field_ = add<CustomTextfield>(false);
    field_->setName("message");
    field_->setSize(16);
    field_->setColor(0x4A1A10);
    field_->setWordWrap(true);
    field_->setMultiline(true);
    field_->setSize(200, 100);
    field_->move(40, 40);
    // The message may have been set before this field existed; text_ carries it over.
    field_->setText(text_);
    addButton(*this, "联系", {.x = 20, .y = 150, .width = 70, .height = 30, .name = "contact"},
              {this, &ValentineDayView::contact});
    addButton(*this, "回吻", {.x = 105, .y = 150, .width = 70, .height = 30, .name = "kissBack"},
              {this, &ValentineDayView::kissBack});
    setCloseButton(addButton(*this, "谢谢", {.x = 190, .y = 150, .width = 70, .height = 30, .name = "thanks"},
                             {this, [this] { setIsPop(false); }}));
}

void ValentineDayView::setText(const std::string& message) {
    text_ = message;
    // In the send dialog the same field_ is the name input, which a message must not overwrite.
    if (field_ && kind_ == kReceived) {
        field_->setText(text_);
    }
}

// There is no check for an unchanged state: a second true runs show again, which restores the hint
// and centres the dialog anew.
void ValentineDayView::setIsPop(bool shown) {
    isPop_ = shown;
    if (!ready_) {
        return;
    }
    if (shown) {
        show();
    } else {
        hide();
    }
}

void ValentineDayView::show() {
    if (kind_ == kSend) {
        field_->setText(kHint);
    }
    // Rounding down keeps the dialog on whole pixels: a width of 281 on a stage of 1000 gives
    // 359.5, hence 359.
    move(std::floor((StageProxy::width() - width()) / 2), std::floor((StageProxy::height() - height()) / 2));
    PopManage::getInstance().addContainer(this);
    // The frames may still be loading; onAnimationLoaded then starts the clip when they arrive.
    if (animation_->movieClipData()) {
        animation_->gotoAndPlay(1);
    }
}

void ValentineDayView::hide() {
    PopManage::getInstance().removeContainer(this);
    TempLoader::getInstance().removeEventListeners(this);
    SourceCache::getInstance().removeEventListeners(this);
    if (field_) {
        field_->setText("");
    }
    if (kind_ == kReceived) {
        animation_->setMovieClipData({});
    } else {
        // The send dialog keeps its frames, so the next show can replay them from frame 1.
        animation_->stop();
    }
}

void ValentineDayView::onAnimationLoaded(const CacheEvent& event) {
    // The cache reports other loads through the same event, so only the own address may fill the
    // clip.
    if (event.url == animationUrl()) {
        animation_->setMovieClipData(SourceCache::getInstance().getMovieClipData(animationUrl()));
        animation_->gotoAndPlay(1);
    }
    move(std::floor((StageProxy::stageWidth() - width()) / 2),
         std::floor((StageProxy::startHeight() - height()) / 2));
}

void ValentineDayView::give() {
    const std::string name = field_->text();
    // An untouched field still holds the hint, which counts as no name. The dialog then stays open
    // for another try.
    if (name.empty() || name == kHint) {
        toast(kNoName);
        return;
    }
    bus().dispatchEvent(
        EventName::USE_FESTIVAL_GOOD,
        {.type = FestivalGoodUse::kRoses, .goodId = goodId, .goodNum = 1, .targetPlayerName = name});
    setIsPop(false);
}

void ValentineDayView::contact() {
    // These public fields must be filled in before the dialog is used; their defaults, such as id
    // 0, would be sent as they are.
    bus().dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT,
                        {.id = id, .name = playerName, .career = career, .sex = sex});
    setIsPop(false);
}

void ValentineDayView::kissBack() {
    bus().dispatchEvent(EventName::KISS_BACK, id);
    setIsPop(false);
}

void ValentineDayView::dispose() {
    // Detaching directly rather than through hide also works before build has created animation_,
    // when the loader could still call back into this dialog.
    TempLoader::getInstance().removeEventListeners(this);
    SourceCache::getInstance().removeEventListeners(this);
    removeChildren();
    Sprite::dispose();
}

} // namespace korivan
