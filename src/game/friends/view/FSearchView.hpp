/// The small window in which the player looks another player up by name, to befriend or blacklist the one
/// found.
#pragma once

#include "game/friends/records.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <optional>

namespace korivan {

class CustomTextInput;
class CustomTextfield;

class FSearchView : public PopContainer {
public:
    static constexpr const char* kPrompt = "请输入玩家名称";

    FSearchView();

    void openWindow() { setIsPop(!isPop()); }
    /// Shows a search's result, shown or not.
    void setProperty(const SCMD14010& reply);

    Ref<CustomTextInput> txtName;

private:
    void search();
    void addFriend();
    void addBlack();
    void clearResult();
    void showRows(bool shown);

    std::array<Ref<CustomTextfield>, 6> captions_{};
    std::array<Ref<CustomTextfield>, 6> values_{};
    Ref<CustomTextfield> notFound_;
    std::optional<SCMD14010> lastResult_;
};

} // namespace korivan
