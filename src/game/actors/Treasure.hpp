/// The dig spot of a treasure quest.
#pragma once

#include "game/actors/SceneElement.hpp"

namespace korivan {

class ArtPicture;
class CountdownProgressBar;

class Treasure : public SceneElement {
public:
    /// The dig has taken its time.
    static constexpr Event<> COMPLETE{"complete"};

    Treasure();
    void dispose() override;

    /// Runs the dig's countdown, unless it is running.
    void collect();

    std::string_view type() const override { return ElementType::kTreasure; }
    bool isInteractive() const override { return true; }
    bool isHit() const override { return isPointerInBounds(); }
    void setGlow(bool on, int /*kind*/ = 0) override { setFilters(pointerGlow(on)); }

private:
    void placeBar();
    void onDug();

    Ref<ArtPicture> picture_;
    Ref<CountdownProgressBar> bar_;
};

} // namespace korivan
