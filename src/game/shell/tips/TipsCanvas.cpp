#include "game/shell/tips/TipsCanvas.hpp"

#include "base/text.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>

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

Rect boxOf(const DisplayObject& object) {
    return {object.x(), object.y(), object.width(), object.height()};
}

} // namespace

TipsCanvas::TipsCanvas() {
    setVisible(false);
    fill(main_, "");
    addChild(main_.field);
    AssetManagement::scaleDisPlay(*this, kScaleFactor);
}

void TipsCanvas::displayTip(double x, double /*y*/, const std::optional<std::string>& text,
                            const std::optional<std::string>& secondText, const Ref<DisplayObject>& picture,
                            const Ref<DisplayObject>& secondPicture) {
    if (!text) {
        return;
    }
    text_ = *text;
    removeChildren();
    const std::size_t suitStart = text->find(kSuitHeading);
    fill(main_, text->substr(0, suitStart));
    main_.field->move(kMargin, main_.field->numLines() > 1 ? kMargin : 0);
    show(main_, "firstBg");
    if (suitStart != std::string::npos) {
        showSuit(text->substr(suitStart));
    }
    setVisible(true);
    centre();
    if (secondText && !secondText->empty()) {
        showSecond(*secondText, this->x() < x, secondPicture);
        keepOnScreen();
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
        wornMark_->move(wornMark_->position() + Point(-overhang, kWornMarkDrop));
    }
}

void TipsCanvas::showPicture(const Ref<DisplayObject>& picture, const char* name, const Box& box) {
    if (!picture) {
        return;
    }
    const double drop = text::contains(box.field->text(), kCultivationLine) ? kCultivationDrop : 0;
    picture->setName(name);
    picture->move(box.field->position() + kPictureOffset + Point(0, drop));
    addChild(picture);
}

void TipsCanvas::centre() {
    const auto centred = [](double room, double extent) {
        return std::max(0.0, std::floor((room - extent) / 2));
    };
    move(centred(StageProxy::width(), width()), centred(StageProxy::height(), height()));
}

void TipsCanvas::keepOnScreen() {
    const Rect extent = localBounds();
    const double rightmost = StageProxy::width() - extent.right() * scaleX();
    const double lowest = StageProxy::height() - extent.bottom() * scaleY();
    move(std::max(-extent.left() * scaleX(), std::min(x(), rightmost)), std::max(0.0, std::min(y(), lowest)));
}

void TipsCanvas::cancelTip() {
    main_.field->setText("");
    setVisible(false);
}

Point TipsCanvas::getClingPoint() const {
    double right = x() + width();
    for (const Box* const box : {&second_, &suit_}) {
        if (box->background && contains(box->background)) {
            right -= box->background->width() * scaleX();
        }
    }
    return {right, y()};
}

} // namespace korivan
