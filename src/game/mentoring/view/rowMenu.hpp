/// The player menu that a row of the mentoring lists opens: shown at the pointer, turned back inside the
/// window near its right and bottom edges, and taken away again.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class CustomDownMenu;
class DisplayObjectContainer;
class Object;

namespace rowMenu {

void showAtPointer(DisplayObjectContainer& owner, const Ref<CustomDownMenu>& menu);
/// Does nothing without a menu; `listener` is what heard its choices.
void close(Ref<CustomDownMenu>& menu, const Object* listener);

} // namespace rowMenu
} // namespace korivan
