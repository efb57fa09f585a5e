/// One loaded art package: a zip with a manifest of symbols, each of which is read when it is first used.
#pragma once

#include "base/Ref.hpp"
#include "base/bytes.hpp"
#include "formats/Xml.hpp"
#include "formats/Zip.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korivan {

class BitmapData;
class MovieClip;
class SymbolSpace;

/// Whatever reads the package throws FormatError for a damaged one.
class ArtPackage : public Object {
public:
    explicit ArtPackage(Bytes file);
    /// A package read from where its file is kept, entry by entry.
    explicit ArtPackage(ZipArchive archive);

    bool has(std::string_view name) const;
    /// Whether the package draws the symbol, rather than only declaring it.
    bool draws(std::string_view name) const;
    bool isEmpty() const { return definitions_.empty() && listings_.empty(); }
    /// The symbols in the order of the manifest: all of them, or those of the parts whose path begins so.
    std::vector<std::string> names(std::string_view partPath = {}) const;
    /// The element that defines a symbol: `<undrawn>` for one that is only declared, none for an unknown
    /// name.
    Xml definition(std::string_view name);

    Bytes read(std::string_view entry) const { return archive_.read(entry); }
    /// A new bitmap of a `<picture>`. Equal pictures share their pixels until one is written.
    Ref<BitmapData> createPicture(const Xml& picture);
    /// A new instance of the package's root clip, an empty one if it has none.
    Ref<MovieClip> createRoot(SymbolSpace& space);

private:
    /// Symbols that the manifest only names: those of one `<part>` file, or the undrawn ones.
    struct Listing {
        Xml element;
        /// The names, each between two blanks.
        std::string names;
        bool opened = false;
    };

    void define(const Xml& symbol);

    ZipArchive archive_;
    Xml manifest_;
    std::vector<Listing> listings_;
    std::unordered_map<std::string, Xml> definitions_;
    /// By SVG text or entry name.
    std::unordered_map<std::string, Ref<BitmapData>> pictures_;
};

} // namespace korivan
