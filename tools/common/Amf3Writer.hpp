/// Encodes AMF3, for the tools that make map files and item catalogues.
#pragma once

#include "base/bytes.hpp"
#include "formats/Amf3.hpp"

namespace korivan {

/// An object with an alias is written with sealed members, an anonymous one with dynamic members.
/// Repeated strings and classes are written as references.
Bytes writeAmf3(const Amf3Value& value);

} // namespace korivan
