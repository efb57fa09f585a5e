/// What the chat's input boxes have in common.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;
class DisplayObjectContainer;
class TextField;
struct KeyboardEvent;

namespace chatInput {

/// The limits of the chat panel's input and of the horn's.
inline constexpr int kMostTyped = 50;
inline constexpr int kMostItemsASend = 3;

/// An editable field named "input".
Ref<CustomTextfield> addField(DisplayObjectContainer& parent, const Rect& area);
/// A field that is out of sight does not take the focus.
void focus(TextField& field);
/// Leaves the caret after the new text, and the focus in the field.
void insertAtCaret(TextField& field, std::string_view text);
void replaceAll(TextField& field, std::string_view text);
/// True for Enter, which then goes no further.
bool takesEnter(const KeyboardEvent& event);

} // namespace chatInput

} // namespace korivan
