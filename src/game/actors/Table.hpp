/// A table of the wedding banquet.
#pragma once

#include "game/actors/SceneElement.hpp"

namespace korivan {

class ArtPicture;

class Table : public SceneElement {
public:
    Table();
    void dispose() override;

    std::string_view type() const override { return ElementType::kTable; }
    // Fixed at true, so `setIsInteractive` has no effect on what a table answers.
    bool isInteractive() const override { return true; }
    // The whole bounding box counts, transparent corners included.
    bool isHit() const override { return isPointerInBounds(); }
    // Replaces the whole filter list, whatever the kind.
    void setGlow(bool on, int /*kind*/ = 0) override { setFilters(pointerGlow(on)); }

private:
    void centrePicture();

    Ref<ArtPicture> picture_;
};

} // namespace korivan
