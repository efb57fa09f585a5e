/// The guild members' luck of the day: who has which luck and mission, how often each has helped and been
/// helped, and the buttons that ask a member for help or refresh a member's mission.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
struct SCMD40072;

class GuildMembersLuck : public PopContainer {
public:
    GuildMembersLuck();

    /// The members come sorted.
    void GetAllData(const SCMD40072& list);

private:
    Ref<CustomVScrollPane> memberLuckList_;
    Ref<CustomTextfield> limitTimes_;
};

} // namespace korivan
