/// What the scenes need to know of the solo story's chapters.
#pragma once

#include <string>

namespace korivan::standin {

class Role;

/// Why the role may not enter the scene if it is a chapter of the solo story, as 12005 refuses: a chapter is
/// played alone, and only once the one before it was cleared with B or better. Empty when it may, and for any
/// other scene.
std::string chapterRefusal(Role& role, int sceneId);

} // namespace korivan::standin
