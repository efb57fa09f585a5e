/*
 * Draws the two sections of the team list and stacks them. A row reports a tap through SELECT, a
 * section places its rows by counting those it already holds, and the content puts the players
 * below the teams. Adding or clearing rows does not move the other section, so layout has to be
 * called afterwards.
 */
#include "game/teams/view/TeamScrollPaneContent.hpp"

#include "display/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kHeaderHeight = 28;
constexpr double kTextY = 5;

} // namespace

// The body reads data_, because data has already been moved from.
TeamScrollRender::TeamScrollRender(TeamRow data) : data_(std::move(data)) {
    setName("team" + std::to_string(data_.id));
    plate_ = placeSymbol(*this, "friendRow", 0, 0, kWidth, kHeight);
    lit_ = placeSymbol(*this, "friendRowLit", 0, 0, kWidth, kHeight);
    lit_->setVisible(false);
    const LabelSpec cell{.y = kTextY, .size = 15, .align = TextAlign::Center};
    addLabel(*this, data_.name,
             {.x = 2, .y = kTextY, .width = 110, .size = 15, .color = 0xFFFF00, .align = TextAlign::Center});
    // The cells adjoin from 112 on and end at 298, within the row's 300. A player's row has an
    // empty teamNum and so a blank last cell.
    for (const auto& [x, width, text] : {std::tuple{112.0, 48.0, data_.level},
                                         {160.0, 46.0, data_.camps},
                                         {206.0, 46.0, data_.tribes},
                                         {252.0, 46.0, data_.teamNum}}) {
        LabelSpec spec = cell;
        spec.x = x;
        spec.width = width;
        addLabel(*this, text, spec);
    }
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, [this] {
        // Marked before the event goes out, so a listener already finds this row selected.
        setSelected(true);
        dispatchEvent(SELECT);
    });
}

// Exactly one of the two plates shows. Other rows are not touched, so clearing an earlier
// selection is up to the listener.
void TeamScrollRender::setSelected(bool selected) {
    selected_ = selected;
    lit_->setVisible(selected);
    plate_->setVisible(!selected);
}

TreeListPanle::TreeListPanle(std::string header) : header_(std::move(header)) {
    placeSymbol(*this, "listTitleBg", 0, 0, TeamScrollRender::kWidth, kHeaderHeight - 2);
    addLabel(*this, header_, {.x = 10, .y = 3, .size = 15, .color = 0xFFE9A0, .bold = true});
    rows_ = place<Sprite>(*this, 0, kHeaderHeight);
}

void TreeListPanle::clear() {
    rows_->removeChildren();
}

void TreeListPanle::add(const Ref<TeamScrollRender>& row) {
    // The count is taken before the row is added, so the first row lands at 0 and the third at 64.
    row->setY(rows_->numChildren() * TeamScrollRender::kHeight);
    rows_->addChild(row);
}

// Counted from the rows rather than measured: three rows give 28 + 3 * 32 = 124.
double TreeListPanle::height() const {
    return kHeaderHeight + rows_->numChildren() * TeamScrollRender::kHeight;
}

TeamScrollPaneContent::TeamScrollPaneContent() {
    teams_ = make<TreeListPanle>("未满组队");
    players_ = make<TreeListPanle>("未组队");
    teams_->setName("teamsSection");
    players_->setName("playersSection");
    addChildAt(teams_, 0);
    addChildAt(players_, 1);
    layout();
}

void TeamScrollPaneContent::layout() {
    // With two teams the upper section is 92 high, so the players start at 96.
    players_->setY(teams_->height() + 4);
    setWidth(TeamScrollRender::kWidth);
    setHeight(players_->y() + players_->height());
}

} // namespace korivan
