/// A still picture that fetches its own file through the decoded-asset cache.
#pragma once

#include "display/Bitmap.hpp"
#include "game/actors/ArtRequest.hpp"

namespace korivan {

class ArtPicture : public Bitmap {
public:
    /// The picture is empty until the file is there, and for good if it cannot be had.
    void showArt(const std::string& url, Callback<> onShown = {});
    /// Also takes the picture off its parent.
    void dispose() override;

private:
    void takeArt();

    Ref<ArtRequest> request_ = make<ArtRequest>();
    Callback<> onShown_;
};

} // namespace korivan
