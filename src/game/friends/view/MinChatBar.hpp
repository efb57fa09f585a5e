/// The bar of minimised private chats: a head for each partner, four to a row, with the rows growing upwards.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct ChatPartner;

class MinChatBar : public Sprite {
public:
    /// A head was tapped; with the partner's id.
    static constexpr Event<int> PERSONAL_CHAT_SELECTED{"personal_chat_selected"};

    MinChatBar();

    /// Does nothing when the partner's head is there.
    void addHead(const ChatPartner& partner);
    void removeHead(int id);
    bool check(int id) const;
    /// A head flashes while lines of its partner wait.
    void setFlash(int id, bool on);

private:
    Ref<Sprite> headOf(int id) const;
    void layOut();
};

} // namespace korivan
