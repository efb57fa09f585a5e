/*
 * Lists invitations as rows built afresh for each page, and turns their buttons into events that
 * carry the guild's id. The window hands the whole list to its pager, which keeps a copy and cuts
 * the current page out of it. Rows live in a sprite shared by the window and the pager, and the
 * pager empties it before placing new ones.
 */
#include "game/guild/view/InviteListView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 404;
constexpr double kRowWidth = 520;
constexpr double kRowHeight = 36;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
// Widths of guild name, recommender, level and member count, in the order of the cells below;
// together they take 400, and the buttons follow.
constexpr double kColumns[] = {140, 110, 70, 80};

/// One invitation; the pointer over it frames it and turns its texts yellow.
class InviteListCellRenderer : public Sprite {
public:
    explicit InviteListCellRenderer(const SCMDInviteInfo& invite) {
        setName("invite" + number::toText(invite.a_guildId));
        // The frame is placed before the texts and buttons, so it lies beneath them, and stays
        // hidden until the pointer enters.
        frame_ = place<Sprite>(*this, 0, 0);
        frame_->graphics().lineStyle(1, kYellow).drawRect(0, 0, kRowWidth, kRowHeight - 2);
        frame_->setVisible(false);
        const std::string cells[] = {
            invite.b_guildName, invite.l_recommander, "Lv." + number::toText(invite.h_level),
            number::toText(invite.e_memberNumber) + "/" + number::toText(invite.f_memberMaxNumber)};
        double x = 0;
        for (std::size_t column = 0; column < std::size(kColumns); ++column) {
            texts_.push_back(
                addLabel(*this, cells[column],
                         {.x = x, .y = 7, .width = kColumns[column], .align = TextAlign::Center}));
            x += kColumns[column];
        }
        // The handlers outlive the constructor's reference to the record, so they capture a copy
        // of the id instead.
        const int guildId = invite.a_guildId;
        addButton(*this, "接受", {.x = x + 10, .y = 2, .width = 70, .height = 30, .name = "accept"},
                  {this, [guildId] { bus().dispatchEvent(EventName::GUILD_INVITE_APPROVE, guildId); }});
        addButton(*this, "拒绝 ", {.x = x + 90, .y = 2, .width = 70, .height = 30, .name = "refuse"},
                  {this, [guildId] { bus().dispatchEvent(EventName::GUILD_INVITE_REJECT, guildId); }});
        addEventListener(MouseEvent::ROLL_OVER, this, [this] { light(true); });
        addEventListener(MouseEvent::ROLL_OUT, this, [this] { light(false); });
    }

private:
    void light(bool on) {
        frame_->setVisible(on);
        for (const Ref<CustomTextfield>& each : texts_) {
            each->setTextColor(on ? kYellow : kWhite);
        }
    }

    Ref<Sprite> frame_;
    std::vector<Ref<CustomTextfield>> texts_;
};

} // namespace

/// Pages through the invitations without asking the server.
class InviteListView::Pager : public PagingListComponent {
public:
    explicit Pager(const Ref<Sprite>& rows) : PagingListComponent({}, kPageSize), rows_(rows) {}

    void setInvites(std::vector<SCMDInviteInfo> invites) {
        // The new list must be stored before setRows, since fill reads invites_ and not its
        // argument. Clearing the sprite first takes the old rows away even when the new list is
        // empty.
        invites_ = std::move(invites);
        rows_->removeChildren();
        setRows(invites_);
    }

protected:
    void fill() override {
        rows_->removeChildren();
        // On page 2 of 10 invitations, first is 7 and end is 10, giving three rows at y 0, 36 and
        // 72. The floor of 0 keeps a page number of 0 from producing a negative index.
        const int first = std::max((current_ - 1) * pageSize_, 0);
        const int end = std::min(first + pageSize_, static_cast<int>(invites_.size()));
        for (int i = first; i < end; ++i) {
            place<InviteListCellRenderer>(*rows_, 0, (i - first) * kRowHeight, invites_[i]);
        }
    }

private:
    Ref<Sprite> rows_;
    std::vector<SCMDInviteInfo> invites_;
};

InviteListView::InviteListView() {
    setName("inviteListWindow");
    setSize(kWidth, kHeight);
    setImageTitle("InviteListViewTitle");
    placeSymbol(*this, "commonBg1", 10, 34, kWidth - 20, 310);
    placeSymbol(*this, "InviteListHeadBg", 20, 42, kRowWidth, 26);
    _list = place<Sprite>(*this, 20, 74);
    _list->setName("invites");
    // The row sprite has to exist by now, as the pager takes its reference at construction.
    _pages = place<Pager>(*this, 180, 354, _list);
}

void InviteListView::updateInviteList(const std::vector<SCMDInviteInfo>& records) {
    _pages->setInvites(records);
}

} // namespace korivan
