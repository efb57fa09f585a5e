/// The recent chats: who has written privately, whose lines are waiting, and the bar that brings a chat back.
#pragma once

#include "base/Ref.hpp"
#include "game/friends/FriendModel.hpp"

namespace korivan {

class MinChatBar;

/// No tab of the social window shows the list, so only the bar has a look.
class SListContainer : public Object {
public:
    SListContainer();

    /// Goes onto the window layer at its first use.
    MinChatBar& bar();
    /// A line of that partner waits. Nothing happens until the partner's record has arrived.
    void informStrangerItemFlash(int playerId);

private:
    struct Row {
        StrangerVo vo;
        bool flash = false;
    };

    Row* rowOf(int playerId);
    void addNewRows();
    void bringBack(int playerId);
    void placeBar(double aboveBottom);

    /// Rows stay when the model drops their partners.
    std::vector<Row> elements_;
    Ref<MinChatBar> bar_;
};

} // namespace korivan
