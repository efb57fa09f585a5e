/*
 * Turns a scene id into the paths of its asset files, and decodes a map file into a `SceneInfoVo`.
 * `decode` unpacks the stream, checks the record's alias and size, then fills in the walk grid,
 * the elements and the remaining fields through the helpers above it. The path functions take a
 * folder id, so a scene id has to go through `folderIdOf` first.
 */
#include "game/map/MapFile.hpp"

#include "formats/Zlib.hpp"

#include <fmt/format.h>

#include <string_view>

namespace korivan::MapFile {
namespace {

constexpr std::string_view kMapAlias = "vo.SceneInfoVo";
constexpr std::string_view kElementAlias = "vo.ElementVo";

struct SharedFolder {
    int firstScene;
    int lastScene;
    int folderId;
};

// Both ends of a range are included: scene 123 uses folder 120, while 125 is in no range and keeps
// its own number as the folder.
constexpr SharedFolder kSharedFolders[] = {
    {110, 111, 100}, {190, 191, 101}, {250, 250, 200},    {280, 280, 200},    {251, 251, 201},
    {281, 281, 201}, {525, 526, 524}, {528, 528, 524},    {530, 530, 524},    {122, 124, 120},
    {126, 126, 120}, {999, 999, 998}, {340, 340, 310},    {940, 940, 918},    {720, 720, 103},
    {650, 650, 600}, {700, 700, 600}, {1001, 1030, 1001}, {1046, 1115, 1046},
};

/// A map file is downloaded content: it must not make the client open a file or address elsewhere.
bool staysUnderResourceRoot(std::string_view path) {
    // A colon could begin a drive or a scheme, and a percent sign could spell dots or slashes in
    // encoded form, so a path with either is refused. An empty path passes.
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find_first_of(":\\%") == std::string_view::npos;
}

ElementVo readElement(const Amf3Value& value) {
    ElementVo element;
    element.x = value["x"].toNumber();
    element.y = value["y"].toNumber();
    element.rx = value["rx"].toNumber();
    element.ry = value["ry"].toNumber();
    element.name = value["name"].toString();
    element.type = value["type"].toString();
    element.id = value["id"].toString();
    element.isSelected = value["isSelected"].toBool();
    // A refused path leaves `bodyPath` at its default; the element itself is kept.
    if (std::string path = value["bodyPath"].toString(); staysUnderResourceRoot(path)) {
        element.bodyPath = std::move(path);
    }
    element.bodyFile = value["bodyFile"].toString();
    element.headPath = value["headPath"].toString();
    element.headFile = value["headFile"].toString();
    // Tested first so that an element without a layer keeps the default set by `ElementVo`.
    if (!value["layer"].isNone()) {
        element.layer = value["layer"].toNumber();
    }
    element.elementType = value["elementType"].toInt();
    element.resId = value["resId"].toString();
    element.level = value["level"].toInt();
    element.tileX = value["tileX"].toInt();
    element.tileY = value["tileY"].toInt();
    element.otherInfos = value["otherInfos"];
    return element;
}

WalkGrid readGrid(const Amf3Value& rows) {
    WalkGrid grid;
    // Rows keep the lengths they have in the file. Nothing here evens them out, so code that
    // indexes the grid must allow for short ones.
    for (const Amf3Value& cells : rows.items()) {
        std::vector<int>& row = grid.emplace_back();
        row.reserve(cells.items().size());
        for (const Amf3Value& cell : cells.items()) {
            row.push_back(cell.toInt(TileValue::kOutside));
        }
    }
    return grid;
}

void readEditorData(const Amf3Value& value, SceneInfoVo& map) {
    // The present value is passed as the fallback, so that a file without a tile size keeps the
    // preset one.
    map.tileWidth = value["tileWidth"].toNumber(map.tileWidth);
    map.tileHeight = value["tileHeight"].toNumber(map.tileHeight);
    map.pid = value["pid"].toString();
    map.level = value["level"].toInt();
    map.isDefault = value["isDefault"].toBool();
    map.realm = value["realm"].toString();
    map.requirement = value["requirement"];
    map.createComplete = value["createComplete"].toBool();
    map.frontList = value["frontList"];
    map.backBGImagePath = value["backBGImagePath"].toString();
    map.frontBGImagePath = value["frontBGImagePath"].toString();
    map.rect = value["rect"];
    map.fontBGImagePathList = value["fontBGImagePathList"];
    if (const Amf3Value& start = value["startPoint"]; !start.isNone()) {
        map.startPoint = {start["x"].toNumber(), start["y"].toNumber()};
    }
}

} // namespace

int folderIdOf(int sceneId) {
    for (const SharedFolder& shared : kSharedFolders) {
        if (sceneId >= shared.firstScene && sceneId <= shared.lastScene) {
            return shared.folderId;
        }
    }
    return sceneId;
}

std::string folderPath(int folderId) {
    return fmt::format("assets/mapAssets/scene/{}", folderId);
}

std::string mapPath(int folderId) {
    return folderPath(folderId) + "/map.xx";
}

std::string smallPicturePath(int folderId) {
    return folderPath(folderId) + "/front/small.jpg";
}

Ref<SceneInfoVo> decode(std::span<const std::uint8_t> file) {
    const Amf3Value value = Amf3Value::parse(zlib::uncompress(file));
    // A readable value of another class gives null, while a damaged file throws; a caller has to
    // handle both.
    if (value.alias() != kMapAlias) {
        return nullptr;
    }
    auto map = make<SceneInfoVo>();
    map->width = value["width"].toNumber(map->width);
    map->height = value["height"].toNumber(map->height);
    // Nothing could be drawn or walked on, and the camera's bounds would turn inside out.
    if (!(map->width > 0 && map->height > 0)) {
        // The test is negated so that NaN, for which both comparisons are false, is refused along
        // with 0 and negative sizes.
        throw FormatError("the map has no size");
    }
    map->id = value["id"].toString(map->id);
    map->type = value["type"].toInt();
    map->name = value["name"].toString();
    map->maskData = readGrid(value["maskData"]);
    for (const Amf3Value& element : value["elementList"].items()) {
        // Records of other classes are skipped, so positions in `elementList` can differ from
        // those in the file.
        if (element.alias() == kElementAlias) {
            map->elementList.push_back(readElement(element));
        }
    }
    readEditorData(value, *map);
    return map;
}

} // namespace korivan::MapFile
