/// Turns the elements of a manifest into display objects.
#pragma once

#include "base/Ref.hpp"
#include "formats/Xml.hpp"

#include <string>
#include <string_view>

namespace korivan {

class ArtPackage;
class BitmapData;
class DisplayObject;
class MovieClip;
class SymbolSpace;

/// A symbol's element and the package that holds it.
struct SymbolDefinition {
    ArtPackage* package = nullptr;
    Xml element{};
    std::string name{};
};

/// Serves for one instance. Throws FormatError for a manifest that is malformed, endless or enormous.
class SymbolBuilder {
public:
    explicit SymbolBuilder(SymbolSpace& space) : space_(space) {}

    /// Follows aliases. `home`, if any, is asked before the space. The element is missing for an unknown
    /// name.
    static SymbolDefinition resolve(const SymbolSpace& space, std::string_view name,
                                    ArtPackage* home = nullptr);

    Ref<DisplayObject> buildSymbol(const SymbolDefinition& symbol);
    Ref<MovieClip> buildClip(ArtPackage& package, const Xml& clip);
    /// What stands in for a symbol that nobody has drawn.
    Ref<BitmapData> buildNeutralShape(std::string_view name);

private:
    Ref<DisplayObject> buildChild(ArtPackage& package, const Xml& element);
    Ref<DisplayObject> buildElement(ArtPackage& package, const Xml& element);
    Ref<DisplayObject> buildButtonState(ArtPackage& package, const Xml& state);
    void count(int objects);

    SymbolSpace& space_;
    int depth_ = 0;
    int objects_ = 0;
};

} // namespace korivan
