/*
 * Builds a sound from tone and tune elements and returns it as a mono WAV file of 16 bits.
 * addTone() and addTune() turn the markup into notes, and Mix adds the samples of each note to one
 * buffer, so notes that overlap are heard together. Levels may pass 1 while mixing; wav() bends
 * them into range at the end. The random numbers and the noise filter run on from note to note, so
 * the order of notes affects how noise comes out.
 */
#include "packer/art/Synthesiser.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"
#include "packer/art/Expression.hpp"

namespace korivan::packer {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kLongestSound = 180;
constexpr double kTurn = 2 * std::numbers::pi;

struct Overtone {
    double ratio;
    double level;
};

struct Voice {
    std::string_view name;
    /// Seconds to full level, and how many times the level falls by e over the note.
    double attack;
    double decay;
    Overtone overtones[4];
};

// Overtones left out have level 0 and are skipped. The noise voice has none, since Mix recognises
// it by its name.
constexpr Voice kVoices[] = {
    {"sine", 0.005, 2, {{1, 1}}},
    {"pluck", 0.003, 5, {{1, 0.6}, {2, 0.25}, {3, 0.12}, {4, 0.05}}},
    {"bell", 0.002, 5, {{1, 0.6}, {2.76, 0.25}, {5.4, 0.1}, {2, 0.08}}},
    {"wood", 0.001, 7, {{1, 0.75}, {2.3, 0.2}, {3.9, 0.08}}},
    {"flute", 0.07, 0.7, {{1, 0.8}, {2, 0.15}, {3, 0.05}}},
    {"horn", 0.03, 1, {{1, 0.45}, {2, 0.3}, {3, 0.17}, {4, 0.08}}},
    {"noise", 0.01, 4, {}},
};

struct Note {
    const Voice* voice;
    double start;
    double length;
    double pitch;
    double endPitch;
    double gain;
};

// A missing voice attribute means "pluck"; an unknown name throws.
const Voice& voiceOf(pugi::xml_node element) {
    const std::string_view name = element.attribute("voice").as_string("pluck");
    const auto* voice = std::ranges::find(kVoices, name, &Voice::name);
    if (voice == std::end(kVoices)) {
        throw PackError(fmt::format("unknown voice '{}'", name));
    }
    return *voice;
}

/// Hertz, or a note such as "A4" or "F#5".
double frequencyOf(std::string_view pitch) {
    // The place of a letter is its number of semitones above C, and the dots hold the places of
    // the sharps. "A4" is 9 + 12 * 4 = 57, which gives 440 Hz; "F#5" is 5 + 1 + 60 = 66, about 740
    // Hz. A text of fewer than two characters, or one whose first is not in the scale, is read as
    // hertz.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const auto step = pitch.size() < 2 ? std::string_view::npos : kScale.find(pitch.front());
    if (step == std::string_view::npos) {
        return toNumber(pitch);
    }
    const bool sharp = pitch[1] == '#';
    const double semitones =
        static_cast<double>(step + (sharp ? 1 : 0)) + 12 * toNumber(pitch.substr(sharp ? 2 : 1));
    constexpr double kConcertA = 57;
    return 440 * std::exp2((semitones - kConcertA) / 12);
}

class Mix {
public:
    void add(const Note& note) {
        if (note.start < 0 || note.length <= 0 || note.start + note.length > kLongestSound) {
            throw PackError("a note lies outside the sound");
        }
        const auto first = static_cast<std::size_t>(note.start * kSampleRate);
        const auto count = static_cast<std::size_t>(note.length * kSampleRate);
        // The buffer only grows, so a short note added late does not cut off a longer one. New
        // samples start as silence.
        samples_.resize(std::max(samples_.size(), first + count));
        const bool isNoise = note.voice->name == "noise";
        // A factor for each sample makes the pitch glide by equal intervals in equal times: from
        // 220 to 880 Hz it passes 440 halfway. With equal pitches it is 1.
        const double glide = std::pow(note.endPitch / note.pitch, 1 / static_cast<double>(count));
        double step = kTurn * note.pitch / kSampleRate;
        double phase = 0;
        // The phase is summed up step by step, in radians, so the wave has no jumps while the step
        // changes.
        for (std::size_t i = 0; i < count; ++i, phase += step, step *= glide) {
            const double wave = isNoise ? noise(step) : overtones(*note.voice, phase, step);
            samples_[first + i] += note.gain * wave * envelope(note, static_cast<double>(i) / kSampleRate);
        }
    }

    Bytes wav() const {
        const auto dataSize = static_cast<std::uint32_t>(samples_.size() * 2);
        Bytes file;
        const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
        // Writes the lowest byte first, as WAV requires: 22050, or 0x5622, in four bytes is 22 56
        // 00 00.
        const auto number = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) {
                file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
            }
        };
        tag("RIFF");
        // The size leaves out the first 8 of the 44 header bytes. One second has 44,100 bytes of
        // data, so 44,136 is written.
        number(36 + dataSize, 4);
        tag("WAVEfmt ");
        number(16, 4); // size of the format chunk
        number(1, 2);  // PCM
        number(1, 2);  // channels
        number(kSampleRate, 4);
        number(kSampleRate * 2, 4); // bytes a second
        number(2, 2);               // bytes a sample
        number(16, 2);              // bits a sample
        tag("data");
        number(dataSize, 4);
        for (const double sample : samples_) {
            // tanh bends loud sums instead of letting them wrap around: a sample of 2 becomes
            // 31588. For negative samples the two low bytes of the cast are the two's complement
            // that the format wants.
            number(static_cast<std::uint32_t>(std::lround(std::tanh(sample) * 32767)), 2);
        }
        return file;
    }

private:
    // The level rises from 0 and returns to 0 within the last 0.03 seconds, which avoids clicks at
    // both ends. The decay is relative to the length, so a pluck falls to e^-5 by its end, whether
    // long or short.
    static double envelope(const Note& note, double time) {
        constexpr double kRelease = 0.03;
        const double edges = std::min({1.0, time / note.voice->attack, (note.length - time) / kRelease});
        return edges * std::exp(-note.voice->decay * time / note.length);
    }

    static double overtones(const Voice& voice, double phase, double step) {
        double sum = 0;
        for (const Overtone& overtone : voice.overtones) {
            // An overtone at or above half the sample rate would fold back as a wrong lower tone.
            // For a bell at 3000 Hz, the ratio 5.4 means 16,200 Hz and is dropped, while 2.76
            // stays. The step is tested at each sample, so a rising glide can lose overtones on
            // its way.
            if (overtone.level > 0 && step * overtone.ratio < std::numbers::pi) {
                sum += overtone.level * std::sin(phase * overtone.ratio);
            }
        }
        return sum;
    }

    /// White noise, dulled above the note's pitch.
    double noise(double step) {
        const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        // Each sample moves part of the way towards the white noise, and a lower pitch means a
        // smaller part and a duller sound. From about 3,509 Hz the step reaches 1 and the noise
        // passes unfiltered.
        dulled_ += std::min(1.0, step) * (white - dulled_);
        return 2 * dulled_;
    }

    std::vector<double> samples_;
    std::minstd_rand random_; // NOLINT: the same source must always give the same file
    double dulled_ = 0;
};

void addTone(Mix& mix, pugi::xml_node tone) {
    const char* pitch = tone.attribute("pitch").value();
    // Without a "to" the end pitch equals the pitch, and the tone does not glide.
    mix.add({&voiceOf(tone), numberOf(tone, "at"), numberOf(tone, "length", 0.3), frequencyOf(pitch),
             frequencyOf(tone.attribute("to").as_string(pitch)), numberOf(tone, "gain", 0.4)});
}

// Plays the words of "notes" one after the other, each a pitch or "-" for a rest, with an optional
// number of beats. At the default beat of 0.25, "E4:2" takes half a second and "E4" a quarter.
void addTune(Mix& mix, pugi::xml_node tune) {
    const double beat = numberOf(tune, "beat", 0.25);
    double time = numberOf(tune, "at");
    for (const std::string& word : splitOn(tune.attribute("notes").value(), " ")) {
        const auto parts = splitOn(word, ":");
        const double length = beat * (parts.size() > 1 ? toNumber(parts[1]) : 1);
        if (parts.at(0) != "-") {
            const double pitch = frequencyOf(parts[0]);
            // The ring lengthens the note but not the time until the next one, so notes can sound
            // into each other.
            mix.add({&voiceOf(tune), time, length + numberOf(tune, "ring"), pitch, pitch,
                     numberOf(tune, "gain", 0.4)});
        }
        // Rests move the time on as well, so this stands outside the condition.
        time += length;
    }
}

} // namespace

// A sound without children gives the bare header of 44 bytes and no samples.
Bytes synthesise(pugi::xml_node sound) {
    Mix mix;
    for (const pugi::xml_node child : sound.children()) {
        const std::string_view name = child.name();
        if (name == "tone") {
            addTone(mix, child);
        } else if (name == "tune") {
            addTune(mix, child);
        } else {
            throw PackError(fmt::format("<{}> cannot be part of a sound", name));
        }
    }
    return mix.wav();
}

} // namespace korivan::packer
