/// The members of the own team.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <map>
#include <string>

namespace korivan {

// TODO(teams): the rest of a member's fields and of the team's state; the minimap needs only these
class TeamUserVO : public Object {
public:
    int id = 0;
    std::string name;
    /// The tile at which the member was last reported.
    int x = 0;
    int y = 0;
};

/// Its events are raised on itself.
class TeamModel : public EventDispatcher, public Single<TeamModel> {
public:
    /// The team has broken up.
    static constexpr Event<> REMOVE_USER_ALL{"removeUserAll"};

    Ref<TeamUserVO> getUserById(int id) const {
        const auto found = users_.find(id);
        return found != users_.end() ? found->second : nullptr;
    }
    void addUser(const Ref<TeamUserVO>& user) { users_[user->id] = user; }
    void removeUserAll() {
        users_.clear();
        dispatchEvent(REMOVE_USER_ALL);
    }

private:
    std::map<int, Ref<TeamUserVO>> users_;
};

} // namespace korivan
