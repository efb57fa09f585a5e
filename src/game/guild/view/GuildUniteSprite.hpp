/// The merge page of the guild window: the merge and alliance requests sent and received, or, while a merge
/// is under way, the members of the attaching guild to pick or confirm.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/records.hpp"

#include <optional>

namespace korivan {

class CustomVScrollPane;
class CustomTextfield;

class GuildUniteSprite : public Sprite {
public:
    static constexpr int GUILD_UNITE_REQUEST_LIST = 0;
    static constexpr int GUILD_UNITE_MEMBER_LIST = 1;

    GuildUniteSprite();

    /// Shows the sub-page of that kind, filled from an `SCMD40062` or an `SCMD40063`; another kind shows
    /// none.
    void Show(int kind, const SCMD40062& lists);
    void Show(int kind, const SCMD40063& merge);
    void Show(int kind);

    /// Chiefs first by post, then the others by level.
    static std::vector<SCMDUniteGuildMember> GetMemberListSort(std::vector<SCMDUniteGuildMember> members);

    int uniteType = -1;
    int uniteStat = -1;
    /// The positions the player picked, kept across refreshes until the list is sent.
    std::optional<std::vector<int>> selectArray{};

private:
    class SelectMemberListCellRenderer;

    void buildRequestPage();
    void buildMemberPage();
    void fillRequests(CustomVScrollPane& pane, const std::vector<SCMDGuildUniteRequest>& requests, bool sent);
    void fillMembers(const SCMD40063& merge);
    void ShowChoseMemberButton();
    void ShowConfirmMemberButton();
    void ShowTips(std::string_view tip);
    void onRowTap(std::size_t position);
    void selectRows(const std::vector<int>& positions);
    std::vector<int> selectedRows() const;
    void selectAll();
    void invert();
    void submit();
    void accept();
    void reject();

    Ref<Sprite> requestPage_;
    Ref<CustomVScrollPane> sent_;
    Ref<CustomVScrollPane> received_;
    Ref<Sprite> memberPage_;
    Ref<Sprite> guildOwner_;
    std::optional<SCMDUniteGuildMember> owner_{};
    Ref<CustomVScrollPane> members_;
    std::vector<Ref<SelectMemberListCellRenderer>> rows_;
    Ref<Sprite> chooseButtons_;
    Ref<Sprite> confirmButtons_;
    Ref<CustomTextfield> tip_;
};

} // namespace korivan
