/*
 * Draws one wish as a row: the sender's name, the words beside it and the desired item underneath,
 * on a rounded dark box. The constructor works from top to bottom because each part is placed by
 * the measured size of the one before. The height is known only at the end, and the item's tooltip
 * lives until dispose.
 */
#include "game/festivals/view/anniversary/BlessWordsItem.hpp"

#include "base/text.hpp"
#include "display/Shape.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kPadding = 8;
constexpr double kCornerRadius = 10;
constexpr double kBottomMargin = 10;

} // namespace

BlessWordsItem::BlessWordsItem(BlessReceiveWordsNode wish) : wish_(std::move(wish)) {
    // Added first so that it lies behind the texts, but drawn last, when their height is known.
    const auto box = add<Shape>();
    const auto name =
        addHtmlLabel(*this, "<font color='#FF9900'>" + text::escapeMarkup(wish_.a_name) + "</font>的祝福：",
                     {.x = kPadding, .y = kPadding, .size = 14});
    // Fits the field to the name, since its width decides where the words start. A name 120 wide
    // puts them at x 128 and leaves them kWidth - 140.
    name->setAutoSize(TextFieldAutoSize::LEFT);
    const double wordsX = name->x() + name->width();
    const auto words = addLabel(*this, wish_.b_blesswords,
                                {.x = wordsX,
                                 .y = kPadding,
                                 .width = kWidth - name->width() - 20,
                                 .size = 14,
                                 .wrap = true,
                                 .name = "blessWords"});
    const GoodsListManage& catalogue = GoodsListManage::getInstance();
    const Ref<GoodsBasic> item = catalogue.getBasicGood(wish_.c_goodId);
    // An item that the catalogue lacks is named by nothing, in white.
    const std::string colour = GoodsTables::qualityColor(item ? item->color : 0);
    const auto wished = addHtmlLabel(*this,
                                     "<b>并希望获得：<font color='" + colour + "'><a href='event:1'>" +
                                         (item ? item->goods_name : "") + "</a></font></b>",
                                     {.y = words->y() + words->height() + 2,
                                      .width = kWidth - kPadding,
                                      .size = 14,
                                      .align = TextAlign::Right,
                                      .name = "blessWished"});
    wished->setMouseEnabled(true);
    tip_ = make<TipHelps>();
    tip_->setToolTips(wished, catalogue.getBasicProp(wish_.c_goodId));
    // If the words are 40 high they end at 48, the item line starts at 50, and with a height of 20
    // the box becomes 80 high.
    height_ = wished->y() + wished->height() + kBottomMargin;
    box->graphics().beginFill(0x000000, 0.5);
    box->graphics().drawRoundRect(0, 0, kWidth, height_, kCornerRadius, kCornerRadius);
    box->graphics().endFill();
}

BlessWordsItem::~BlessWordsItem() = default;

void BlessWordsItem::dispose() {
    // Clearing the member in the same step means a second call finds no tooltip to dispose of. The
    // tooltip goes before the base class disposes of the sprite.
    if (const Ref<TipHelps> tip = std::exchange(tip_, nullptr)) {
        tip->dispose();
    }
    Sprite::dispose();
}

} // namespace korivan
