/*
 * Passes the question on to the general alert with its three-button set; the third button's label
 * and action go last there, in the opposite order to this signature.
 */
#include "game/mentoring/view/ShowUseBook.hpp"

#include "ui/windows/Alert.hpp"

namespace korivan {

void ShowUseBook::show(std::string_view text, std::string_view title, int /*number*/, const Callback<>& use,
                       const Callback<>& close, const Callback<>& without, std::string_view useLabel,
                       std::string_view closeLabel, std::string_view withoutLabel) {
    Alert::show(text, title, Alert::kYesNoNever, use, close, useLabel, closeLabel, true, withoutLabel,
                without);
}

} // namespace korivan
