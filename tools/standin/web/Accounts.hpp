/// The accounts and roles of the stand-in, shared by its web API and its game server.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace korivan::standin {

/// What the second login step hands out, and the game server checks.
struct LoginTicket {
    int accid = 0;
    std::string accname;
    int sn = 0;
    int tstamp = 0;
    std::string ticket;
};

/// A role as it was created.
struct CreatedRole {
    int id = 0;
    int accid = 0;
    int sn = 0;
    std::string name{};
    int career = 1;
    /// 1 male, 2 female.
    int sex = 1;
    int realm = 100;
};

/// Kept in memory. Web requests come on threads of their own, so every call locks and gives copies.
class Accounts {
public:
    /// The id of the account, which its first login creates; none when the password is not the first one.
    std::optional<int> logIn(const std::string& name, const std::string& password);
    LoginTicket issueTicket(int accid, int sn);
    /// Whether just this ticket was issued.
    bool isValid(const LoginTicket& ticket) const;

    /// Gives the role its id; none when its server has that name already.
    std::optional<CreatedRole> createRole(CreatedRole role);
    /// Oldest first.
    std::vector<CreatedRole> rolesOf(int accid) const;
    std::vector<CreatedRole> rolesOf(int accid, int sn) const;
    std::optional<CreatedRole> findRole(int roleId) const;

private:
    struct Account {
        std::string name;
        std::string password;
    };

    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::vector<LoginTicket> tickets_;
    std::vector<CreatedRole> roles_;
};

} // namespace korivan::standin
