/*
 * Shows the death window, with two relives on the spot that use an item and a safe one on a
 * countdown. The controls are built on the first showing; each showing restarts the countdown and
 * refreshes the item counts. Buttons go through choose and the timer through tick, and both end in
 * a RELIVE event carrying a CCMD20004 type. Sending the request is left to that event's listeners.
 */
#include "game/sync/view/DeadedView.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/sync/fightRecords.hpp"
#include "platform/Timer.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

struct PaidRelive {
    int type;
    int item;
    std::string_view effect;
};

namespace {

constexpr int kWaitSeconds = 60;

constexpr double kWidth = 480;
constexpr double kHeight = 336;
constexpr double kMargin = 24;
constexpr double kFirstRowY = 78;
constexpr double kRowHeight = 94;
constexpr int kIconSize = 36;
constexpr double kSafeButtonWidth = 170;

constexpr std::uint32_t kAdviceGreen = 0x00FF00;
constexpr std::uint32_t kNameGold = 0xFFD76A;

// The order gives the rows from top to bottom, and describeRows finds a row's entry by the same
// index.
constexpr PaidRelive kPaidRelives[] = {
    {CCMD20004::kFull, DeadedView::SENIOR_STRAW,
     "<font color='#00ff00'>100%</font>的生命值\n和魔法值，原地复活<br>"},
    {CCMD20004::kHalf, DeadedView::MIDDLE_STRAW,
     "<font color='#00ff00'>50%</font>的生命值和\n魔法值，立刻原地复活<br>"},
};

void addSeparator(Sprite& window, double y) {
    // The line is drawn upright.
    placeSymbol(window, "base_line_bg_1", kMargin, y, 0, kWidth - 2 * kMargin)->setRotation(-90);
}

void addItem(Sprite& window, const GoodsBasic& item, double top) {
    const auto cell = place<Sprite>(window, kMargin + 4, top + 26);
    placeSymbol(*cell, "grideBg");
    place<PicLoadingContent>(*cell, 2, 2, goodsPictureUrl(item.goods_id), nullptr, kIconSize, kIconSize);
    make<TipHelps>()->setToolTips(cell, GoodsListManage::getInstance().getBasicProp(item.goods_id));

    constexpr double kTextX = 76;
    addLabel(window, item.goods_name, {.x = kTextX, .y = top + 23, .size = 15, .color = kNameGold});
    addLabel(window, "花费", {.x = kTextX, .y = top + 47, .size = 14});
    addLabel(window, fmt::format("{}元宝", item.price),
             {.x = kTextX + 32, .y = top + 47, .size = 14, .color = kNameGold});
}

} // namespace

DeadedView::DeadedView() : PopContainer(1, true, true), timer_(make<Timer>(1000)) {
    // A key or the server can open another window, and this one is the only way back to life.
    setSparedBy(SparedBy::All);
    timer_->onTick({this, &DeadedView::tick});
}

DeadedView::~DeadedView() = default;

// Hiding resets the clock too, so a hidden window cannot run out and raise a relive.
void DeadedView::setIsPop(bool shown) {
    timer_->reset();
    reliveCount_ = kWaitSeconds;
    if (shown) {
        // The safe button is the last control made in build, so it marks that all of them exist;
        // building twice would duplicate the rows.
        if (!safeButton_) {
            build();
        }
        describeRows();
        showCountdown();
        canClick = true;
        timer_->start();
    }
    PopContainer::setIsPop(shown);
}

void DeadedView::build() {
    setSize(kWidth, kHeight);
    setHasCloseBtn(false);
    setImageTitle("reliveTitle");
    addLabel(*this, "您已经死亡，建议您组上几个队友、加满被动技能，并去开天城南神婆处购买好药品再来挑战吧。",
             {.x = kMargin,
              .y = 26,
              .width = kWidth - 2 * kMargin,
              .size = 15,
              .color = kAdviceGreen,
              .wrap = true});
    // The rows start at 78 and 172, the closing line falls at 266 and the safe button at 280,
    // within the height of 336. A third row would need a taller window.
    double top = kFirstRowY;
    for (const PaidRelive& relive : kPaidRelives) {
        addSeparator(*this, top);
        addRow(relive, top);
        top += kRowHeight;
    }
    addSeparator(*this, top);
    safeButton_ =
        addButton(*this, "", {.x = (kWidth - kSafeButtonWidth) / 2, .y = top + 14, .width = kSafeButtonWidth},
                  {this, [this] { choose(CCMD20004::kSafe); }});
}

void DeadedView::addRow(const PaidRelive& relive, double top) {
    // Without basic data the picture, name and price are left out, but the description is still
    // added, which keeps descriptions_ in step with kPaidRelives.
    if (const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(relive.item)) {
        addItem(*this, *item, top);
    }
    descriptions_.push_back(
        addHtmlLabel(*this, "", {.x = 196, .y = top + 9, .width = 170, .size = 14, .wrap = true}));
    addButton(*this, "复活", {.x = 372, .y = top + 28, .name = fmt::format("relive{}", relive.type)},
              {this, [this, type = relive.type] { choose(type); }});
}

void DeadedView::describeRows() {
    for (std::size_t row = 0; row < descriptions_.size(); ++row) {
        const PaidRelive& relive = kPaidRelives[row];
        descriptions_[row]->setHtmlText(
            fmt::format("剩余数量：<font color='#ff0000'>{}</font><br>立刻补满{}"
                        "<font color='#FF0000'>（除辟地阵以外）</font>",
                        GoodsListManage::getInstance().getGoodsNumByTypeId(relive.item), relive.effect));
    }
}

void DeadedView::showCountdown() {
    safeButton_->setLabel(fmt::format("安全复活({}秒)", reliveCount_));
}

// The 60th tick brings the count to 0 and raises the safe relive without a click. The timer is
// reset first so that it does not fire again, and canClick is cleared so that a late press adds no
// second event.
void DeadedView::tick() {
    --reliveCount_;
    showCountdown();
    if (reliveCount_ <= 0) {
        timer_->reset();
        canClick = false;
        dispatchEvent(RELIVE, CCMD20004::kSafe);
    }
}

// Reading and clearing canClick in one step lets a double click raise one event; showing the
// window again re-enables the buttons.
void DeadedView::choose(int type) {
    if (std::exchange(canClick, false)) {
        dispatchEvent(RELIVE, type);
    }
}

} // namespace korivan
