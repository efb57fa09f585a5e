/// A client in the world with a few items in its backpack.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/windows/Alert.hpp"

#include <gmock/gmock.h>

namespace korivan::test {

// Tests that derive from this drive the client through its event bus and a scripted server. The
// bag is filled but not opened, so a test can also cover what happens while the window is closed.
class BagFixture : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        stock({potion, sword, gem, pouch, ring, horse});
    }

    // Replaces the contents, with cells as the size of the bag. The requests recorded so far are
    // then forgotten, so a later expect() meets only what the test causes.
    void stock(const std::vector<SampleItem>& items, int cells = 48) {
        stockBag(server, items, cells);
        server.clear();
    }
    void openBag() {
        // Show keeps an open window open, while Toggle would close it.
        bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        server.clear();
    }
    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static GoodsListManage& store() { return GoodsListManage::getInstance(); }
    // Refers to the controller's window, so the window has to exist by the time of the call.
    static BagView& bag() { return *BagController::getInstance().myBagView(); }
    static PlayerBaseVo& self() { return ownRole(); }
    static PlayerInfoVo& money() { return *RoleManager::getInstance().roleInfo; }

    // The drag tests rely on the order in SetUp(), which puts the potion in cell 1 and the sword
    // in cell 2.
    const SampleItem potion{.id = 501, .typeId = SampleGoods::kRedPotion, .count = 5};
    const SampleItem sword{.id = 502, .typeId = SampleGoods::kIronSword, .strengthen = 3};
    const SampleItem gem{.id = 503, .typeId = SampleGoods::kGem, .count = 12};
    const SampleItem pouch{.id = 504, .typeId = SampleGoods::kRedPouch, .count = 8};
    const SampleItem ring{.id = 505, .typeId = SampleGoods::kRing};
    const SampleItem horse{.id = 506, .typeId = SampleGoods::kHorse};
};

} // namespace korivan::test
