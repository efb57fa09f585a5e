/// A decoded map file: the scene's size, kind, walk grid and decorations.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include "formats/Amf3.hpp"
#include "game/map/TilePoint.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

/// Something the map editor placed. Only decorations are drawn.
struct ElementVo {
    static constexpr std::string_view kDecoration = "sceneEffect";

    std::string type;
    /// The decoration's animation; empty when the file names none or one outside the resource root.
    std::string bodyPath;
    int tileX = 0;
    int tileY = 0;
    /// Offset of the art, in pixels, from the top-left corner of its tile.
    double rx = 0;
    double ry = 0;

    // The map editor's own data.
    double x = 0;
    double y = 0;
    std::string name;
    std::string id;
    bool isSelected = false;
    std::string bodyFile;
    std::string headPath;
    std::string headFile;
    std::optional<double> layer;
    int elementType = 0;
    std::string resId;
    int level = 0;
    Amf3Value otherInfos;

    bool isDecoration() const { return type == kDecoration; }
};

class SceneInfoVo : public Object {
public:
    /// In scene pixels.
    double width = 2500;
    double height = 700;
    /// The scene id as decimal text.
    std::string id = "0";
    /// A `SceneKind`.
    int type = 0;
    std::string name;
    std::vector<ElementVo> elementList;
    WalkGrid maskData;

    // The map editor's own data. The client's tiles are those of `TileUtil`, whatever stands here.
    double tileWidth = 20;
    double tileHeight = 20;
    std::string pid;
    int level = 0;
    bool isDefault = false;
    std::string realm;
    Amf3Value requirement;
    bool createComplete = false;
    Amf3Value frontList;
    std::string backBGImagePath;
    std::string frontBGImagePath;
    Amf3Value rect;
    Amf3Value fontBGImagePathList;
    Point startPoint{200, 200};
};

} // namespace korivan
