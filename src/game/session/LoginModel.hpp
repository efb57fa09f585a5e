/// The roles of the account, as the login reply lists them.
#pragma once

#include "base/Instances.hpp"
#include "game/session/records.hpp"

namespace korivan {

class LoginModel : public Object, public Single<LoginModel> {
public:
    static constexpr int PROFESSIONAL1 = 1;
    static constexpr int PROFESSIONAL2 = 2;
    static constexpr int PROFESSIONAL3 = 3;
    static constexpr int PROFESSIONAL4 = 4;
    static constexpr int BOY = 1;
    static constexpr int GIRL = 2;

    /// By ascending id; empty until a login has succeeded.
    const std::vector<SCMDRoleList>& roleList() const { return roleList_; }
    void setRoleList(std::vector<SCMDRoleList> roles);

    /// The first role when none has that id; null when there is no role at all.
    const SCMDRoleList* getRoleById(int id) const;
    bool containRoleId(int id) const;

private:
    std::vector<SCMDRoleList> roleList_;
};

} // namespace korivan
