/// How the loaders reach the loading pop-up, which lives in a layer above them.
#pragma once

#include "base/Ref.hpp"

#include <string_view>

namespace korivan {

class DisplayObject;

/// The one loading pop-up of the client. The UI kit provides it.
class ILoadingPopUp {
public:
    virtual ~ILoadingPopUp() = default;

    /// Opens the pop-up, or takes over the one that is open, and sets its text.
    virtual Ref<DisplayObject> openLoadingPopUp(bool modal, std::string_view text) = 0;
    virtual void setLoadingProgress(double loaded, double total) = 0;
    /// Closes the pop-up, whoever opened it.
    virtual void closeLoadingPopUp() = 0;
    /// Tells the player that what the pop-up was waiting for will not come.
    virtual void showLoadingFailure(std::string_view text) = 0;
};

inline constexpr std::string_view kLoadingText = "正在加载";
inline constexpr std::string_view kLoadingFailedText = "加载失败，请稍后再试";

} // namespace korivan
