/// The demon-sealing window: the tiers the level allows, the gold and warehouse places, eighteen previews,
/// the three draws, the own winnings and the server's records of wins.
#pragma once

#include "platform/OneShot.hpp"
#include "ui/windows/PopContainer.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTabBar;
class CustomTextfield;
class SealItemNotify;
class SealPreviewItems;
struct SCMDSealItemData;
struct SCMDSealRecordInfo;
struct TextEvent;

class SealView : public PopContainer {
public:
    /// The draw animation has ended.
    static constexpr Event<> END{"end"};
    static constexpr int kMostOwnLines = 100;
    static constexpr int kMostServerLines = 50;

    SealView();

    void setIsPop(bool shown) override;

    void updateSealData(int gold);
    void updateWarehouseInfo(int used);
    void clearNotifyRecords();
    void updateRecords(const std::vector<SCMDSealRecordInfo>& records);
    /// Finished record lines; dropped until the window has been opened once.
    void insertRecords(const std::vector<std::string>& lines);
    void playSealMovie(const std::vector<SCMDSealItemData>& records, int type);
    void unlockButton();
    /// Shows all four tiers in narrower tabs, leaving the selection and the previews as they are.
    void changeTabBar();

    /// The line of a win that the server listed.
    static std::string recordLine(const SCMDSealRecordInfo& record);
    /// The line of a stack that the player won.
    static std::string ownLine(const SCMDSealItemData& stack);

private:
    void build();
    void discard();
    void setTabsByLevel();
    void showTier(int index);
    void draw(int total);
    void addServerLine(const std::string& html);
    void onLink(const TextEvent& link);

    std::string goldText_;
    std::string warehouseText_ = "0/750";
    Ref<SealItemNotify> selfNotify_;
    Ref<SealItemNotify> globalNotify_;
    /// Only while the window is open.
    Ref<Sprite> content_;
    Ref<CustomTabBar> tabs_;
    Ref<CustomTextfield> goldLabel_;
    Ref<CustomTextfield> warehouseLabel_;
    Ref<CustomTextfield> tipLine_;
    std::vector<Ref<CustomTextfield>> costLabels_;
    std::vector<Ref<CustomButton>> drawButtons_;
    Ref<SealPreviewItems> firstGrid_;
    Ref<SealPreviewItems> secondGrid_;
    OneShot movie_;
    bool moviePlaying_ = false;
};

} // namespace korivan
