/*
 * Shows a count in picture digits above a bar that runs empty. updateNum replaces the digits and
 * updateTime restarts the bar; when the bar is empty the counter clears its digits and leaves its
 * parent, so the owner has to add it again for the next run.
 */
#include "game/dungeons/view/SingleCopyCount.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"
#include "display/Tween.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/Reflection.hpp"

#include <string>

namespace korivan {
namespace {

constexpr double kBarWidth = 185;
/// The digits run leftwards from here, each over its right neighbour.
constexpr double kRightEdge = 40;
constexpr double kOverlap = 15;
constexpr double kDigitY = 5;

} // namespace

SingleCopyCount::SingleCopyCount() : container_(make<Sprite>()) {
    setName("singleCopyCount");
    setTouchable(false);
    count_ = Reflection::createInstance<MovieClip>("SingleCopyCounts");
    addChild(count_);
    bar_ = count_->child("__sgcount");
    // The index is the digit itself, which updateNum relies on to find its picture.
    for (std::size_t digit = 0; digit < numList_.size(); ++digit) {
        numList_.at(digit) = TembriBitMapData::getBitMapDataByKey("SingleCopyNum" + std::to_string(digit));
    }
    addChild(container_);
}

SingleCopyCount::~SingleCopyCount() = default;

void SingleCopyCount::updateNum(int count) {
    reset();
    const std::string written = number::toText(count);
    double cursor = kRightEdge;
    // Goes from the last digit to the first. With pictures 30 wide, 12 puts the 2 at 40 - 15 = 25
    // and the 1 at 10.
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        // There are pictures for 0 to 9 alone, so a sign or separator is left out.
        if (*it < '0' || *it > '9') {
            continue;
        }
        const auto picture = make<Bitmap>(numList_.at(static_cast<std::size_t>(*it - '0')));
        cursor -= picture->width() - kOverlap;
        picture->move(cursor, kDigitY);
        container_->addChild(picture);
    }
}

void SingleCopyCount::updateTime(double seconds) {
    // Back to full width first, as an earlier run may have left the bar partly empty.
    bar_->setWidth(kBarWidth);
    Tween::to(bar_, seconds,
              {.width = 0, .ease = Ease::linear, .onComplete = {this, &SingleCopyCount::onBarEmpty}});
}

void SingleCopyCount::reset() {
    container_->removeChildren();
}

void SingleCopyCount::onBarEmpty() {
    reset();
    removeFromParent();
}

} // namespace korivan
