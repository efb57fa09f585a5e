/*
 * Lays out one tooltip from up to three text boxes and places it beside its owner within the
 * stage. Each request rebuilds the boxes at the origin, measures the result and then moves the
 * whole canvas; the boxes and their backgrounds are reused from tip to tip, so being on the canvas
 * is what marks one as current. A menu may hold the tip, which then ignores its owner's closing
 * until the menu releases it or Escape is pressed.
 */
#include "game/shell/tips/TipsCanvas.hpp"

#include "base/text.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korivan {
namespace {

constexpr std::string_view kSuitHeading = "套装信息";
/// A text with this line has its picture one line lower.
constexpr std::string_view kCultivationLine = "当前修炼等级";

constexpr double kScaleFactor = 0.9;
constexpr double kWidestBox = 250;
constexpr double kMargin = 5;
constexpr double kBoxGap = 12;
constexpr double kLeading = 2;
constexpr double kHighestSuitTop = 245;
constexpr Point kPictureOffset{16, 25};
constexpr double kCultivationDrop = 20;
constexpr Point kWornMarkOffset{100, 60};
constexpr double kWornMarkDrop = 122;
/// The blanks with which an item's text indents the lines beside its picture.
constexpr std::string_view kPictureRoom = "             ";
/// Between the tip and what it describes.
constexpr double kOwnerGap = 8;

Rect boxOf(const DisplayObject& object) {
    return {object.x(), object.y(), object.width(), object.height()};
}

} // namespace

TipsCanvas::TipsCanvas() {
    setVisible(false);
    // The main field must exist from the start, because `cancelTip` writes to it even before a tip
    // has been shown.
    fill(main_, "");
    addChild(main_.field);
    AssetManagement::scaleDisPlay(*this, kScaleFactor);
}

void TipsCanvas::displayTip(double x, double y, const std::optional<std::string>& text,
                            const std::optional<std::string>& secondText, const Ref<DisplayObject>& picture,
                            const Ref<DisplayObject>& secondPicture) {
    if (text) {
        // A point is an owner of no size. With no one named as showing it, `cancelTipOf` cannot
        // close this tip.
        displayTipBeside({x, y, 0, 0}, *text, secondText, picture, secondPicture, nullptr);
    }
}

void TipsCanvas::displayTipBeside(const Rect& owner, const std::string& text,
                                  const std::optional<std::string>& secondText,
                                  const Ref<DisplayObject>& picture, const Ref<DisplayObject>& secondPicture,
                                  const Object* by) {
    // The same owner showing new texts keeps the menu's hold.
    isHeld_ = isHeld_ && visible() && by != nullptr && by == shownBy_;
    // The release goes with the hold, or Escape would call the closing of a menu that belonged to
    // an earlier tip.
    if (!isHeld_) {
        release_ = {};
    }
    text_ = text;
    shownBy_ = by;
    const std::string second = secondText.value_or("");
    // The second box is first tried on the right, since the side can be chosen only once the size
    // is known.
    build(text, second, false, picture, secondPicture);
    setVisible(true);
    if (placeBeside(owner, false) != Side::Right && !second.empty()) {
        // The second box goes on the side away from the owner, so that the main one stays next to it.
        build(text, second, true, picture, secondPicture);
        placeBeside(owner, true);
    }
}

void TipsCanvas::build(const std::string& text, const std::string& secondText, bool secondOnLeft,
                       const Ref<DisplayObject>& picture, const Ref<DisplayObject>& secondPicture) {
    removeChildren();
    // `extent` measures a canvas at the origin.
    move(0, 0);
    const std::size_t suitStart = text.find(kSuitHeading);
    // Without a suit heading the position is `npos`, and the main box takes the whole text.
    fill(main_, std::string_view(text).substr(0, suitStart));
    // A text that keeps no room for its picture gets a column on its left for it, rather than lines under it.
    pictureColumn_ = picture && !text::contains(text, kPictureRoom) ? picture->width() + kBoxGap : 0;
    main_.field->move(kMargin + pictureColumn_,
                      main_.field->numLines() > 1 || pictureColumn_ > 0 ? kMargin : 0);
    if (pictureColumn_ > 0) {
        main_.field->setHeight(std::max(main_.field->height(), picture->height()));
    }
    show(main_, "firstBg");
    // The background now has to reach under the picture too. A picture 35 wide gives a column of
    // 47, so a field 100 wide spans 52 to 152 and its background 0 to 162.
    if (pictureColumn_ > 0) {
        main_.background->setX(0);
        main_.background->setWidth(main_.background->width() + pictureColumn_ + kMargin);
    }
    if (suitStart != std::string::npos) {
        showSuit(std::string_view(text).substr(suitStart));
    }
    if (!secondText.empty()) {
        showSecond(secondText, secondOnLeft, secondPicture);
    }
    showPicture(picture, "displayItem1", main_);
}

void TipsCanvas::fill(Box& box, std::string_view html) {
    if (!box.field) {
        box.field = make<CustomTextfield>();
        box.field->setMultiline(true);
        box.field->setLeading(kLeading);
        box.field->setClipsText(false);
    }
    CustomTextfield& field = *box.field;
    // Wrapping is turned off before measuring, or a reused field would report the width of its
    // wrapped lines. A text 100 wide gets a field of 110; one 300 wide gets 250 and wraps. The
    // height is read last because wrapping changes it.
    field.setWordWrap(false);
    field.setHtmlText(html);
    const double textWidth = field.textWidth();
    field.setWidth(std::min(kWidestBox, textWidth + 2 * kMargin));
    field.setWordWrap(textWidth >= kWidestBox);
    field.setHeight(field.textHeight() + kMargin);
}

void TipsCanvas::show(Box& box, const char* backgroundName) {
    addChild(box.field);
    if (!box.background) {
        box.background = Reflection::createInstance("commonBg4");
        box.background->setName(backgroundName);
    }
    // The background follows the field's bounds, so the field must be filled and placed before
    // this call.
    const Rect area = boxOf(*box.field).inflated(kMargin, kMargin);
    box.background->move(area.topLeft());
    box.background->setWidth(area.width);
    box.background->setHeight(area.height);
    addChildAt(box.background, 0);
}

void TipsCanvas::showSuit(std::string_view html) {
    fill(suit_, html);
    const Rect main = boxOf(*main_.field);
    const double height = suit_.field->height();
    // The suit box lines up with the bottom of the main one, but starts no higher than 245: a main
    // bottom of 300 and a height of 100 give 200, which becomes 245. The stage's foot, converted
    // to canvas units, can raise it again, though not above the margin.
    const double top = std::max(main.bottom() - height, kHighestSuitTop);
    const double lowestTop = StageProxy::height() / scaleY() - height - kMargin;
    suit_.field->move(main.right() + kBoxGap, std::max(kMargin, std::min(top, lowestTop)));
    show(suit_, "suitBg");
}

void TipsCanvas::showSecond(const std::string& html, bool onLeft, const Ref<DisplayObject>& picture) {
    // Its suit stays in the box, on a line of its own.
    fill(second_, text::replaceFirst(html, kSuitHeading, "\n" + std::string(kSuitHeading)));
    CustomTextfield& field = *second_.field;
    const Rect main = boxOf(*main_.field);
    field.move(onLeft ? main.left() - field.width() - kBoxGap : main.right() + kBoxGap, kMargin);
    // On the right, both boxes start at the same x, so a second box tall enough to reach the suit
    // moves past it. The `contains` test skips a suit left from an earlier tip.
    if (contains(suit_.field) && boxOf(*suit_.background).intersects(boxOf(field))) {
        field.setX(boxOf(*suit_.field).right() + kBoxGap);
    }
    show(second_, "secondBg");
    showPicture(picture, "displayItem2", second_);

    if (!wornMark_) {
        wornMark_ = Reflection::createInstance("onLoadImg");
        wornMark_->setName("onLoadImg");
    }
    wornMark_->move(field.position() + kWornMarkOffset);
    addChild(wornMark_);
    // In a narrow box it goes inside the edge, and below the name.
    if (const double overhang = wornMark_->getBounds(*this).right() - boxOf(field).right(); overhang > 0) {
        // If the field ends at 410 and the mark would end at 440, the mark moves 30 left and 122
        // down.
        wornMark_->move(wornMark_->position() + Point(-overhang, kWornMarkDrop));
    }
}

void TipsCanvas::showPicture(const Ref<DisplayObject>& picture, const char* name, const Box& box) {
    if (!picture) {
        return;
    }
    const double drop = text::contains(box.field->text(), kCultivationLine) ? kCultivationDrop : 0;
    picture->setName(name);
    // Only the main box can have a picture column; elsewhere the picture lies over the room that
    // the text leaves.
    const bool inColumn = &box == &main_ && pictureColumn_ > 0;
    const Point corner = inColumn ? Point(kMargin, box.field->y()) : box.field->position() + kPictureOffset;
    picture->move(corner + Point(0, drop));
    // Added after the box's background and field, the picture is drawn in front of them.
    addChild(picture);
}

Rect TipsCanvas::extent() const {
    // The left edge is negative when the second box stands left of the main one, so callers need
    // the corner as well as the size.
    const Rect local = localBounds();
    return {local.left() * scaleX(), local.top() * scaleY(), local.width * scaleX(), local.height * scaleY()};
}

TipsCanvas::Side TipsCanvas::placeBeside(const Rect& owner, bool leftFirst) {
    const Rect own = extent();
    const double room = StageProxy::width();
    const double rightLeft = owner.right() + kOwnerGap;
    const double leftLeft = owner.left() - kOwnerGap - own.width;
    const bool fitsRight = rightLeft + own.width <= room;
    const bool fitsLeft = leftLeft >= 0;
    Side side = Side::Over;
    // The inner `max` keeps the upper limit from falling below 0 when the tip is wider than the
    // stage, which `clamp` does not allow.
    double left = std::clamp(owner.center().x - own.width / 2, 0.0, std::max(0.0, room - own.width));
    // With a stage 1000 wide, an owner from 900 to 940 and a tip of 200, the right side would end
    // at 1148, so the tip goes left, at 692. With `leftFirst`, the right is used only if the left
    // has no room.
    if (fitsRight && (!leftFirst || !fitsLeft)) {
        side = Side::Right;
        left = rightLeft;
    } else if (fitsLeft) {
        side = Side::Left;
        left = leftLeft;
    }
    const double top = std::clamp(owner.top(), 0.0, std::max(0.0, StageProxy::height() - own.height));
    // Subtracting the extent's corner puts the visible edge at the target: if the boxes start at
    // -150, a left edge of 692 means moving the canvas to 842. Rounding down keeps it on whole
    // pixels.
    move(std::floor(left - own.left()), std::floor(top - own.top()));
    return side;
}

void TipsCanvas::cancelTip() {
    main_.field->setText("");
    shownBy_ = nullptr;
    isHeld_ = false;
    // The release is dropped without being called, so a menu's own closing can end here without
    // starting again.
    release_ = {};
    setVisible(false);
}

void TipsCanvas::hold(const Callback<>& release) {
    // Only a tip on show can be held, so it has to be shown before its menu opens.
    isHeld_ = visible();
    release_ = isHeld_ ? release : Callback<>{};
}

bool TipsCanvas::closeOnEscape() {
    // The callback is taken out first because the menu's closing comes back through `cancelTip`,
    // which clears `release_` while it is still running.
    if (const Callback<> release = std::exchange(release_, {})) {
        release();
    }
    cancelTip();
    return true;
}

void TipsCanvas::cancelTipOf(const Object* by) {
    if (isShownBy(by) && !isHeld_) {
        cancelTip();
    }
}

Point TipsCanvas::getClingPoint() const {
    double right = x() + width();
    for (const Box* const box : {&second_, &suit_}) {
        // Boxes keep their backgrounds between tips, so only those now on the canvas count. A tip
        // at x 100, 500 wide, with a second background of 200 on the stage gives 400.
        if (box->background && contains(box->background)) {
            right -= box->background->width() * scaleX();
        }
    }
    return {right, y()};
}

bool TipsCanvas::meets(const Rect& area) const {
    return visible() && isOnStage() &&
           std::ranges::any_of(children(), [&area](const Ref<DisplayObject>& part) {
               return part->visible() && part->stageBounds().intersects(area);
           });
}

} // namespace korivan
