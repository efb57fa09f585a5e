// Suit sublimation: two purple armour pieces of one career and level stage and a gold armour piece of that
// stage become the purple piece of the gold piece's place, of the first piece's suit where there is one. The
// three are consumed, copper is paid by the stage, and the piece is bound when any of the three was.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/AppFiles.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <array>
#include <variant>

namespace korivan::standin {
namespace {

// The values run from 0 to 7 by position and go to the client as a_resultCode, so a new code
// belongs at the end and the order must stay.
enum SublimeCode {
    kFailed,
    kSublimed,
    kNoItem,
    kNotOwn,
    kBadPlace,
    kWrongType,
    kWrongItem,
    kTooLittleCopper
};

// Pairs of stage and price, where the stage is the level divided by ten: pieces of level 45 are of
// stage 4 and cost 70000.
constexpr std::pair<int, int> kStageCopper[] = {{3, 50000},  {4, 70000},  {5, 90000}, {6, 110000},
                                                {7, 130000}, {8, 150000}, {9, 170000}};

int copperOf(int stage) {
    for (const auto& [each, copper] : kStageCopper) {
        if (each == stage) {
            return copper;
        }
    }
    return 0;
}

// A range test, both ends included, so it rests on the numeric order of the subtypes between
// kBracers and kClothes.
bool isArmour(const GoodsBasic& basic) {
    return basic.type == GoodTypes::EQUIPMENT && basic.subtype >= GoodTypes::kBracers &&
           basic.subtype <= GoodTypes::kClothes;
}

// The pieces point at the role's own stacks and own nothing, so they hold only until those stacks
// are lowered. The gold piece is the third.
struct Sublimation {
    std::array<ItemStack*, 3> pieces{};
    Ref<GoodsBasic> result;
    int stage = 0;
};

/// The pieces and the template they give, or the code of the refusal.
std::variant<Sublimation, int> judge(Request& request, const CCMD15061& order) {
    Sublimation found;
    std::array<Ref<GoodsBasic>, 3> templates;
    const std::array<int, 3> ids{order.a_suitGoodId1, order.b_suitGoodId2, order.c_goldGoodId};
    for (std::size_t index = 0; index < ids.size(); ++index) {
        ItemStack* const piece = request.role.state<Inventory>().find(ids[index]);
        if (piece == nullptr) {
            return kNoItem;
        }
        if (piece->bag != BagId::kBackpack) {
            return kBadPlace;
        }
        // One stack named twice would otherwise pass as both purple pieces.
        for (std::size_t before = 0; before < index; ++before) {
            if (found.pieces[before] == piece) {
                return kWrongItem;
            }
        }
        templates[index] = request.server.files.goods(piece->typeId);
        const int colour = index < 2 ? GoodTypes::COLOR_PURPLE : GoodTypes::COLOR_GOLD;
        if (templates[index] == nullptr || !isArmour(*templates[index]) ||
            templates[index]->color != colour) {
            return kWrongType;
        }
        found.pieces[index] = piece;
    }
    found.stage = templates[0]->level / 10;
    // The gold piece must match the first piece's career too, not just its stage. Whole division
    // puts levels 40 to 49 in one stage.
    for (const Ref<GoodsBasic>& basic : templates) {
        if (basic->career != templates[0]->career || basic->level / 10 != found.stage) {
            return kWrongItem;
        }
    }
    for (const auto& [id, basic] : request.server.files.catalogue()) {
        if (basic->type != GoodTypes::EQUIPMENT || basic->color != GoodTypes::COLOR_PURPLE ||
            basic->subtype != templates[2]->subtype || basic->career != templates[0]->career ||
            basic->level / 10 != found.stage) {
            continue;
        }
        const bool sameSuit = basic->suit_id == templates[0]->suit_id;
        const bool foundSameSuit = found.result && found.result->suit_id == templates[0]->suit_id;
        // A template of the first piece's suit beats one of another suit, and among equals the
        // lowest goods_id wins, so the order of the catalogue does not matter. With a first piece
        // of suit 7, meeting 300 (suit 5), 310 (suit 7) and 305 (suit 7) picks each in turn and
        // ends with 305.
        if (!found.result || (sameSuit && !foundSameSuit) ||
            (sameSuit == foundSameSuit && basic->goods_id < found.result->goods_id)) {
            found.result = basic;
        }
    }
    if (found.result == nullptr) {
        return kWrongItem;
    }
    return found;
}

/// An empty detail when the three give nothing.
void preview(Request& request, const CCMD15061& order) {
    // Judged by the same rules as the real order, but the price is not looked at, so a piece shown
    // here can still be refused for copper.
    const auto judged = judge(request, order);
    if (const auto* const found = std::get_if<Sublimation>(&judged)) {
        request.reply(detailOf(*found->result, ItemStack{.id = 0, .typeId = found->result->goods_id}));
        return;
    }
    request.reply(SCMD15000{});
}

void sublime(Request& request, const CCMD15061& order) {
    const auto answer = [&](int code) { request.reply(SCMD15061{.a_resultCode = static_cast<Int8>(code)}); };
    const auto judged = judge(request, order);
    if (const int* const refused = std::get_if<int>(&judged)) {
        answer(*refused);
        return;
    }
    const Sublimation& found = std::get<Sublimation>(judged);
    // Paid before any piece is touched, so a refusal here leaves all three in the backpack.
    if (!spendCopper(request.role, copperOf(found.stage))) {
        answer(kTooLittleCopper);
        return;
    }
    int bind = BindState::kUnbound;
    for (ItemStack* const piece : found.pieces) {
        // Read before the stack is lowered by its whole count, after which the piece should no
        // longer be used.
        if (piece->bind == BindState::kBound) {
            bind = BindState::kBound;
        }
        request.role.state<Inventory>().lower(*piece, piece->count);
    }
    giveItems(request.role, found.result->goods_id, 1, bind);
    answer(kSublimed);
}

const Feature kSublimation("sublimation", [](Handlers& handlers) {
    // Both requests carry the same record, so the preview is registered under its own command
    // number.
    handlers.on<CCMD15061>(preview, 15060);
    handlers.on<CCMD15061>(sublime);
});

} // namespace
} // namespace korivan::standin
