/// One music track and any number of effects: `Instances::require<Audio>()`.
#pragma once

#include <string>

#include "base/Instances.hpp"
#include "base/bytes.hpp"

namespace korivan {

/// Volumes run from 0 to 1. Without a sound device, or with a bad file, there is silence.
class Audio : public Object {
public:
    /// Streams a file of the app folder from its beginning, in place of the track that plays.
    virtual bool playMusic(const std::string& relativeUrl, int repetitions, double volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;

    /// Plays a sound file once. It is decoded the first time and known by its name afterwards.
    virtual bool playEffect(const std::string& name, const Bytes& file, double volume) = 0;
};

} // namespace korivan
