/*
 * Decides what using an item means: put it on, open a feature or dialog, ask first, or send the
 * plain request 15050. `use` tries the routers in turn, and the first that claims the item ends
 * the search. Requests 15050 are noted in `pending_`, and `back15050Handler` takes the note back
 * to learn how many were used. A success then starts the cooldown and corrects the store or
 * reloads the backpack. Wearing and riding use other requests, whose replies are not handled here.
 */
#include "game/bag/ItemUse.hpp"

#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/bag/itemRules.hpp"
#include "game/bag/records.hpp"
#include "game/bag/resultTexts.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/bag/view/GiveFireworkDialog.hpp"
#include "game/chat/events.hpp"
#include "game/dating/roses.hpp"
#include "game/festivals/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsCDVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/records.hpp"
#include "game/pets/PetController.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/practice/offerTransfer.hpp"
#include "game/practice/records.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/treasures/SubWeaponController.hpp"
#include "game/treasures/events.hpp"
#include "game/workshop/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

/// The templates from `first` to `last`.
struct Templates {
    int first;
    // Lets a single template be written with one number: `{28013}` covers 28013 alone.
    int last = first;

    constexpr bool contains(int typeId) const { return typeId >= first && typeId <= last; }
};

constexpr Templates kPetCards{24300, 24303};
constexpr Templates kFireworks{28014, 28017};
constexpr Templates kRoses{28018, 28020};
constexpr Templates kVipCards{28600, 28604};
constexpr Templates kLassos{24700, 24703};
constexpr Templates kPetSkillScrolls{24200, 24208};
constexpr Templates kLookTokens{31203, 31204};
constexpr Templates kMountGoods{24850, 24865};
// These ask before use. 31203 is also one of the `kLookTokens`, so it gets a question before and a
// toast after.
constexpr int kLookChangers[] = {31215, 31214, 31205, 31203};
constexpr int kRoleRenameCard = 28040;
constexpr int kGuildRenameCard = 28304;
constexpr int kMountDisguise = 31217;
constexpr int kPetDisguise = 31218;
constexpr int kBodyDisguise = 28043;
constexpr int kDivorceItem = 28046;
constexpr int kPetSkillExperience = 24107;
constexpr int kFirstTreasure = 32000;

constexpr int kPetCardSubtype = 13;
constexpr int kTreasureBookSubtype = 12;
constexpr int kUsableStoneSubtype = 16;

constexpr int kLevelOfMountWindow = 13;
// The character window starts to open by itself at level 30.
constexpr int kLastLevelWithoutFigure = 29;
constexpr int kQuestWithoutFigure = 20223;
constexpr int kGoddessGarden = 705;

// The codes of reply 15050 that need more than their text.
constexpr int kNoSuchItem = 2;
constexpr int kOnlyInMainCity = 22;
constexpr int kNotAtTreasure = 77;

/// Items that only open another feature.
struct FeatureRoute {
    Templates templates;
    // A plain function pointer, so the lambdas in the table cannot capture. What they need comes
    // in as arguments.
    void (*open)(GameDispatcher& bus, const PackChange& item);
};

void spinLuckyWheel(GameDispatcher& bus, const PackChange& item) {
    bus.dispatchEvent(EventName::USE_LUCKWHELL, {.goodId = item.id, .goodTypeId = item.typeID});
}

void readPetSkillManual(GameDispatcher& bus, const PackChange& item) {
    // Sends the id of the stack that the store finds for this template, which may differ from the
    // item used. The item's own id serves when there is none.
    const Ref<GoodsInfo> stack = GoodsListManage::getInstance().getGoodsByType(item.typeID);
    bus.dispatchEvent(EventName::PET_USE_STONE_SKILL, stack ? stack->id : item.id);
}

constexpr FeatureRoute kFeatureRoutes[] = {
    {{20400, 20401},
     [](auto& bus, const auto&) { bus.dispatchEvent(EventName::SHOW_UI_BLESSVIEW, std::nullopt); }},
    {{28013}, [](auto& bus, const auto&) { bus.dispatchEvent(ChatEvent::SHOW_UI_HORN); }},
    {{31229}, spinLuckyWheel},
    {{28750}, spinLuckyWheel},
    {{28055}, [](auto& bus, const auto&) { bus.dispatchEvent(EventName::USE_ROLLBOOKCARD); }},
    {{28056}, [](auto& bus, const auto& item) { bus.dispatchEvent(EventName::USE_CHANGECARD, item.id); }},
    {{ItemTemplate::kScaleFeather},
     [](auto& bus, const auto&) { bus.dispatchEvent(EventName::SHOW_UI_GOODSSMELT); }},
    {{ItemTemplate::kPetSkillManual}, readPetSkillManual},
};

/// The page of the workshop that a stone or a charm belongs to.
struct WorkshopRoute {
    int type;
    int subtype;
    Event<std::optional<int>> window;
    int page;
};
constexpr WorkshopRoute kWorkshopRoutes[] = {
    {GoodTypes::STONE, 10, EventName::SHOW_UI_BUILD, 2},
    {GoodTypes::STONE, 11, EventName::SHOW_UI_BUILD, 5},
    {GoodTypes::STONE, 12, EventName::SHOW_UI_BUILD, 2},
    {GoodTypes::STONE, 13, EventName::SHOW_UI_STONEBUILD, 0},
    {GoodTypes::STONE, 14, EventName::SHOW_UI_STONEBUILD, 1},
    {GoodTypes::STONE, 15, EventName::SHOW_UI_STONEBUILD, 0},
    {GoodTypes::STONE, 17, EventName::SHOW_UI_STONEBUILD, 0},
    {GoodTypes::STONE, 18, EventName::SHOW_UI_BUILD, 7},
    {GoodTypes::STONE, 20, EventName::SHOW_UI_BUILD, 4},
    {GoodTypes::STONE, 22, EventName::SHOW_UI_BUILD, 8},
    {GoodTypes::STONE, 23, EventName::SHOW_UI_BUILD, 8},
    {GoodTypes::STONE, 25, EventName::SHOW_UI_GOODSBUILD, 6},
    {GoodTypes::LUCKYCHARM, 10, EventName::SHOW_UI_BUILD, 2},
    {GoodTypes::LUCKYCHARM, 11, EventName::SHOW_UI_STONEBUILD, 2},
    {GoodTypes::LUCKYCHARM, 12, EventName::SHOW_UI_STONEBUILD, 3},
    {GoodTypes::LUCKYCHARM, 13, EventName::SHOW_UI_STONEBUILD, 0},
    {GoodTypes::LUCKYCHARM, 14, EventName::SHOW_UI_BUILD, 2},
    {GoodTypes::LUCKYCHARM, 15, EventName::SHOW_UI_GOODSBUILD, 1},
    {GoodTypes::LUCKYCHARM, 17, EventName::SHOW_UI_BLESSVIEW, 1},
};

/// By template.
constexpr CodeText kTicketQuestions[] = {
    {28028, "确定要进入初级秘境副本？"},
    {28029, "确定要进入中级秘境副本？"},
    {28030, "确定要进入高级秘境副本？"},
    {28031, "确定进入秘境副本？"},
};

/// A card gives the level of its place among `kVipCards`, counted from 1.
constexpr CodeText kVipNames[] = {{1, "VIP月卡"}, {2, "VIP季卡"},  {3, "VIP半年卡"},
                                  {4, "VIP周卡"}, {5, "VIP1天卡"}, {6, "VIP体验卡"}};

/// 0 for no VIP and for the trial.
int vipRank(int level) {
    // Levels from the least to the most valuable: day, week, month, quarter, half year. Level 4,
    // the week, thus has rank 2 and level 1, the month, rank 3, so the level numbers themselves
    // cannot be compared.
    constexpr int kLevelsByWorth[] = {5, 4, 1, 2, 3};
    const int* found = std::ranges::find(kLevelsByWorth, level);
    return found == std::end(kLevelsByWorth) ? 0 : static_cast<int>(found - kLevelsByWorth) + 1;
}

bool isFashion(int subtype) {
    return subtype == GoodTypes::EQUIP_SUB_24 || subtype == GoodTypes::kWeaponFashion ||
           subtype == GoodTypes::kPendantFashion;
}

bool wearingShowsFigure() {
    const Ref<TaskVO>& quest = TaskDataModel::getInstance().currentNoviceTaskVo;
    // During this one quest the character window stays shut, whatever the role's level.
    const bool isGuided = quest && quest->id == kQuestWithoutFigure && quest->bigType == 0;
    return !isGuided && ownRole().lev() > kLastLevelWithoutFigure;
}

} // namespace

void ItemUse::init() {
    socket.addCmdListener(15050, this, &ItemUse::back15050Handler);
    socket.addCmdListener(31002, this, &ItemUse::onReturnStone);
    // A new connection brings no replies to the old one's requests. Entries left behind would be
    // matched with replies to later uses.
    socket.addEventListener(CustomSocket::CONNECT, this, [this] { pending_.clear(); });
}

// Routing

void ItemUse::use(const PackChange& item) {
    // Checked ahead of the routing, so an item that is cooling down opens no window and no prompt
    // either.
    if (GoodsCDList::getInstance().getCDGoods(GoodsCDList::kItem, item.typeID)) {
        toast("还在冷却中！");
        return;
    }
    // The order matters, as evaluation stops at the first router that returns true. Equipment is
    // claimed by its kind before its template is looked at, and only an item that no router claims
    // goes to the server as a plain use.
    const bool isRouted = routeByKind(item) || routeToFeature(item) || routeToDialog(item) ||
                          routeToPrompt(item) || routeToWorkshop(item);
    if (!isRouted) {
        sendMessage15050(item.id, item.num);
    }
}

bool ItemUse::routeByKind(const PackChange& item) {
    // A mount is equipment too, so it has to be tested before the general case, which would put it
    // on like armour.
    if (item.goodsType == GoodTypes::EQUIPMENT && item.goodSubType == GoodTypes::HORSE) {
        rideMount(item);
    } else if (item.goodsType == GoodTypes::EQUIPMENT) {
        wearEquipment(item);
    } else if (item.goodsType == GoodTypes::PET_GOODS && item.goodSubType == kPetCardSubtype) {
        // Cards in the range pass their place counted from 1, so 24302 gives 3. Other cards of
        // this subtype pass 0.
        dispatcher.dispatchEvent(EventName::PET_OPEN_SHOP,
                                 kPetCards.contains(item.typeID) ? item.typeID - kPetCards.first + 1 : 0);
    } else if (item.goodsType == GoodTypes::SUBWEAPON && item.goodSubType == kTreasureBookSubtype) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_SUBWEAPON_LEARNSKILL,
                                 {.id = item.id, .typeId = item.typeID});
    } else if (item.typeID == ItemTemplate::kReturnStone) {
        // The return stone has its own request and reply, so it leaves no entry in `pending_`.
        socket.sendMessage(31002, CCMD31002{item.id});
    } else {
        return false;
    }
    return true;
}

bool ItemUse::routeToFeature(const PackChange& item) {
    for (const FeatureRoute& route : kFeatureRoutes) {
        if (route.templates.contains(item.typeID)) {
            route.open(dispatcher, item);
            return true;
        }
    }
    return false;
}

bool ItemUse::routeToDialog(const PackChange& item) {
    if (kFireworks.contains(item.typeID)) {
        const Ref<GiveFireworkDialog>& dialog = BagController::getInstance().giveFireworkDia();
        dialog->setIsPop(true);
        dialog->setData(item.id);
    } else if (kRoses.contains(item.typeID)) {
        showRoseGiving(item.id);
    } else if (item.typeID == kRoleRenameCard) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_CHANGENAME, RenameRequest::kRole);
    } else if (item.typeID == kGuildRenameCard && ownRole().bangID == 0) {
        // The card still counts as handled. Returning false would let it go on to the server.
        toast("沒有帮派，不能使用");
    } else if (item.typeID == kGuildRenameCard) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_CHANGENAME, RenameRequest::kGuild);
    } else {
        return false;
    }
    return true;
}

bool ItemUse::routeToPrompt(const PackChange& item) {
    const int typeId = item.typeID;
    // An empty text means that the template is not one of the tickets.
    if (const std::string question = textOfCode(kTicketQuestions, typeId); !question.empty()) {
        showComform(item.id, question);
    } else if (kVipCards.contains(typeId)) {
        useVipCard(item);
    } else if (kLassos.contains(typeId)) {
        useLasso();
    } else if (std::ranges::count(kLookChangers, typeId) > 0) {
        showComform(item.id, "是否确定使用此物品更换时装？", item.num);
    } else if (typeId == kMountDisguise) {
        useDisguise(item, ButtomController::festivalMountDisguise());
    } else if (typeId == kPetDisguise) {
        useDisguise(item, ButtomController::festivalGoddessDisguise());
    } else if (typeId == kBodyDisguise) {
        useDisguise(item, ButtomController::bodyDisguise());
    } else if (typeId == kDivorceItem) {
        useDivorceItem(item.id);
    } else {
        return false;
    }
    return true;
}

bool ItemUse::routeToWorkshop(const PackChange& item) {
    // The pairs of type and subtype in the table are distinct, so at most one window opens
    // although the loop runs on. Stones of subtype 16 have no row and make the result false, which
    // sends them to the server.
    for (const WorkshopRoute& route : kWorkshopRoutes) {
        if (route.type == item.goodsType && route.subtype == item.goodSubType) {
            dispatcher.dispatchEvent(route.window, route.page);
        }
    }
    // A stone or a charm without a page does nothing.
    return item.goodsType == GoodTypes::LUCKYCHARM ||
           (item.goodsType == GoodTypes::STONE && item.goodSubType != kUsableStoneSubtype);
}

void ItemUse::wearEquipment(const PackChange& item) {
    // Opened before the request is sent, and even if the player then declines the question below.
    if (wearingShowsFigure() && !BagNeighbours::shown(BagNeighbours::getInstance().figure)) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    }
    // Holds a copy of the item, because the answer to the alert comes after this call has
    // returned.
    const Callback<> wear(this, [this, item] { sendMessage15030(item.id, item.typeID); });
    const Ref<GoodsDynamic> detail = store.getDynamic(item.id);
    // Asks only if all of this holds: a fashion, its detail known, still unbound, and an
    // activation left. Otherwise the item is put on at once.
    if (isFashion(item.goodSubType) && detail && detail->e_isBind == BindState::kUnbound &&
        detail->zi6_leftActivate > 0) {
        Alert::show("本时装只有1次展示激活机会哦，您确定要装备激活吗？", "", Alert::kYesNo, wear);
    } else {
        wear();
    }
}

void ItemUse::rideMount(const PackChange& item) {
    const Callback<> ride(this, [this, item] { sendMessage15030(item.id, item.typeID); });
    const Ref<GoodsDynamic> detail = store.getDynamic(item.id);
    // Only an unbound mount needs the question. One that is bound, or has no detail in the store,
    // is ridden at once.
    if (detail && detail->e_isBind == BindState::kUnbound) {
        Alert::show("使用后坐骑物品会消失并添加到坐骑列表中，是否继续？", "", Alert::kYesNo, ride);
    } else {
        ride();
    }
}

void ItemUse::useVipCard(const PackChange& item) {
    const int held = RoleManager::getInstance().roleInfo->vipVo().vipLevel;
    // Card 28603 offers level 4. A holder of level 1 is refused, since rank 2 is below rank 3. An
    // equal rank passes and leads to the question about replacing.
    const int offered = item.typeID - kVipCards.first + 1;
    if (vipRank(offered) < vipRank(held)) {
        toast("您已经是更高级的VIP，不用更换！");
    } else if (held > 0) {
        // Also reached by a holder of the trial, level 6: its rank of 0 refuses no card, but the
        // level above 0 still calls for this question.
        showComform(item.id,
                    fmt::format("您当前已经是{}用户，您确定要更换VIP?", textOfCode(kVipNames, held)));
    } else {
        showComform(item.id, fmt::format("确定使用{}?", textOfCode(kVipNames, offered)));
    }
}

void ItemUse::useLasso() {
    // Neither branch sends a use request: inside the garden there is a hint, elsewhere the offer
    // of a transfer.
    if (SceneManager::getInstance().currentId == kGoddessGarden) {
        toast("您已在女神圣园，快抓捕女神吧！");
        return;
    }
    offerTransfer(
        "只有在<font color='#00FF00'>女神圣园</font>才能使用捕兽索抓捕女神！\n从九宵处可传送进入<a href = 'event:4'><font color='#FFFF00'><u>女神圣园</u></font></a> 。传送要花费5元宝",
        CCMD33005::kToGoddessGarden);
}

void ItemUse::useDisguise(const PackChange& item, const ActiveDisguise& active) {
    // Only a disguise that is already active would be lost, so without one the item is used
    // unasked.
    if (active.isHave) {
        showComform(item.id,
                    fmt::format("原【{}】的幻化效果将永久消失，您确定要继续使用吗？", active.goodName),
                    item.num, "提示");
    } else {
        sendMessage15050(item.id, item.num);
    }
}

void ItemUse::useDivorceItem(int id) {
    if (ownRole().peiou().empty()) {
        toast("您是未婚人士，无法使用该道具");
    } else {
        // The alert's text is markup. Escaping keeps characters in the name from being read as
        // tags.
        showComform(id, fmt::format("您确定要和{}离婚吗？离婚后7天内双方都无法再提亲或接受提亲。",
                                    text::escapeMarkup(ownRole().peiou())));
    }
}

// Requests

void ItemUse::showComform(int id, const std::string& text, int num, std::string_view title) {
    // The id and the count are captured by value, as the answer comes later. The item may be gone
    // by then, which `sendMessage15050` checks when it runs.
    Alert::show(text, title, Alert::kYesNo, {this, [this, id, num] { sendMessage15050(id, num); }});
}

void ItemUse::offerTransfer(std::string_view text, int kind) {
    // The qualified name is needed: inside the class, `offerTransfer` alone would find this
    // member, whose second parameter is an int.
    korivan::offerTransfer(text, {this, [this, kind] { socket.sendMessage(33005, CCMD33005{kind}); }});
}

void ItemUse::sendMessage15050(int id, int num) {
    const Ref<GoodsInfo> item = store.getGoods(id);
    if (!item) {
        toast("物品不能使用。");
    } else if (item->typeId == ItemTemplate::kPetTalentBook) {
        // The talent book opens its window instead. No request goes out, so no entry may be left
        // in `pending_`.
        dispatcher.dispatchEvent(EventName::PET_OPEN_SKILL_EXPEGG);
    } else {
        // One entry for each request, in the order of sending, which `takePending` relies on. The
        // count is kept because the reply's handling takes it from here.
        pending_.push_back({id, num});
        socket.sendMessage(15050, CCMD15050{id, num});
    }
}

void ItemUse::sendMessage15030(int id, int typeId) {
    const Ref<GoodsBasic> basic = store.getBasicGood(typeId);
    // An unknown template is worn as ordinary equipment. Mounts go out as 16002, and from level 13
    // on their window is opened without waiting for the reply.
    if (!basic || !basic->isMount()) {
        socket.sendMessage(15030, CCMD15030{.a_id = id});
        return;
    }
    socket.sendMessage(16002, CCMD16002{id});
    if (ownRole().lev() >= kLevelOfMountWindow) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_HORSE, {.gotoOpen = true});
    }
}

// Replies

void ItemUse::back15050Handler(const SCMD15050* reply) {
    // Taken before anything can return, so that failures and unreadable replies use up their entry
    // too. A null reply counts as id 0.
    const std::optional<int> count = takePending(reply != nullptr ? reply->b_id : 0);
    if (reply == nullptr) {
        toast("格式错误");
        return;
    }
    const int result = reply->a_result;
    if (const Ref<GoodsInfo> item = store.getGoods(reply->b_id);
        item && item->typeId == ItemTemplate::kTreasureMap) {
        if (result == kNotAtTreasure) {
            toast("当前坐标不是藏宝地点！");
        } else {
            // Done for every result but the wrong place, before the result itself is dealt with
            // below.
            ShortListManage::getInstance().updataList();
        }
    }

    if (result == kDone) {
        onUsed(*reply, count);
    } else if (result == kOnlyInMainCity) {
        offerTransfer(
            "只有在开天城才能使用，您可以前往开天城的<a href = 'event:2'><font color='#FFFF00'><u>任何地点</u></font></a> 使用。<font color='#00FF00'>传送花费5元宝</font>。",
            CCMD33005::kToMainCity);
    } else {
        report(BagResultText::use(result));
        // The server does not know an item that the store still lists, so the whole list is
        // fetched again.
        if (result == kNoSuchItem) {
            reloadBackpack();
        }
    }
}

std::optional<int> ItemUse::takePending(int id) {
    // Replies keep the order of their requests. One that names no item answers the oldest.
    const auto answered = id == 0 ? pending_.begin() : std::ranges::find(pending_, id, &PendingUse::id);
    // No request matches the reply. The queue stays as it is, and the caller has to manage without
    // a count.
    if (answered == pending_.end()) {
        return std::nullopt;
    }
    const int count = answered->num;
    // Older entries go as well, since their replies can no longer come. With 7, 9 and 7 waiting, a
    // reply for 9 leaves only the last 7, while a reply with id 0 would take just the first.
    pending_.erase(pending_.begin(), answered + 1);
    return count;
}

void ItemUse::onUsed(const SCMD15050& reply, std::optional<int> count) {
    // Comes before the template test, so the features hear of the use even if the store has no
    // template for it.
    tellFeatures(reply.c_typeID);
    if (!store.getBasicGood(reply.c_typeID)) {
        return;
    }
    BagController::getInstance().myBagView()->autoCloseWindowByGoodsId(reply.b_id);

    const Ref<GoodsInfo> item = store.getGoods(reply.b_id);
    auto& coolDowns = GoodsCDList::getInstance();
    // Starts the cooldown only if the item is still in the store and its template is one that
    // cools down.
    if (item && coolDowns.checkIsCDGood(reply.c_typeID)) {
        coolDowns.setGoodsCD(item->typeId);
    }
    // Medicine is counted down here without asking for the list: 20 less 5 leaves 15, and 3 less 5
    // stops at 0. Without a known count, or for other kinds, the backpack is reloaded.
    if (item && count && item->type == GoodTypes::MEDICINE) {
        store.updateGoods(item->id, item->typeId, item->sitGrid, std::max(0, item->number - *count));
    } else {
        reloadBackpack();
    }
    redraw();
}

void ItemUse::tellFeatures(int typeId) {
    if (kPetSkillScrolls.contains(typeId)) {
        PetController::getInstance().refurbishAbruptionSkills();
        toast("获得技巧成功");
    } else if (kLookTokens.contains(typeId)) {
        toast("使用成功");
    } else if (typeId == ItemTemplate::kPetTalentBook) {
        // Asks for the pets only while none are loaded.
        if (PetModel::getInstance().petList().empty()) {
            dispatcher.dispatchEvent(EventName::PET_LOAD_LIST);
        }
    } else if (typeId == kPetSkillExperience) {
        PetController::getInstance().CCMD41037Request();
    } else if (typeId == kFirstTreasure) {
        SubWeaponController::getInstance().openTreasurePage();
    } else if (kMountGoods.contains(typeId)) {
        dispatcher.dispatchEvent(EventName::HORSE_UPDATE_BAG_DATA);
    }
}

void ItemUse::onReturnStone(const SCMD31002& reply) {
    if (reply.a_retultId == kDone) {
        // The cooldown starts with the server's consent, not with the click, and `use` then finds
        // it by the template.
        GoodsCDList::getInstance().setGoodsCD(ItemTemplate::kReturnStone);
    } else {
        toast(BagResultText::returnStone(reply.a_retultId));
    }
}

} // namespace korivan
