/*
 * Plays one piece of music at a time, and effects on up to 16 channels, through SDL_mixer. Music
 * is read from a file found by `AppFolder`; effects are decoded from bytes once and kept by name.
 * Without a sound device `isOpen_` stays false, and both play methods return false.
 */
#include "base/number.hpp"
#include "platform/AppFolder.hpp"
#include "platform/device/devices.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace korivan::device {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

int mixerVolume(double volume) {
    return number::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

/// Sound drivers print pages of complaints while they look for a device, and having none is no fault.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original_ >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        // Descriptor 2 is now a duplicate that keeps the null device open, so this one is no
        // longer needed.
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    // Member initialisers run before the constructor's body, so this still refers to the real
    // error stream.
    int original_ = dup(STDERR_FILENO);
};

class MixerAudio : public Audio {
public:
    MixerAudio() {
        // Mutes the whole process, not just the mixer, until this constructor returns.
        const MutedErrorStream muted;
        isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (isOpen_) {
            Mix_AllocateChannels(kEffectChannels);
        }
    }
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override {
        // Freed while the mixer is still open, since freeing also halts whatever is being played
        // from them.
        music_.reset();
        effects_.clear();
        if (isOpen_) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& relativeUrl, int repetitions, double volume) override {
        // What was playing ends even if the new file is not found or cannot be played.
        stopMusic();
        const auto file = Instances::require<AppFolder>().find(relativeUrl);
        if (!isOpen_ || !file) {
            return false;
        }
        // Read as a stream, so that the content says what the format is, and not the file's name.
        music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file->c_str(), "rb"), SDL_TRUE));
        setMusicVolume(volume);
        return music_ && Mix_PlayMusic(music_.get(), repetitions) == 0;
    }

    void stopMusic() override { music_.reset(); }

    void setMusicVolume(double volume) override {
        if (isOpen_) {
            Mix_VolumeMusic(mixerVolume(volume));
        }
    }

    bool playEffect(const std::string& name, const Bytes& file, double volume) override {
        Mix_Chunk* const effect = isOpen_ ? decoded(name, file) : nullptr;
        // Gives any free channel, or -1 when all are taken: a 17th effect at once is left out
        // rather than cutting another short.
        const int channel = effect != nullptr ? Mix_GroupAvailable(-1) : -1;
        if (channel < 0) {
            return false;
        }
        // Set on the channel, as the decoded effect is shared by all its plays, and before the
        // start, as the channel keeps the volume of its last use.
        Mix_Volume(channel, mixerVolume(volume));
        return Mix_PlayChannel(channel, effect, 0) >= 0;
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* decoded(const std::string& name, const Bytes& file) {
        // A failed decoding is kept as null and not tried again. For a known name, `file` is
        // ignored.
        const auto [known, isNew] = effects_.try_emplace(name, nullptr, Mix_FreeChunk);
        if (isNew) {
            // Closed here, because the mixer leaks the stream of a file that is too short to recognise.
            const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
                SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
            known->second.reset(Mix_LoadWAV_RW(stream.get(), SDL_FALSE));
        }
        return known->second.get();
    }

    bool isOpen_ = false;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, Chunk> effects_;
};

} // namespace

Ref<Audio> openAudio() {
    return make<MixerAudio>();
}

} // namespace korivan::device
