/// A client whose item store knows a handful of templates.
#pragma once

#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/GameViewTest.hpp"

namespace korivan::test {

// Shares type ids, a small catalogue and short access to the store and the role with the tests of
// the items. The store is a single instance, so the catalogue is put in anew for each test.
class ItemsFixture : public GameViewTest {
public:
    static constexpr int kSword = 11006;
    static constexpr int kBelt = 11135;
    static constexpr int kRing = 10201;
    static constexpr int kMount = 16000;
    static constexpr int kGem = 21300;
    static constexpr int kRedPotion = 23000;
    static constexpr int kBluePotion = 23100;
    static constexpr int kFashion = 10910;
    static constexpr int kMendingStone = 21600;
    // Deliberately absent from the catalogue; giving it a template would defeat the tests of
    // missing items.
    static constexpr int kUnknown = 99;

    ItemsFixture() {
        GoodsCatalogue catalogue;
        const auto add = [&catalogue](int typeId, const char* name, int type, int subtype) {
            // The catalogue and this variable refer to the same template, so the lines below fill
            // in the stored one.
            const auto basic = catalogue[typeId] = make<GoodsBasic>();
            basic->goods_id = typeId;
            basic->goods_name = name;
            basic->type = type;
            basic->subtype = subtype;
        };
        // The last two numbers, type and subtype, decide how an item is treated: the mount shares
        // type 10 with the sword, and only its subtype sets it apart.
        add(kSword, "剑", 10, 10);
        add(kBelt, "带", 10, 18);
        add(kRing, "戒", 10, 20);
        add(kMount, "马", 10, 22);
        add(kGem, "石", 15, 13);
        add(kRedPotion, "红", 25, 10);
        add(kBluePotion, "蓝", 25, 11);
        add(kFashion, "衣", 10, 24);
        add(kMendingStone, "补", 15, 20);
        goods.setGoodsBasic(std::move(catalogue));
    }

    // Without further arguments this is a single, unbound item; the members not named here keep
    // their defaults.
    static SCMDGoodsList item(int id, int typeId, int cell, int count = 1, int bind = 0) {
        return {.a_id = id, .b_typeId = typeId, .c_sitGrid = cell, .d_number = count, .e_bindable = bind};
    }

    // Initialised before the constructor's body runs, which already uses it to hand over the
    // catalogue.
    GoodsListManage& goods = GoodsListManage::getInstance();
    PlayerBaseVo& role = ownRole();
};

} // namespace korivan::test
