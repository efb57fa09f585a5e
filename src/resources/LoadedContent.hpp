/// A fetched file, decoded as the ending of its URL asks.
#pragma once

#include "base/Ref.hpp"
#include "base/bytes.hpp"
#include "formats/Xml.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace korivan {

class Bitmap;
class MovieClip;
class ZipArchive;

enum class ContentKind { Package, Picture, Document, Raw, Unknown };

/// The member of the file's kind is set.
struct LoadedContent {
    /// Frame animations (".sd"), maps (".xx"), ".dat" files and the item catalogue, still compressed.
    Bytes bytes{};
    /// The root element of an XML file.
    Xml xml{};
    Ref<Bitmap> bitmap{};
    /// The root of an art package.
    Ref<MovieClip> clip{};
};

struct LoadProgress {
    std::string url;
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0;
};

/// Told by the last two characters.
ContentKind contentKindOf(std::string_view url);

/// A package's symbols join the application's symbol space, except those of NPCs, players and magic
/// weapons. Throws when the bytes are not what the ending says.
LoadedContent decodeContent(std::string_view url, Bytes bytes);
/// The same for a package whose entries are read from where its file is kept.
LoadedContent decodePackage(std::string_view url, const ZipArchive& archive);

} // namespace korivan
