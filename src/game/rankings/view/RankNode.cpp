/*
 * Runs a collapsible group of categories. A tap on the header flips the group and a tap on an
 * entry marks it; both change the state first and raise their event last, since the listener reads
 * height() or the entries' marks while it handles the event.
 */
#include "game/rankings/view/RankNode.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 136;
constexpr double kItemIndent = 8;

} // namespace

RankNodeItem::RankNodeItem(std::string_view label) : label_(label) {
    setName("rankItem");
    button_ = addButton(
        *this, label_,
        {.width = kWidth - kItemIndent, .height = RankNode::kItemHeight - 2, .style = 12, .name = label_});
}

void RankNodeItem::setSelected(bool selected) {
    selected_ = selected;
    button_->setSelected(selected);
    button_->setSelected("Button_OverSkin25", selected);
}

RankNode::RankNode(std::string_view headerSymbol, bool openAtStart,
                   const std::vector<std::string_view>& entries)
    : openAtStart_(openAtStart), open_(openAtStart) {
    setName(std::string(headerSymbol));
    const auto header = placeSymbol(*this, headerSymbol, 0, 0, kWidth, kHeaderHeight - 2);
    header->setName("header");
    onTap(header, {this, &RankNode::toggle});
    body = place<Sprite>(*this, kItemIndent, kHeaderHeight);
    double y = 0;
    for (const std::string_view entry : entries) {
        auto item = place<RankNodeItem>(*body, 0, y, entry);
        // A raw pointer, because an item whose handler held a Ref to it would keep itself alive;
        // items owns it.
        onTap(item, {this, [this, raw = item.get()] { choose(*raw); }});
        items.push_back(item);
        y += kItemHeight;
    }
    body->setVisible(open_);
}

double RankNode::height() const {
    // Closed it is 30; open with four entries it is 30 + 4 * 26 = 134.
    return kHeaderHeight + (open_ ? static_cast<double>(items.size()) * kItemHeight : 0);
}

void RankNode::setSelected(bool selected) {
    if (!selected) {
        for (const auto& item : items) {
            item->setSelected(false);
        }
    }
}

// Raises no event: RankView calls it while handling one, and another would lead back into that
// handler.
void RankNode::hide() {
    open_ = false;
    body->setVisible(false);
}

void RankNode::reset() {
    open_ = openAtStart_;
    body->setVisible(open_);
    setSelected(false);
    if (open_ && !items.empty()) {
        // Marks the entry without SELECTED_RANK_LIST, so no list is asked for here.
        items.front()->setSelected(true);
    }
    dispatchEvent(UPDATE_RANK_NODE_HEIGHT);
}

void RankNode::toggle() {
    open_ = !open_;
    body->setVisible(open_);
    dispatchEvent(UPDATE_RANK_NODE_HEIGHT);
}

void RankNode::choose(RankNodeItem& item) {
    setSelected(false);
    item.setSelected(true);
    dispatchEvent(SELECTED_RANK_LIST, std::string(item.label()));
}

} // namespace korivan
