/// How the network reaches the wait pop-up, which lives in a layer above it.
#pragma once

#include <string_view>

namespace korivan {

/// The shared pop-up that asks the player to wait for a reply. The UI kit provides it.
class IWaitPopUp {
public:
    virtual ~IWaitPopUp() = default;

    /// A shield takes every tap under the pop-up. An empty text leaves the pop-up's text as it is.
    virtual void openWaitPopUp(bool withShield, std::string_view text) = 0;
    /// Closes the pop-up, whoever opened it.
    virtual void closeWaitPopUp() = 0;
};

} // namespace korivan
