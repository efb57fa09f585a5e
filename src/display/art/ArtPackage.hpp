/// One loaded art package: a zip with a manifest of symbols, each of which is read when it is first used.
#pragma once

#include "base/Object.hpp"
#include "base/Ref.hpp"
#include "base/bytes.hpp"
#include "formats/Xml.hpp"
#include "formats/Zip.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korivan {

class MovieClip;
class SymbolSpace;

class ArtPackage : public Object {
public:
    /// Throws FormatError.
    explicit ArtPackage(Bytes file);

    bool has(std::string_view name) const;
    /// Every symbol, drawn or only declared, in the order of the manifest.
    std::vector<std::string> names() const;
    /// The element that defines a symbol: `<undrawn>` for one that is only declared, none for an unknown
    /// name.
    Xml definition(std::string_view name);
    /// Throws FormatError.
    Bytes read(std::string_view entry) const { return archive_.read(entry); }

    /// A new instance of the package's root clip, an empty one if it has none. Throws FormatError.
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
    void open(Listing& listing);

    ZipArchive archive_;
    Xml manifest_;
    std::vector<Listing> listings_;
    std::unordered_map<std::string, Xml> definitions_;
};

} // namespace korivan
