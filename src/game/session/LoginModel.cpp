/*
 * Keeps the account's roles sorted by id, so that the front entry, which serves as the fallback,
 * has the lowest id.
 */
#include "game/session/LoginModel.hpp"

#include <algorithm>

namespace korivan {

void LoginModel::setRoleList(std::vector<SCMDRoleList> roles) {
    roleList_ = std::move(roles);
    std::ranges::stable_sort(roleList_, {}, &SCMDRoleList::a_roleId);
}

const SCMDRoleList* LoginModel::getRoleById(int id) const {
    if (roleList_.empty()) {
        return nullptr;
    }
    // With roles 3 and 7, asking for 5 yields role 3. The pointer is good until the next
    // `setRoleList`.
    const auto found = std::ranges::find(roleList_, id, &SCMDRoleList::a_roleId);
    return found != roleList_.end() ? &*found : &roleList_.front();
}

bool LoginModel::containRoleId(int id) const {
    return std::ranges::find(roleList_, id, &SCMDRoleList::a_roleId) != roleList_.end();
}

} // namespace korivan
