/// The charm shop: four titles bought with the charm that roses bring.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

/// One title for sale; its button buys it.
class LoveShopItem : public Sprite {
public:
    /// `stars` is how much the title adds to the wearer's charm standing, shown as stars.
    LoveShopItem(int cardId, std::string title, int charm, int stars);

    int cardId() const { return cardId_; }

private:
    int cardId_;
};

class CustomTextfield;
struct PointsUpdate;

class LoveShopView : public PopContainer {
public:
    LoveShopView();

    /// The own charm as last reported by the server.
    std::string charmText() const;

private:
    void onPoints(const PointsUpdate& points);

    Ref<CustomTextfield> charm_;
};

} // namespace korivan
