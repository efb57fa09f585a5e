/// The window of a private chat with one partner. It is kept, with its lines, for the whole run.
#pragma once

#include "game/chat/events.hpp"
#include "ui/windows/PopContainer.hpp"

#include <deque>

namespace korivan {

class CustomVScrollPane;
class FriendHead;
class PersonTextField;
class PlayerMenu;
class UserChatInfo;
struct TextEvent;

/// It raises `ChatEvent::CHAT_PRIVATE` on itself for each line that the player sends.
class PersonChatView : public PopContainer {
public:
    static constexpr std::size_t MAX_COUNT = 15;

    explicit PersonChatView(const Ref<UserChatInfo>& user);

    /// The partner's.
    int id() const;
    void setIsPop(bool shown) override;

    void receive(int id, int career, int sex, const std::string& name, const std::string& content);
    /// A note between the lines, such as a refusal.
    void systemInfo(const std::string& text);
    void setAutoInput(std::string_view text);

private:
    ChatPartner partner() const;
    void buildConversation();
    void buildInput();
    void buildCards();
    void showOwnCard();
    void buildPickers();
    void addPicker(const Ref<Sprite>& picker, std::string_view buttonSymbol, double buttonX);
    void hidePickers();

    void historyData();
    void restack();
    void onSend();
    /// False when nothing went out. The own history shows `shownInstead`, if there is one.
    bool send(const std::string& typed, const std::optional<std::string>& shownInstead = {});

    /// The link to add the partner as a friend stands only while the partner is none.
    void showAddFriendLink();
    void requestPartnerInfo();
    void showPartnerInfo(const ChatPartnerInfo& info);
    void openPlayerMenu(const TextEvent& link);
    void minimise();
    void onClosed();

    Ref<UserChatInfo> user_;
    Ref<CustomVScrollPane> history_;
    std::deque<Ref<PersonTextField>> lines_;
    Ref<TextField> input_;
    Ref<TextField> partnerCard_;
    Ref<TextField> addFriendLink_;
    Ref<FriendHead> ownHead_;
    Ref<FriendHead> partnerHead_;
    Ref<TextField> ownCard_;
    std::vector<Ref<Sprite>> pickers_;
    Ref<PlayerMenu> menu_;
    bool hasPartnerInfo_ = false;
    bool isMinimised_ = false;
};

} // namespace korivan
