/// The pet shop ("女神圣殿"): the pets of the shop's file as goods cards, the countdown to the next period
/// and the paid refresh.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomComboBox;
class CustomTextfield;
class PicLoadingContent;
struct LocalCacheEvent;
struct SCMDBuyPetsItem;

/// One pet of the shop.
struct PetShopVo {
    int id = 0;
    std::string name{};
    int price = 0;
    std::string tip{};
};

/// The goods card of one pet: its picture, name and price, the choice of summoning card, and the buy button.
class PetShopItem : public Sprite {
public:
    static constexpr Event<> CHANGE_COMBOX_TYPE{"pet_shop_item_card_changed"};
    static constexpr double kWidth = 118;
    static constexpr double kHeight = 164;

    PetShopItem();
    ~PetShopItem() override;

    void setPetShopVo(const PetShopVo& pet);
    const PetShopVo& petShopVo() const { return pet_; }
    void setComboxSelectIndex(int index);
    int comboBoxSelectIndex() const;
    void setBtnVisible(bool visible);
    void dispose() override;

private:
    void buy();

    PetShopVo pet_;
    Ref<PicLoadingContent> head_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> price_;
    Ref<CustomComboBox> cards_;
    Ref<CustomButton> buy_;
};

class PetShop : public PopContainer {
public:
    static constexpr Event<> REQUEST_UPDATE_TIME{"request_update_pets_time"};
    static constexpr Event<> NOW_UPDATE_TIME{"now_update_time"};
    static constexpr const char* kFile = "assets/config/unpack/petShop.xml";

    PetShop();
    ~PetShop() override;

    void setIsPop(bool shown) override;
    void setShopItemSelect(int index);
    void updateBuyTime(const std::vector<SCMDBuyPetsItem>& bought, int seconds);
    void recoverBtnVisible();
    const std::vector<PetShopVo>& petShopArr() const { return petShopArr_; }

private:
    void onFileLoaded(const LocalCacheEvent& file);
    void tick();
    void askToRefresh();

    std::vector<PetShopVo> petShopArr_;
    std::vector<Ref<PetShopItem>> items_;
    int cardIndex_ = 0;
    int countdown_ = 0;
    Ref<CustomTextfield> countdownText_;
};

} // namespace korivan
