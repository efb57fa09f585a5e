/// Offers the players nearby as friends, for the quest step that asks the player to make one.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

struct AddFriendVo {
    int id = 0;
    std::string name{};
    /// Both as the player reads them.
    std::string realm{};
    std::string sex{};
};

class AddFriendView : public PopContainer {
public:
    static constexpr std::size_t kMostCandidates = 10;

    AddFriendView();

    void updateList(const std::vector<AddFriendVo>& list);

private:
    void addRow(const AddFriendVo& candidate, double y);

    Ref<Sprite> rows_;
};

} // namespace korivan
