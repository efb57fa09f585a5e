/// The banquet's invitations: the cards sent and allowed, and the friends who can be invited.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

struct SCMD48005Node;

/// A friend who can be invited to the banquet.
struct CardVo {
    int id = 0;
    std::string name{};
    int lev = 0;
    /// 1 invited already.
    int state = 0;
    /// 1 online.
    int online = 0;
    /// Ticked in the card window; the client's own.
    bool selected = false;

    bool invited() const { return state == 1; }
};

/// A gift given at the banquet.
struct GiveVo {
    int id = 0;
    std::string name{};
    int copper = 0;
    int gold = 0;
    /// The blessing, with face codes.
    std::string content{};
};

namespace MarryConst {
/// The names of the banquet kinds, by kind; 0 is none.
inline constexpr std::array<std::string_view, 4> MarryType{"", "普通", "豪华", "梦幻"};
} // namespace MarryConst

/// Listeners register on the model itself.
class MarryModel : public EventDispatcher, public Single<MarryModel> {
public:
    static constexpr Event<> UPDATE_FRIEND_LIST_FOR_MARRY{"updateFriendListForMarry"};

    /// The invited ones first. The list is the same object for the model's whole life.
    std::vector<CardVo>& friendList() { return friendList_; }
    /// Rebuilds the list from the server's and announces it.
    void setFriendList(const std::vector<SCMD48005Node>& entries);

    /// How many cards may still go out.
    int freeCards() const;

    int maxCard = 0;
    int currentCard = 0;

private:
    std::vector<CardVo> friendList_;
};

} // namespace korivan
