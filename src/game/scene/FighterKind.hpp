/// The two kinds of actor that fight. Their ids overlap, so an id alone names nobody.
#pragma once

namespace korivan {

enum class FighterKind { Player, Monster };

} // namespace korivan
