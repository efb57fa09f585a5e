/// Makes display objects, bitmaps and sounds from the symbols of the loaded art packages, by name.
#pragma once

#include "base/Instances.hpp"
#include "base/bytes.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class ArtPackage;
class BitmapData;
class DisplayObject;

enum class SymbolKind { Picture, Clip, Button, Text, Sound, Undrawn };

/// `getInstance()` is the application's own space. It starts with the built-in symbols of the app folder.
/// A name keeps its first drawing, or else its first declaration; a separate space asks its parent first.
class SymbolSpace : public Object, public Single<SymbolSpace> {
public:
    SymbolSpace();
    /// A separate space below another.
    explicit SymbolSpace(SymbolSpace* parent);
    ~SymbolSpace() override;

    void add(const Ref<ArtPackage>& package);

    bool has(std::string_view name) const;
    std::optional<SymbolKind> kindOf(std::string_view name) const;

    /// A new instance: a SimpleButton or a TextField for those kinds, a MovieClip for every other.
    /// Empty for an unknown name and for a sound.
    Ref<DisplayObject> createDisplayObject(std::string_view name);
    /// A new bitmap of a picture symbol; empty for any other name.
    Ref<BitmapData> createBitmapData(std::string_view name);
    /// The file of a sound symbol.
    std::optional<Bytes> soundData(std::string_view name) const;

    /// The declared symbols that were instantiated though nobody has drawn them. Tests demand none.
    const std::set<std::string>& undrawnUsed() const { return undrawnUsed_; }
    void forgetUndrawnUsed() { undrawnUsed_.clear(); }
    void noteUndrawn(std::string_view name);

    /// The package whose definition of a name holds here, or null.
    ArtPackage* packageOf(std::string_view name) const;

protected:
    void init() override;

private:
    Weak<SymbolSpace> parent_;
    std::vector<Ref<ArtPackage>> packages_;
    std::set<std::string> undrawnUsed_;
};

} // namespace korivan
