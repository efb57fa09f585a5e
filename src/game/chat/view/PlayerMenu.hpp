/// What one can do with a player whose name was tapped in the chat.
#pragma once

#include "game/chat/events.hpp"
#include "ui/navigation/CustomDownMenu.hpp"

namespace korivan {

class PlayerMenu : public CustomDownMenu {
public:
    /// The menu of a private chat has no entry for joining a team.
    enum class Owner : std::uint8_t { ChatPanel, PrivateChat };

    explicit PlayerMenu(Owner owner);

    /// Opens by a stage point, within the screen. There is no menu for the own role.
    void open(const ChatPartner& player, Point touch);

private:
    Owner owner_;
    ChatPartner player_;
};

} // namespace korivan
