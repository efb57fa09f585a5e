// "*.map.xml": a scene's map file, background and minimap, from a grid of signs (see docs/art.md).
#include <fmt/format.h>

#include <functional>
#include <map>

#include "base/number.hpp"
#include "common/Amf3Writer.hpp"
#include "formats/Zlib.hpp"
#include "packer/Converter.hpp"
#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expander.hpp"
#include "packer/art/Expression.hpp"
#include "packer/paint/Landscape.hpp"

namespace korivan::packer {
namespace {

constexpr int kMinimapWidth = 420;
constexpr int kMinimapHeight = 380;
// The codes that record writes into maskData. A tile starts open and can be blocked by grounds,
// props and pieces; only a tile still open after that can become covered.
constexpr int kOpen = 0;
constexpr int kBlocked = 1;
constexpr int kCovered = 2;

int wholeOf(pugi::xml_node element, const char* attribute, int ifMissing = 0) {
    return number::round(numberOf(element, attribute, ifMissing));
}

std::vector<Stamp> stampsOf(pugi::xml_node parent) {
    std::vector<Stamp> stamps;
    for (const pugi::xml_node picture : parent.children("picture")) {
        stamps.push_back({rasterise(picture), wholeOf(picture, "x"), wholeOf(picture, "y")});
    }
    return stamps;
}

// Reads a ground with its defaults. The patches, rim and wall colours fall back to color, while a
// ground without color makes Colour::parse throw on the empty text.
Ground groundOf(pugi::xml_node element) {
    const auto real = [&](const char* name, double ifMissing) {
        return static_cast<float>(numberOf(element, name, ifMissing));
    };
    const auto colour = [&](const char* name) {
        return Colour::parse(element.attribute(name).as_string(element.attribute("color").value()));
    };
    const auto pattern = [&](const char* name) {
        return element.child(name).empty() ? Raster{} : rasterise(element.child(name));
    };
    return {.signs = element.attribute("signs").value(),
            .colour = colour("color"),
            .patches = colour("patches"),
            .rim = colour("rim"),
            .rimStrength = element.attribute("rim").empty() ? 0 : 0.85F,
            .rimWidth = real("rimWidth", 0.2),
            .rough = real("rough", 0.4),
            .grow = real("grow", 0),
            .soft = real("soft", 0.02),
            .rise = wholeOf(element, "rise"),
            .sink = wholeOf(element, "sink"),
            .wall = colour("wall"),
            .pattern = pattern("pattern"),
            .wallPattern = pattern("wallPattern"),
            .litter = stampsOf(element),
            .litterPerTile = real("litter", 1)};
}

// Builds a scene from one map element. The constructor checks the grid; build then fills three
// things together: landscape_ with the painted picture, tiles_ with the state of each tile, and
// standing_ with objects waiting to be painted in order of depth.
class MapBuilder {
public:
    // A size that is no multiple of the tile rounds up: with tiles 50 wide, a map of 120 has (120
    // + 49) / 50 = 3 columns.
    explicit MapBuilder(pugi::xml_node map)
        : map_(map),
          signs_(splitOn(map.child("grid").text().get(), " \r\n")),
          columns_((wholeOf(map, "w") + kTileWidth - 1) / kTileWidth),
          rows_((wholeOf(map, "h") + kTileHeight - 1) / kTileHeight),
          landscape_(wholeOf(map, "w"), wholeOf(map, "h"), signs_),
          tiles_(rows_, std::vector<int>(columns_, kOpen)) {
        const auto fits = [&](const std::string& row) { return std::ssize(row) == columns_; };
        // The rest of the class indexes signs_ by row and column without further checks and relies
        // on this.
        if (signs_.empty() || std::ssize(signs_) != rows_ || !std::ranges::all_of(signs_, fits)) {
            throw PackError(fmt::format("the grid must have {} rows of {} signs", rows_, columns_));
        }
    }

    void build(Job& job) {
        // The order matters: a later step overwrites the tiles of an earlier one, so a floor piece
        // can open tiles that a ground or prop has blocked.
        paintGrounds();
        placeProps();
        placePieces();
        // Runs from the smallest foot to the largest, so what stands lower in the picture is
        // painted over what stands behind it.
        for (const auto& [foot, standing] : standing_) {
            landscape_.stamp(*standing.stamp, standing.x, foot);
            coverTilesBehind(*standing.stamp, standing.x, foot);
        }
        // Comes after the stamps so that objects and ground share one light, and before both
        // pictures are taken from the landscape.
        landscape_.light();
        const Bytes minimap = encodePicture(landscape_.thumbnail(kMinimapWidth, kMinimapHeight), ".jpg");
        job.write("map.xx", zlib::compress(writeAmf3(record())));
        job.write("frontBG0.jpg", encodePicture(landscape_.picture(), ".jpg"));
        job.write("small.jpg", minimap);
        job.write("front/small.jpg", minimap);
    }

private:
    struct Standing {
        std::shared_ptr<const Stamp> stamp;
        int x = 0;
    };

    void forTilesOf(pugi::xml_node element, const std::function<void(int, int)>& visit) const {
        const std::string_view signs = element.attribute("signs").value();
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if (signs.find(signs_[row][column]) != std::string_view::npos) {
                    visit(column, row);
                }
            }
        }
    }

    void paintGrounds() {
        for (const pugi::xml_node ground : map_.children("ground")) {
            // Landscape takes missing signs as the whole map, but forTilesOf visits no tile for
            // them, so such a ground counts as used from the start. One whose signs do not occur
            // is skipped before its pictures are rasterised.
            bool isUsed = ground.attribute("signs").empty();
            forTilesOf(ground, [&](int column, int row) {
                isUsed = true;
                if (ground.attribute("blocked").as_bool()) {
                    tiles_[row][column] = kBlocked;
                }
            });
            if (isUsed) {
                landscape_.paint(groundOf(ground));
            }
        }
    }

    void placeProps() {
        for (const pugi::xml_node prop : map_.children("prop")) {
            std::vector<std::shared_ptr<const Stamp>> looks;
            forTilesOf(prop, [&](int column, int row) {
                // Blocks the tile even if isThinnedOut then leaves it without an object.
                tiles_[row][column] = kBlocked;
                if (looks.empty()) {
                    looks = looksOf(prop);
                }
                const auto stray = [&](int seed) {
                    // Moves an object by up to half of stray to either side: a stray of 0.4 gives
                    // shifts from -0.2 to 0.2 tiles. The value depends on tile and seed alone, so
                    // packing again gives the same map.
                    return (chance(column, row, seed) - 0.5) * numberOf(prop, "stray");
                };
                const auto look =
                    static_cast<std::size_t>(chance(column, row, 0) * static_cast<float>(looks.size()));
                if (!isThinnedOut(prop, column, row)) {
                    standing_.emplace(
                        number::round((row + 0.7 + stray(1)) * kTileHeight),
                        Standing{looks[look], number::round((column + 0.5 + stray(2)) * kTileWidth)});
                }
            });
        }
    }

    /// Inside a wood only some of the tiles need a tree of their own.
    bool isThinnedOut(pugi::xml_node prop, int column, int row) const {
        // Drops objects in a checkerboard, but only below a tile with the same sign, so the upper
        // edge of a wood stays complete. The test of row comes before the read of the row above.
        return prop.attribute("thin").as_bool() && row > 0 && (row + column) % 2 == 0 &&
               signs_[row - 1][column] == signs_[row][column];
    }

    static std::vector<std::shared_ptr<const Stamp>> looksOf(pugi::xml_node element) {
        std::vector<std::shared_ptr<const Stamp>> looks;
        for (Stamp& stamp : stampsOf(element)) {
            looks.push_back(std::make_shared<Stamp>(std::move(stamp)));
        }
        if (looks.empty()) {
            throw PackError(fmt::format("a <{}> needs a picture", element.name()));
        }
        return looks;
    }

    void placePieces() {
        for (const pugi::xml_node piece : map_.children("piece")) {
            const int left = wholeOf(piece, "x");
            const int top = wholeOf(piece, "y");
            const int right = left + wholeOf(piece, "cols", 1);
            const int bottom = top + wholeOf(piece, "rows", 1);
            // x, y, cols and rows count tiles. The check keeps the fill below inside its rows.
            if (left < 0 || top < 0 || right > columns_ || bottom > rows_) {
                throw PackError(fmt::format("the piece at {}, {} leaves the map", left, top));
            }
            const bool isFloor = piece.attribute("floor").as_bool();
            for (int row = top; row < bottom; ++row) {
                std::fill(tiles_[row].begin() + left, tiles_[row].begin() + right,
                          isFloor ? kOpen : kBlocked);
            }
            // The middle of the piece: x 2 and cols 3 give (2 + 5) / 2 = 3.5 tile widths.
            const Standing standing{looksOf(piece).front(), (left + right) * kTileWidth / 2};
            if (isFloor) {
                // A floor is painted at once and so lies below everything in standing_, which
                // build paints later.
                landscape_.stamp(*standing.stamp, standing.x, bottom * kTileHeight);
            } else {
                standing_.emplace(bottom * kTileHeight, standing);
            }
        }
    }

    /// Whoever stands behind a crown or a roof is drawn half transparent.
    void coverTilesBehind(const Stamp& stamp, int x, int foot) {
        const Raster& raster = stamp.raster;
        for (int row = 0; row < std::min(rows_, foot / kTileHeight); ++row) {
            // Turns the tile's centre into a row of the stamp. With tiles 30 high, row 2 has its
            // centre at 75; a foot at 150 and a stamp.y of -100 give 75 - 150 + 100 = 25.
            const int v = row * kTileHeight + kTileHeight / 2 - foot - stamp.y;
            for (int column = 0; column < columns_ && v >= 0 && v < raster.height; ++column) {
                const int u = column * kTileWidth + kTileWidth / 2 - x - stamp.x;
                // A blocked tile keeps its code, and the limit of 0.9 leaves out translucent
                // pixels.
                if (u >= 0 && u < raster.width && tiles_[row][column] == kOpen &&
                    opacityOf(raster.pixels[v * raster.width + u]) > 0.9F) {
                    tiles_[row][column] = kCovered;
                }
            }
        }
    }

    // Has to run after the stamps are placed, as coverTilesBehind still changes tiles_. The mask
    // is a list of rows, so the row is the outer index.
    Amf3Value record() const {
        Amf3Value::Items mask;
        for (const std::vector<int>& row : tiles_) {
            mask.push_back(Amf3Value::array({row.begin(), row.end()}));
        }
        Amf3Value::Items elements;
        for (const pugi::xml_node effect : map_.children("effect")) {
            elements.push_back(
                Amf3Value::object("vo.ElementVo", {{"type", "sceneEffect"},
                                                   {"bodyPath", effect.attribute("path").value()},
                                                   {"tileX", wholeOf(effect, "x")},
                                                   {"tileY", wholeOf(effect, "y")},
                                                   {"rx", wholeOf(effect, "dx")},
                                                   {"ry", wholeOf(effect, "dy")}}));
        }
        return Amf3Value::object("vo.SceneInfoVo", {{"id", map_.attribute("id").value()},
                                                    {"name", map_.attribute("name").value()},
                                                    {"type", wholeOf(map_, "type")},
                                                    {"width", wholeOf(map_, "w")},
                                                    {"height", wholeOf(map_, "h")},
                                                    {"tileWidth", kTileWidth},
                                                    {"tileHeight", kTileHeight},
                                                    {"maskData", Amf3Value::array(std::move(mask))},
                                                    {"elementList", Amf3Value::array(std::move(elements))}});
    }

    pugi::xml_node map_;
    std::vector<std::string> signs_;
    int columns_;
    int rows_;
    // Members are initialised in the order of declaration, so this has to follow signs_, and
    // tiles_ has to follow rows_ and columns_.
    Landscape landscape_;
    std::vector<std::vector<int>> tiles_;
    /// By the pixel row of their feet, which is the order of painting.
    std::multimap<int, Standing> standing_;
};

// The document is a temporary that lasts until the end of the full expression, and so covers
// build, where map_ still points into it.
const Converter kMaps{".map.xml",
                      [](Job& job) { MapBuilder(expandSource(job)->document_element()).build(job); }};

} // namespace
} // namespace korivan::packer
