/// One layer of an actor's art: a frame player that fetches its own frames and can be hit.
#pragma once

#include "game/actors/ArtRequest.hpp"
#include "game/actors/frameTables.hpp"
#include "resources/BitmapMovieClip.hpp"

namespace korivan {

class ArtClip : public BitmapMovieClip {
public:
    /// `interval` is in milliseconds a frame; 0 is one frame a display frame.
    explicit ArtClip(int interval = 0);

    /// Shows the first frame of the art once it is there; until then the clip keeps what it has. Whatever
    /// was awaited before is forgotten.
    void showArt(const std::string& url, ArtLife life, Callback<> onShown = {}, Callback<> onFailed = {});
    /// The same, playing all of its frames in a loop.
    void loopArt(const std::string& url, ArtLife life, Callback<> onShown = {}, Callback<> onFailed = {});
    /// Shows a built-in symbol, whose frames all clips share. An unknown symbol changes nothing.
    void showSymbol(const std::string& symbol);
    /// Shows the figure that stands in for art that has not arrived.
    void showPlaceholder();
    void stopWaiting() { request_->cancel(); }
    /// The art that was asked for last.
    const std::string& url() const { return request_->url(); }

    void loop(FrameRange range);
    void loopAll();
    /// `onEnd` runs after the clip has stopped, so it may start the next sequence.
    void playOnce(FrameRange range, Callback<> onEnd = {});

    /// The present picture's rectangle in the clip's own coordinates; empty without a picture.
    Rect pictureRect() const;
    bool isPointerInPicture() const;
    /// Neither a transparent nor a pure black pixel counts.
    bool isPointerOnColor() const;
    /// Whether the pixel of the present picture under the pointer shows anything: any that is not wholly
    /// transparent counts. False outside the picture.
    bool isPointerOnDrawnPixel() const;

    /// Also takes the clip off its parent.
    void dispose() override;

private:
    void fetch(const std::string& url, ArtLife life, bool loops, Callback<> onShown, Callback<> onFailed);
    void takeArt();
    void onEnded();

    Ref<ArtRequest> request_ = make<ArtRequest>();
    Callback<> onShown_;
    Callback<> onSequenceEnd_;
    bool loopsArt_ = false;
};

} // namespace korivan
