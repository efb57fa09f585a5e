/// Makes a WAV file from the notes of an expanded `<sound>` (see docs/art.md).
#pragma once

#include <pugixml.hpp>

#include "base/bytes.hpp"

namespace korivan::packer {

/// Throws PackError.
Bytes synthesise(pugi::xml_node sound);

} // namespace korivan::packer
