/// The map window: the current scene on one page, and on the other the world and any scene chosen on it.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class IconTree;
class SmallWorld;
class WorldOverview;
struct SCMD12023;
struct SCMD30091;
struct TreeEvent;

/// A tap on a list row walks to the entry, and one on its icon teleports there.
class MapView : public PopContainer {
public:
    MapView();
    ~MapView() override;

    void setIsPop(bool shown) override;

private:
    Ref<CustomButton> addTab(const std::string& picture, double y, bool isWorld);
    void buildCurrentPage();
    void buildWorldPage();
    void followScene();
    void showPage(bool isWorld);
    void showSceneName();
    void showPosition();

    void showOverview();
    void chooseScene(int sceneId);
    void onSceneDescribed(const SCMD12023& reply);
    void announceLists(int sceneId);

    void onCurrentRow(const TreeEvent& event);
    void onOtherRow(const TreeEvent& event);
    void teleportThroughExit(int sceneId);
    /// Asks first, unless the role is a VIP.
    void payForTeleport(const Callback<>& teleport);
    /// The map goes once the role has been taken where the player chose; a refusal leaves it open.
    void onTeleported(const SCMD30091& reply);

    Ref<CustomButton> currentTab_;
    Ref<CustomButton> worldTab_;

    Ref<Sprite> currentPage_;
    Ref<TextField> sceneName_;
    Ref<TextField> position_;
    Ref<IconTree> currentList_;

    Ref<Sprite> worldPage_;
    Ref<WorldOverview> overview_;
    Ref<Sprite> otherPanel_;
    Ref<SmallWorld> smallWorld_;
    Ref<TextField> otherName_;
    Ref<IconTree> otherList_;

    /// A teleport that the map asked for has had no answer yet.
    bool isTeleporting_ = false;
};

} // namespace korivan
