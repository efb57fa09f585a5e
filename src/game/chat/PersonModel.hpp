/// The private chats of this run: the partners, their windows, and the ready-made texts.
#pragma once

#include "base/Instances.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class PersonChatView;

/// One line of a conversation.
struct ChatInfo {
    std::string time{};
    int id = 0;
    int career = 0;
    int sex = 0;
    std::string name{};
    /// Six hexadecimal digits.
    std::string nameColor{};
    std::string content{};
    /// A note of the system, which has only content and colour.
    bool msg = false;
};

/// A partner as first known, and all that has been said.
class UserChatInfo : public Object {
public:
    int id = 0;
    std::string name;
    int career = 0;
    int sex = 0;
    std::vector<ChatInfo> data;
};

class PersonModel : public Object, public Single<PersonModel> {
public:
    /// An action as its sender reads it, and as the partner does. `code` is one of `FaceLib::FACE_THREE`.
    static std::string getMoveString(std::string_view code, std::string_view name);
    static std::string getOtherMoveString(std::string_view code);
    /// 0 to 8 are chat phrases and 50 to 59 love declarations; any other id has no text.
    static std::string getReply(int id);

    Ref<UserChatInfo> getUserById(int id) const;
    /// False, and nothing changes, when the id is known.
    bool addUser(const Ref<UserChatInfo>& info);
    void cacheView(const Ref<PersonChatView>& window);
    Ref<PersonChatView> getView(int id) const;

private:
    std::map<int, Ref<UserChatInfo>> data_;
    std::map<int, Ref<PersonChatView>> cacheTemp_;
};

} // namespace korivan
