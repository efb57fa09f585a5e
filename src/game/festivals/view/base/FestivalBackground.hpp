/// The picture behind a festival panel, shown as soon as the picture cache has it.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

struct CacheEvent;

/// Starts the load unless one is under way; a picture that never loads leaves it empty.
class FestivalBackground : public Sprite {
public:
    explicit FestivalBackground(std::string url);

    const std::string& url() const { return url_; }
    void dispose() override;

private:
    void onLoaded(const CacheEvent& event);
    void show();

    std::string url_;
};

} // namespace korivan
