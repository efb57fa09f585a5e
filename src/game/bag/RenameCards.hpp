/// Sends the new name of the role or its guild, and applies it once the server has accepted it.
#pragma once

#include "game/bag/BagJob.hpp"

#include <deque>

namespace korivan {

struct RenameRequest;
struct SCMD13028;
struct SCMD40056;

class RenameCards : public BagJob {
protected:
    void init() override;

private:
    void showDialog(int type);
    void rename(const RenameRequest& request);
    void onRoleRenamed(const SCMD13028& reply);
    void onGuildRenamed(const SCMD40056& reply);

    /// The names that wait for their reply, which does not repeat them. Oldest first.
    std::deque<std::string> roleNames_;
    std::deque<std::string> guildNames_;
};

} // namespace korivan
