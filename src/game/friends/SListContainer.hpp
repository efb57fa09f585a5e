/// The recent chats: who has written privately, whose lines are waiting, and the bar that brings a chat back.
#pragma once

#include "game/friends/view/BaseListContainer.hpp"

namespace korivan {

class FListTemp;
class MinChatBar;

/// Page 5 of the social window. No tab shows it, so its work is done out of sight: a row for every partner,
/// marked while the partner's lines wait, and a head on the bar for every partner marked.
class SListContainer : public BaseListContainer {
public:
    SListContainer();

    /// Goes onto the window layer at its first use, and stays there whether the social window shows or not.
    MinChatBar& bar();
    /// Hides the bar while the screen's bottom belongs to something else, as the requests' row stands aside.
    void setBarAside(bool aside);
    const FListTemp& list() const { return *list_; }
    /// A line of that partner waits. Nothing happens until the partner's record has arrived.
    void informStrangerItemFlash(int playerId);

protected:
    void act(const std::string& key, const RelationRow& row) override;

private:
    void addNewRows();
    void bringBack(int playerId);
    void openMenu();
    void placeBar();

    /// Rows stay when the model drops their partners.
    Ref<FListTemp> list_;
    Ref<MinChatBar> bar_;
    bool isBarAside_ = false;
};

} // namespace korivan
