#include "ui/windows/PopContainer.hpp"

#include "base/number.hpp"
#include "core/CustomSoundManager.hpp"
#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/services.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"
#include "ui/windows/titlePlate.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr int kFramed = 1;
constexpr double kHolderX = 2;
constexpr double kStripY = -20;
constexpr double kStripHeight = 28;
constexpr Point kCloseFromTopRight{-30, -5};
constexpr double kShadeAlpha = 0.5;
/// About the time from seeing a button to the finger coming down on it.
constexpr std::int64_t kCloseReachMilliseconds = 500;
/// A window that goes by itself, as another opens in its place, goes while the finger may already be on its
/// way to the close button, seen before: it comes down there a little later than on a button just seen.
constexpr std::int64_t kCloseReachWhenGoneByItselfMilliseconds = 1000;

constexpr double kTitleNudge = 3;
constexpr double kTextTitleY = -18;
constexpr double kImageTitleY = -28;
constexpr double kLongTitleY = -23;
constexpr double kLongTitleWidth = 250;
constexpr double kLongTitleNudge = 7;

constexpr double kLeastY = 30;
constexpr double kSideAllowance = 80;
constexpr double kLeftAllowance = 30;

/// Whether what stands next behind the close button's place is another window whose own close button lies
/// there: a second press on the place then closes that one, which the player sees there as this one goes, as
/// the first press closed this one. Whatever else lies there, a HUD button above all, keeps the guard.
bool closeButtonBehind(DisplayObject& window, const DisplayObject& button) {
    const Ref<DisplayObjectContainer> layer = window.parent();
    if (!layer) {
        return false;
    }
    const Rect place = button.stageBounds();
    const Point middle{place.x + place.width / 2, place.y + place.height / 2};
    for (int index = layer->getChildIndex(Ref<DisplayObject>(&window)) - 1; index >= 0; --index) {
        const Ref<DisplayObject> behind = layer->getChildAt(index);
        if (!behind->isShown() || !behind->stageBounds().contains(middle)) {
            continue;
        }
        const auto* const other = dynamic_cast<const Closable*>(behind.get());
        const Ref<DisplayObject> otherButton = other != nullptr ? other->closeButton() : nullptr;
        return otherButton && otherButton->isShown() && otherButton->stageBounds().contains(middle);
    }
    return false;
}

TextFormat titleFormat(bool yellow, bool small) {
    return {.font = "宋体",
            .size = small ? 13 : 16,
            .color = yellow ? 0xFFFF00 : 0x00FFFF,
            .bold = true,
            .align = TextAlign::Center,
            .letterSpacing = small ? 0 : 8};
}

Ref<TextField> makeTitleField() {
    auto field = make<TextField>();
    field->setDefaultTextFormat(titleFormat(false, false));
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setFilters({GlowFilter{.color = 0x235455, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 2},
                       GlowFilter{.color = 0x123424, .alpha = 0.8, .blurX = 4, .blurY = 4, .strength = 6}});
    return field;
}

void drawShade(Sprite& shade) {
    const Rect screen(0, 0, std::max(StageProxy::startWidth(), StageProxy::stageWidth()),
                      std::max(StageProxy::startHeight(), StageProxy::stageHeight()));
    shade.graphics().clear().fillRect(screen, 0x000000, kShadeAlpha);
}

void cancelTip() {
    if (auto* const tooltips = Instances::service<ITooltipService>()) {
        tooltips->cancelTip();
    }
}

bool showsOwnTooltip(const DisplayObject* object) {
    return dynamic_cast<const PicLoadingContent*>(object) != nullptr ||
           dynamic_cast<const IShowsOwnTooltip*>(object) != nullptr;
}

/// Whether the event's target, or something between it and `window`, satisfies the predicate.
template <class Predicate>
bool cameThrough(const MouseEvent& event, const DisplayObject* window, Predicate matches) {
    for (Ref<DisplayObject> object = event.targetAs<DisplayObject>(); object && object != window;
         object = object->parent()) {
        if (matches(object.get())) {
            return true;
        }
    }
    return false;
}

double centred(double room, double extent) {
    return std::max(0.0, std::floor((room - extent) / 2));
}

} // namespace

PopContainer::PopContainer(int style, bool pressBringsToTop, bool modal) {
    setUp(style, pressBringsToTop, modal);
}

void PopContainer::initPopUI(int style, bool pressBringsToTop, bool modal) {
    setUp(style, pressBringsToTop, modal);
    addEventListener(MouseEvent::CLICK, this, &PopContainer::closeTooltipOnClick);
}

void PopContainer::setUp(int style, bool pressBringsToTop, bool modal) {
    setCacheAsBitmap(true);
    setStyle(style);
    if (pressBringsToTop) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &PopContainer::mouseDownHandler);
    }
    if (modal && !modeSprite) {
        modeWindow = true;
        modeSprite = make<Sprite>();
        drawShade(*modeSprite);
    }
}

void PopContainer::setStyle(int style) {
    if (std::exchange(style_, style) != style && style == kFramed) {
        buildFrame();
    }
}

void PopContainer::buildFrame() {
    _winbg = placeSymbol(*this, frameSymbol_);
    innerHolder_ = place<Sprite>(*this, kHolderX, 0);
    titleStrip_ = add<Sprite>();
    titleStrip_->addEventListener(MouseEvent::MOUSE_DOWN, this, &PopContainer::DragDown);
    closeBtn = placeSymbol<InteractiveObject>(*this, "pop_btnClose");
    closeBtn->setName("closeBtn");
    // Closing this window takes nothing from the field the player types into elsewhere, as the chat's.
    closeBtn->setLeavesFocus(true);
    closeBtn->addEventListener(MouseEvent::CLICK, this, &PopContainer::onCloseClick);
    textTitle_ = makeTitleField();
    textTitle_->setName("textTitle");
    addChild(textTitle_);
    imageTitle_ = add<Bitmap>();
}

void PopContainer::initBg(std::string_view symbol) {
    frameSymbol_ = symbol;
    if (_winbg) {
        removeChild(_winbg);
        _winbg = placeSymbol(*this, frameSymbol_, 0, 0, frameWidth_, frameHeight_);
        setChildIndex(_winbg, 0);
    }
}

void PopContainer::popdispose() {
    if (!titleStrip_) {
        return;
    }
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &PopContainer::mouseDownHandler);
    DragUp();
    titleStrip_->removeEventListeners(this);
    if (closeBtn) {
        closeBtn->removeEventListeners(this);
    }
    for (const Ref<DisplayObject>& child : children()) {
        removeChild(child);
        if (const auto sprite = child.as<Sprite>()) {
            sprite->graphics().clear();
        }
    }
    if (modeSprite) {
        modeSprite->removeFromParent();
    }
    px = py = frameWidth_ = frameHeight_ = 0;
    _winbg = titlePlate_ = nullptr;
    innerHolder_ = titleStrip_ = modeSprite = nullptr;
    closeBtn = nullptr;
    textTitle_ = nullptr;
    imageTitle_ = nullptr;
    modeWindow = smallTitle_ = false;
    style_ = 0;
}

void PopContainer::setIsPop(bool shown) {
    const Ref<PopContainer> self = this;
    if (shown) {
        show();
    } else {
        hide();
    }
}

void PopContainer::show() {
    isPop_ = true;
    CustomSoundManager::getInstance().play(CustomSoundName::OPEN_WINDOWS);
    if (modeSprite) {
        drawShade(*modeSprite);
    }
    // A tooltip belongs to what the player was looking at, and would cover the new window.
    if (!PopManage::getInstance().isPop(this)) {
        cancelTip();
    }
    PopManage::getInstance().popUp(this);
    dispatchEvent(OPEN_CONTAINER);
    setCenter();
    noteWindowShown(*this, true);
}

void PopContainer::hide() {
    cancelTip();
    CustomSoundManager::getInstance().play(CustomSoundName::CLOSE_WINDOWS);
    DragUp();
    isPop_ = false;
    if (PopManage::getInstance().isPop(this)) {
        // A window that goes, by its button or as another opens in its place, may go from under a finger on
        // its way to the close button or back on it: that press meant the window, not what the button
        // uncovers, and goes to nobody. The HUD's map button, which would open the map again, lies under the
        // map's. The close button of a window behind, which the player sees come out, takes it.
        if (closeBtn && closeBtn->isOnStage() && !closeButtonBehind(*this, *closeBtn)) {
            Stage& stage = Stage::getInstance();
            stage.guardPresses(*closeBtn, stage.isAnsweringPlayer()
                                              ? kCloseReachMilliseconds
                                              : kCloseReachWhenGoneByItselfMilliseconds);
        }
        dispatchEvent(CLOSE_CONTAINER);
        PopManage::getInstance().popBack(this);
    }
    noteWindowShown(*this, false);
}

void PopContainer::close() {
    const Ref<PopContainer> self = this;
    setIsPop(false);
    dispatchEvent(CLOSE_CONTAINER);
    PopManage::getInstance().popBack(this);
}

Ref<DisplayObject> PopContainer::closeButton() const {
    return isPop_ ? closeBtn : nullptr;
}

void PopContainer::swapTop() {
    PopManage::getInstance().swapTop(this);
}

void PopContainer::setHasCloseBtn(bool has) {
    if (!has) {
        removeChild(closeBtn);
    } else if (closeBtn) {
        addChild(closeBtn);
    }
}

void PopContainer::addChildAt(const Ref<DisplayObject>& child, int index) {
    const DisplayObject* const added = child.get();
    Sprite::addChildAt(child, index);
    // A body laid over the frame would otherwise bury the button and its corner.
    if (closeBtn && closeBtn.get() != added && closeBtn->parent().get() == this) {
        setChildIndex(closeBtn, numChildren() - 1);
    }
}

void PopContainer::setSize(double width, double height) {
    frameWidth_ = width;
    frameHeight_ = height;
    if (!titleStrip_) {
        return;
    }
    _winbg->move(0, 0);
    _winbg->setWidth(width);
    _winbg->setHeight(height);
    titleStrip_->move(0, kStripY);
    titleStrip_->graphics().clear().fillRect({0, 0, width, kStripHeight}, 0x000000, 0);
    closeBtn->move(Point(width, 0) + kCloseFromTopRight);
    imageTitle_->setX((width - imageTitle_->width()) / 2 + kTitleNudge);
    fitTitlePlate();
}

Rect PopContainer::innerArea() const {
    double top = kStripY + kStripHeight;
    if (titlePlate_ && titlePlate_->parent()) {
        top = std::max(top, titlePlate_->getBounds(*this).bottom());
    }
    return {0, top, frameWidth_, std::max(frameHeight_ - top, 0.0)};
}

void PopContainer::setDragBarY(double y) {
    if (titleStrip_) {
        titleStrip_->setY(y);
    }
}

void PopContainer::setCloseBtnY(double y) {
    if (closeBtn) {
        closeBtn->setY(y);
    }
}

void PopContainer::setTextTitle(std::string_view text, double offset, bool yellow) {
    if (textTitle_) {
        TextFormat format = titleFormat(yellow, smallTitle_ && !yellow);
        showTitleText(text, format);
        // A long title, such as an NPC's, closes up and then gets smaller rather than run past its plate.
        if (textTitle_->width() > titlePlateRoom(frameWidth_) && format.letterSpacing > 0) {
            format.letterSpacing = 0;
            showTitleText(text, format);
        }
        if (textTitle_->width() > titlePlateRoom(frameWidth_)) {
            format.size = titleFormat(yellow, true).size;
            showTitleText(text, format);
        }
        textTitle_->move((frameWidth_ - textTitle_->width()) / 2 + kTitleNudge, kTextTitleY + offset);
        fitTitlePlate();
    }
}

void PopContainer::setLongTextTitle(std::string_view text) {
    if (textTitle_) {
        smallTitle_ = true;
        showTitleText(text, titleFormat(false, true));
        textTitle_->move(std::floor((frameWidth_ - kLongTitleWidth) / 2) + kLongTitleNudge, kLongTitleY);
        fitTitlePlate();
    }
}

void PopContainer::showTitleText(std::string_view text, const TextFormat& format) {
    textTitle_->setDefaultTextFormat(format);
    textTitle_->setText(text);
}

void PopContainer::setImageTitle(std::string_view symbol, double offset) {
    const Ref<BitmapData> picture = Reflection::createBitmapDataInstance(symbol);
    if (picture && imageTitle_) {
        imageTitle_->setBitmapData(picture);
        imageTitle_->move((frameWidth_ - imageTitle_->width()) / 2, kImageTitleY + offset);
        fitTitlePlate();
    }
}

void PopContainer::fitTitlePlate() {
    Rect title = imageTitle_->getBounds(*this);
    if (textTitle_->length() > 0) {
        title = title.united(textTitle_->getBounds(*this));
    }
    innerHolder_->removeChild(titlePlate_);
    titlePlate_ = makeTitlePlate(frameWidth_, title);
    if (titlePlate_) {
        titlePlate_->setName("titlePlate");
        titlePlate_->setX(titlePlate_->x() - kHolderX);
        titlePlate_->addEventListener(MouseEvent::MOUSE_DOWN, this, &PopContainer::DragDown);
        innerHolder_->addChild(titlePlate_);
    }
}

void PopContainer::setX(double x) {
    const double half = number::toInt(width() / 2 - kSideAllowance);
    const double lowered = std::min<double>(number::toInt(x), StageProxy::width() - half);
    Sprite::setX(std::max(lowered, half - width() + kLeftAllowance));
}

void PopContainer::setY(double y) {
    // The title and the strip stand above the origin, and reach higher on a magnified window.
    const double least = std::ceil(kLeastY * std::max(1.0, scaleY()));
    Sprite::setY(std::max(std::min<double>(number::toInt(y), StageProxy::height()), least));
}

void PopContainer::setCenter(bool scaled, double factor) {
    const double wide = scaled ? AssetManagement::getWidth(frameWidth_, factor) : width();
    const double high = scaled ? AssetManagement::getHeight(frameHeight_, factor) : height();
    move(centred(StageProxy::width(), wide), centred(StageProxy::height(), high));
}

void PopContainer::setLeft() {
    move(0, 0);
}

void PopContainer::setRight() {
    move(StageProxy::width() - width(), std::floor((StageProxy::height() - height()) / 2));
}

void PopContainer::mouseDownHandler(const MouseEvent& event) {
    // The close button's click hides the window. Hidden at the press, the window would hand the release
    // to whatever lies below it, and an icon that answers releases would open.
    if (cameThrough(event, this, [this](const DisplayObject* object) { return object == closeBtn.get(); })) {
        return;
    }
    if (parent()) {
        // Without a parent, something inside has just closed the window in answer to this very press.
        swapTop();
    }
}

void PopContainer::onCloseClick(const MouseEvent& event) {
    event.stopPropagation();
    setIsPop(false);
}

void PopContainer::closeTooltipOnClick(const MouseEvent& event) {
    if (!cameThrough(event, this, showsOwnTooltip)) {
        cancelTip();
    }
}

void PopContainer::DragDown(const MouseEvent& event) {
    px = event.stageX;
    py = event.stageY;
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &PopContainer::onDragMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &PopContainer::DragUp);
}

void PopContainer::DragUp() {
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &PopContainer::onDragMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &PopContainer::DragUp);
}

void PopContainer::onDragMove(const MouseEvent& event) {
    if (isOnStage()) {
        onDraging(event);
    }
}

void PopContainer::onDraging(const MouseEvent& event) {
    // On a stretched stage the pointer moves by fractions of a pixel, which must add up rather than be cut.
    const Point step(std::trunc(event.stageX - px), std::trunc(event.stageY - py));
    move(position() + step);
    px += step.x;
    py += step.y;
}

} // namespace korivan
