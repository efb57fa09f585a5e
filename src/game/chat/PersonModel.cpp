/*
 * Keeps two maps by partner id, one of conversations and one of windows, and builds ready-made
 * texts from constant tables. The maps are filled separately: the user is added first, then a
 * window is made from that record and cached. An unknown id gives null from either map. Nothing
 * here removes an entry, so a partner's history and window last as long as the model does. The
 * text builders are static and leave the maps alone.
 */
#include "game/chat/PersonModel.hpp"

#include "core/CodeText.hpp"
#include "game/chat/view/PersonChatView.hpp"
#include "game/role/ownRole.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

struct Action {
    std::string_view code;
    /// What the sender reads, round the partner's name.
    std::string_view beforePartner;
    std::string_view afterPartner;
    /// What the partner reads, after the sender's name.
    std::string_view afterSender;
};

// Has a row for each code of FaceLib::FACE_THREE, a200 to a215. A code added there needs a row
// here too, or building its text throws.
constexpr Action kActions[] = {
    {"a200", "您轻佻地勾起", "的下巴：妞儿，给爷笑一个。", "轻佻地勾起您的下巴：妞儿，给爷笑一个。"},
    {"a201", "您冲", "say hello：好久不见，腰粗了啊。", "冲您say hello：好久不见，腰粗了啊。"},
    {"a202", "您殷勤地给", "揉揉肩捶捶腿。", "殷勤地给您揉揉肩捶捶腿。"},
    {"a203", "您深情地抱着", "的小蛮腰，说：You Jump, I jump!",
     "深情地抱着您的小蛮腰，说：You Jump, I jump!"},
    {"a204", "您颁发给", "最佳人品奖。", "颁发给您最佳人品奖。"},
    {"a205", "您回眸一笑，含情脉脉地向", "暗送秋天的菠菜。", "回眸一笑，含情脉脉地向您暗送秋天的菠菜。"},
    {"a206", "您给", "一张去火星的单程票说：看来地球不适合您...",
     "给您一张去火星的单程票说：看来地球不适合您..."},
    {"a207", "您一把搂住", "狠狠地亲了一口。", "一把搂住您狠狠地亲了一口。"},
    {"a208", "您捏着", "的衣角，可怜巴巴地说：好饿，给点吃的吧...",
     "捏着您的衣角，可怜巴巴地说：好饿，给点吃的吧..."},
    {"a209", "您扔给", "一张信用卡，并说：随便刷！", "扔给您一张信用卡，并说：随便刷！"},
    {"a210", "您从身后拿出一大束玫瑰花，深情地对", "说：生日快乐！",
     "从身后拿出一大束玫瑰花，深情地对您说：生日快乐！"},
    {"a211", "您抚摸着", "的脸蛋，心疼道：您看您，都快瘦得和梅超风一样了。喝碗鸡汤吧。",
     "抚摸着您的脸蛋，心疼道：您看您，都快瘦得和梅超风一样了。喝碗鸡汤吧。"},
    {"a212", "您驾着私人飞机请", "去迪拜共进烛光晚餐。", "驾着私人飞机请您去迪拜共进烛光晚餐。"},
    {"a213", "您怒火中烧，拿起十根面条对", "一顿狂抽。", "怒火中烧，拿起十根面条对您一顿狂抽。"},
    {"a214", "您对", "翻了个白眼，说：咱能别丢人吗？", "对您翻了个白眼，说：咱能别丢人吗？"},
    {"a215", "您对即将远行的", "挥了挥手中的小手绢：撒哟那拉，记得想我哦！",
     "对即将远行的您挥了挥手中的小手绢：撒哟那拉，记得想我哦！"},
};

// The ids jump from 8 to 50, so a text is found by its code and not by its position: 50 is the
// tenth row.
constexpr CodeText kReplies[] = {
    {0, "答题啦，有专家教授木有？求答案！"},
    {1, "日常任务效率队，愿意的加！"},
    {2, "辟地阵跪求高手带队，不到30誓不罢休！"},
    {3, "诛魔阵三人行，不划水的进进进！"},
    {4, "挂机地图，有木有同刷的！VIP+1.5倍者优先！"},
    {5, "友情提示：您的菜熟了！再不收我就不客气啦！"},
    {6, "哥已不在江湖，江湖却有哥的传说！"},
    {7, "不怕虎一样的敌人，就怕猪一样的队友！"},
    {8, "人生最痛苦的事情，莫过于元宝没了！"},
    {50, "走过三界的山山水水，才知道最好的风景，是您回头看我的那一眼。"},
    {51, "我不羡长生，也不问仙途，只愿往后的每一个清晨，醒来都能看见您。"},
    {52, "桃花开了又落，落了又开。我在树下等了许多个春天，原来等的就是您。"},
    {53, "若您是天边的明月，我愿做一池静水，夜夜把您捧在心上，不起一丝波澜。"},
    {54, "我的剑可以斩妖除魔，却斩不断对您的思念。请让我用这一生来守护您！"},
    {55, "遇见您之前，我以为修行是一个人的事；遇见您之后，连风雪都有了归处。"},
    {56, "想陪您看遍昆仑的雪、东海的潮，再寻一处小院，煮茶听雨，慢慢变老。"},
    {57, "三生石上的名字，我已悄悄刻好了一半，剩下的那一半，您愿意来写吗？我会一直等。"},
    {58, "世间的情话有千万句，我笨得只学会了一句：您在哪里，哪里就是我的家。"},
    {59, "愿以星河为聘，以岁月为证，从今往后风雨同舟，生生世世，永不相负！"},
};

// The reference points into the constant table and so stays valid. An unknown code throws, where
// an unknown reply id gives an empty text.
const Action& actionOf(std::string_view code) {
    const Action* action = std::ranges::find(kActions, code, &Action::code);
    if (action == std::end(kActions)) {
        throw std::out_of_range(fmt::format("{} is no emote action", code));
    }
    return *action;
}

} // namespace

// The code stays in front, followed by a space, so the face can be recognised in the line. Code
// a204 with the name X gives "a204 您颁发给X最佳人品奖。".
std::string PersonModel::getMoveString(std::string_view code, std::string_view name) {
    const Action& action = actionOf(code);
    return fmt::format("{} {}{}{}", code, action.beforePartner, name, action.afterPartner);
}

// Built on the sender's side, so the name put in is the player's own: a204 sent by Y gives "a204
// Y颁发给您最佳人品奖。".
std::string PersonModel::getOtherMoveString(std::string_view code) {
    return fmt::format("{} {}{}", code, ownRole().name(), actionOf(code).afterSender);
}

std::string PersonModel::getReply(int id) {
    return textOfCode(kReplies, id);
}

Ref<UserChatInfo> PersonModel::getUserById(int id) const {
    const auto found = data_.find(id);
    return found == data_.end() ? nullptr : found->second;
}

bool PersonModel::addUser(const Ref<UserChatInfo>& info) {
    // try_emplace leaves an existing entry untouched, so a conversation under way is not replaced
    // by an empty record.
    return data_.try_emplace(info->id, info).second;
}

void PersonModel::cacheView(const Ref<PersonChatView>& window) {
    // Unlike addUser, this replaces an earlier entry for the same id.
    cacheTemp_[window->id()] = window;
}

// Null is how the controller learns that a partner's window has still to be made.
Ref<PersonChatView> PersonModel::getView(int id) const {
    const auto found = cacheTemp_.find(id);
    return found == cacheTemp_.end() ? nullptr : found->second;
}

} // namespace korivan
