/// The bet on one of a knock-out pairing's two fighters, in bound copper or bound gold.
#pragma once

#include "game/crossserver/championship.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <map>
#include <string>

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomComboBox;
class CustomTextfield;
class Bitmap;
class BitmapData;

class BetView : public PopContainer {
public:
    static constexpr int kCopper = 1;
    static constexpr int kGold = 2;

    BetView();
    ~BetView() override;

    void setPlayerData(const std::optional<BracketEntry>& data1, const std::optional<BracketEntry>& data2);
    int currency() const { return currency_; }

private:
    struct Side {
        Ref<Bitmap> head;
        Ref<CustomTextfield> name;
        Ref<CustomButton> bet;
        Ref<CustomTextfield> placed;
        Ref<CustomTextfield> amount;
    };

    Side makeSide(double x, const char* name, int index);
    void refresh();
    void refreshSide(Side& side, const std::optional<BracketEntry>& entry,
                     const std::optional<BracketEntry>& other);
    void onBetSuccess(const ChampionshipPairing& pairing);
    /// The portrait of a career and sex, fetched once for the pop-up; empty for an unknown pair.
    Ref<BitmapData> portraitOf(int career, int sex);
    void chooseCurrency(int currency);
    void placeBet(int index);

    std::array<Side, 2> sides_;
    std::array<std::optional<BracketEntry>, 2> entries_;
    Ref<CustomCheckBox> copper_;
    Ref<CustomCheckBox> gold_;
    Ref<CustomComboBox> amounts_;
    int currency_ = kCopper;
    std::map<std::string, Ref<BitmapData>, std::less<>> portraits_;
};

} // namespace korivan
