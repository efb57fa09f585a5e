/// The usual question before something that costs or cannot be undone.
#pragma once

#include "ui/windows/Alert.hpp"

namespace korivan {

inline void askToConfirm(std::string_view question, const Callback<>& action, std::string_view title = "提示",
                         std::string_view yes = "确定", std::string_view no = "取消") {
    Alert::show(question, title, Alert::kQuestion, action, {}, yes, no);
}

} // namespace korivan
