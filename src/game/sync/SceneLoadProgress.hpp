/// The loading screen of a scene change, with the share of the scene's files that has arrived.
#pragma once

#include "game/sync/SyncPart.hpp"

#include <string>

namespace korivan {

class BitmapData;
class SceneLoading;
struct LoadProgress;
struct ResourceSize;

class SceneLoadProgress : public SyncPart {
public:
    /// Covers the world with its last picture and asks how large the new scene's files are.
    void begin(const std::string& sceneName, int resourceId);
    /// For a scene whose files are in already: the world stays in sight.
    void showComplete(const std::string& sceneName);
    void onMapProgress(const LoadProgress& progress);
    void hide();

protected:
    void init() override;

private:
    void onSize(const ResourceSize& file);
    void onBackgroundProgress(int bytes);
    void onScreenSizeChange();
    void showShare(double bytes);
    void show(const std::string& sceneName, int percent, const Ref<BitmapData>& picture);

    Ref<SceneLoading> loading_;
    std::string curName_;
    std::string preMapxxURL_;
    std::string preSmallURL_;
    double totalLoadbyte_ = 0;
    double loadedByte_ = 0;
};

} // namespace korivan
