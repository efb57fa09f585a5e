/// Where a scene's files lie under the resource root, and the reader of its map file.
#pragma once

#include "game/map/SceneInfoVo.hpp"

#include <cstdint>
#include <span>
#include <string>

namespace korivan::MapFile {

/// The folder that holds a scene's pictures; several scenes share one.
int folderIdOf(int sceneId);

/// "assets/mapAssets/scene/<id>", without a closing slash.
std::string folderPath(int folderId);
std::string mapPath(int folderId);
std::string smallPicturePath(int folderId);

/// Reads a map file: one zlib stream holding one AMF3 value. Gives none when that value is not a
/// map record, and throws FormatError when the file is damaged.
Ref<SceneInfoVo> decode(std::span<const std::uint8_t> file);

} // namespace korivan::MapFile
