/// Stand-ins for the device, which keep what the client did for a test to read.
#pragma once

#include "platform/Audio.hpp"
#include "platform/Desktop.hpp"
#include "platform/DeviceWindow.hpp"
#include "platform/Keyring.hpp"
#include "platform/RecordStore.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korivan::test {

class MemoryStore : public RecordStore {
public:
    std::map<std::string, StoredRecord> records;
    /// While set, every write is refused.
    bool isFull = false;
    /// How many times a part of a field was read.
    int partsRead = 0;
    Health state = Health::Sound;

    Health health() const override { return state; }
    std::string location() const override { return "/home/player/.local/share/korivan/store.sqlite"; }

    StoredRecord read(const std::string& name) override;
    bool write(const std::string& name, const StoredRecord& fields) override;
    bool update(const std::string& name, const StoredRecord& fields) override;
    bool removeField(const std::string& name, const std::string& field) override;
    std::optional<std::uint64_t> readPart(const std::string& name, const std::string& field,
                                          std::uint64_t offset, std::span<std::uint8_t> into) override;
};

class MemoryKeyring : public Keyring {
public:
    std::map<std::string, std::string> secrets;
    bool hasKeyring = true;

    bool isAvailable() override { return hasKeyring; }
    std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override { secrets.erase(key); }
};

class RecordingAudio : public Audio {
public:
    /// The track that plays, or "".
    std::string music;
    double musicVolume = 0;
    int musicRepetitions = 0;
    std::vector<std::string> startedTracks;
    std::vector<std::string> effects;
    double lastEffectVolume = 0;

    bool playMusic(const std::string& relativeUrl, int repetitions, double volume) override;
    void stopMusic() override { music.clear(); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    bool playEffect(const std::string& name, const Bytes& file, double volume) override;
};

class MemoryClipboard : public Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

class RecordingInputMethod : public InputMethod {
public:
    /// Set while text is being taken.
    std::optional<Rect> caret;

    void begin(const Rect& area) override { caret = area; }
    void end() override { caret.reset(); }
};

class RecordingCursor : public Cursor {
public:
    CursorShape shape = CursorShape::Arrow;
    bool visible = true;

    void setShape(CursorShape newShape) override { shape = newShape; }
    void setVisible(bool isVisible) override { visible = isVisible; }
};

class RecordingBrowser : public Browser {
public:
    std::vector<std::string> opened;
    /// False as on a device without a browser: nothing opens, and nothing is kept.
    bool canOpen = true;

protected:
    bool launch(const std::string& address) override;
};

class FixedNetworkInfo : public NetworkInfo {
public:
    std::vector<std::string> addresses{"02:00:00:4B:52:01"};

    std::vector<std::string> hardwareAddresses() const override { return addresses; }
};

/// A window that nobody sees, so that frames cost nothing unless a test asks for them.
class HeadlessWindow : public DeviceWindow {
public:
    using DeviceWindow::sink;

    bool isWatched = false;
    int presentedFrames = 0;
    bool keepsAwake = false;
    int landscapeLocks = 0;

    void resize(WindowSize size);

    WindowSize size() const override { return size_; }
    bool isVisible() const override { return isWatched; }
    /// What the last frame said had changed; empty for all of it.
    std::vector<WindowArea> lastChanged;

    /// Set, the window lends these pixels, as large as it is, for frames to be drawn into.
    std::vector<std::uint32_t> ownPixels;
    /// Whether the last frame was drawn into them.
    bool wasInPlace = false;

    void present(const FramePixels& frame) override {
        ++presentedFrames;
        lastChanged.assign(frame.changed.begin(), frame.changed.end());
        wasInPlace =
            !ownPixels.empty() && frame.data == reinterpret_cast<const std::uint8_t*>(ownPixels.data());
    }
    std::optional<WindowPixels> pixels() override {
        if (std::ssize(ownPixels) != std::int64_t{size_.width} * size_.height) {
            return std::nullopt;
        }
        return WindowPixels{.data = ownPixels.data(), .size = size_};
    }
    void waitForInput(int /*milliseconds*/) override {}
    bool isFullScreen() const override { return isFullScreen_; }
    void setIsFullScreen(bool isFullScreen) override { isFullScreen_ = isFullScreen; }
    void setKeepAwake(bool keepAwake) override { keepsAwake = keepAwake; }
    void lockLandscape() override { ++landscapeLocks; }

private:
    WindowSize size_{800, 480};
    bool isFullScreen_ = false;
};

} // namespace korivan::test
