/// The menu beside a tapped member's name: chat, team, trade, equipment, friendship and copying the name. For
/// an offline member only the name can be copied.
#pragma once

#include "game/guild/records.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"

#include <optional>

namespace korivan {

class GuildMemberMenu : public CustomBtnMenu {
public:
    static constexpr const char* RISE_PRIVATE_MESSAGE = "pm";
    static constexpr const char* TEAM_INVITE = "teamInvite";
    static constexpr const char* RISE_TRANSACATION = "riseTrans";
    static constexpr const char* RISE_PLAYER_INFO = "risePlayInfo";
    static constexpr const char* FRIEND_INVITE = "friendInvite";
    static constexpr const char* COPY = "copy";

    GuildMemberMenu();

    const std::optional<SCMDMemberInfo>& data() const { return data_; }
    void setData(const SCMDMemberInfo& member);
    void resetButtons() override;

protected:
    void onItemOver(CustomButton& item) override;
    void onItemOut(CustomButton& item) override;
    void onItemClick(CustomButton& item) override;

private:
    bool answers(const CustomButton& item) const;

    std::optional<SCMDMemberInfo> data_;
};

} // namespace korivan
