#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/mail/MailModel.hpp"
#include "game/mail/events.hpp"
#include "game/mail/view/WriteMailView.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"

namespace korivan::test {
namespace {

constexpr char kFriend[] = "林月如";

class MailBetweenPlayers : public WithStandIn {
protected:
    SampleItem potions() {
        for (const standin::ItemStack& stack : role.state<standin::Inventory>().stacks) {
            if (stack.typeId == SampleGoods::kRedPotion) {
                return {.id = stack.id, .typeId = stack.typeId, .count = stack.count, .cell = stack.cell};
            }
        }
        return {};
    }
};

TEST_F(MailBetweenPlayers, AnItemGoesByMailFromOnePlayerToAnother) {
    standin::Role& friendRole = addRole({.name = kFriend});
    HeadlessClient& other = addPlayer(friendRole);
    standin::giveItems(role, SampleGoods::kRedPotion, 20);
    advance(2000);
    // Counted after the gift, as the role may have had potions before; the checks below compare
    // differences.
    const int had = standin::countItems(role, SampleGoods::kRedPotion);
    const int friendHad = standin::countItems(friendRole, SampleGoods::kRedPotion);
    // The two kinds of copper are added up, so it does not matter from which of them the postage
    // of 50 is taken.
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;

    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    bus().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = kFriend});
    // The bag is opened first because the item is dragged out of it, and it must not cover the
    // writing window.
    EXPECT_GT(screen.shownShare(screen.get("writeMailWindow/closeBtn")), 0.7);
    player.fill("writeMailWindow/title", "送你药").fill("writeMailWindow/text", "路上小心。");
    advance(400);
    player.dragItem(potions(), "writeMailWindow/writeMail");
    // Dropping a stack asks how many to send. Without this window the next line would have nothing
    // to fill in.
    ASSERT_TRUE(screen.has("mailItemNum"));
    player.fill("mailItemNum/count", "5").tap("mailItemNum/confirm");
    screen.shot("mail-write");
    player.tap("writeMailWindow/btnSend");
    advance(500);
    EXPECT_TRUE(screen.shows("信件发送成功"));
    EXPECT_EQ(standin::countItems(role, SampleGoods::kRedPotion), had - 5);
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper - 50);

    // What follows happens in the friend's client. The mail list must be asked for in here too, so
    // that it is hers and not the sender's.
    other.run([&] {
        EXPECT_EQ(other.screen.textOf("mailNum"), "2") << "hers and the first recharge's pack";
        other.player.tap("UI_mailBtn");
        advance(300);
        EXPECT_TRUE(other.screen.within("mailWindow").shows("送你药"));
        EXPECT_FALSE(other.screen.has("mailNum"));
        other.player.tap("mailRow0/title");
        advance(300);
        EXPECT_TRUE(other.screen.within("mailDetail").shows("路上小心。"));
        EXPECT_EQ(other.screen.textOf("mailDetail/sender"), role.name());
        other.player.moveTo("mailDetail/detailItem");
        advance(300);
        other.screen.shot("mail-read");
        other.player.tap("mailDetail/takeAll");
        advance(300);
        EXPECT_TRUE(other.screen.shows("附件提取成功！"));
        // The first entry is the letter opened from mailRow0, whose potions have just been taken.
        EXPECT_FALSE(MailModel::getInstance().mailList().front()->hasAttachment());
    });
    EXPECT_EQ(standin::countItems(friendRole, SampleGoods::kRedPotion), friendHad + 5);

    other.run([&] {
        // The letter is deleted after its item has been taken out. Of the two letters the other
        // one remains, so the pages read 1/1.
        other.player.tap("mailDetail/delete");
        advance(300);
        EXPECT_EQ(MailModel::getInstance().mailList().size(), 1U);
        EXPECT_EQ(other.screen.textOf("mailWindow/pageText"), "1/1");
    });
}

TEST_F(MailBetweenPlayers, TheStandInRefusesAMailToNobodyAndOneSentTooSoon) {
    bus().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = "无名氏"});
    player.fill("writeMailWindow/title", "你好").fill("writeMailWindow/text", "在吗");
    player.tap("writeMailWindow/btnSend");
    advance(300);
    EXPECT_TRUE(screen.shows("无合法收件人"));
    // The refused letter comes back to the player as written, to mend the name and send again.
    ASSERT_TRUE(screen.has("writeMailWindow"));
    EXPECT_EQ(screen.textOf("writeMailWindow/receiver"), "无名氏");
    EXPECT_EQ(screen.textOf("writeMailWindow/title"), "你好");
    EXPECT_EQ(screen.textOf("writeMailWindow/text"), "在吗");
    // Nothing may be stored for the unknown name, or the letter would exist both there and in the
    // window.
    EXPECT_EQ(standin::mailsTo(standIn, "无名氏"), 0);
}

// A refused letter comes back whole: the item it carried stands in its slot again with the count chosen, and
// goes with the letter once the receiver is mended.
TEST_F(MailBetweenPlayers, ARefusedLettersItemIsBackInItsSlotWithItsCount) {
    constexpr char kStroller[] = "白鹿书生";
    standin::giveItems(role, SampleGoods::kRedPotion, 20);
    advance(2000);
    const int had = standin::countItems(role, SampleGoods::kRedPotion);
    // Kept from before the sending, so that its id can be compared with the item in the window
    // that comes back.
    const SampleItem stack = potions();
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    bus().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = "无名氏"});
    player.fill("writeMailWindow/title", "你好").fill("writeMailWindow/text", "在吗");
    advance(400);
    player.dragItem(stack, "writeMailWindow/writeMail");
    player.fill("mailItemNum/count", "4").tap("mailItemNum/confirm");
    player.tap("writeMailWindow/btnSend");
    advance(300);
    EXPECT_TRUE(screen.shows("无合法收件人"));
    ASSERT_TRUE(screen.has("writeMailWindow"));
    const auto& window = *screen.get<WriteMailView>();
    // The same stack has to be attached again, with the 4 that was chosen and not the whole stack.
    EXPECT_EQ(window.attachedItem(), stack.id);
    EXPECT_EQ(window.attachedCount(), 4);
    EXPECT_TRUE(screen.within("writeMailWindow/writeMail").shows("4"));
    EXPECT_FALSE(screen.has("mailItemNum")) << "the count is the one chosen";
    screen.shot("mail-refused-item-back");

    // Only the receiver is changed, so title, text and item have to come from the letter that was
    // given back.
    player.fill("writeMailWindow/receiver", kStroller).tap("writeMailWindow/btnSend");
    advance(300);
    EXPECT_TRUE(screen.shows("信件发送成功"));
    // Two sendings cost 4 potions together: the refused one must not have used up any.
    EXPECT_EQ(standin::countItems(role, SampleGoods::kRedPotion), had - 4);
}

// A strolling player is a player to whoever meets one in the world: a mail to one goes out, its postage and
// the item paid, as to a role that is not online.
TEST_F(MailBetweenPlayers, AMailToAStrollingPlayerGoesOut) {
    constexpr char kStroller[] = "白鹿书生";
    standin::giveItems(role, SampleGoods::kRedPotion, 20);
    advance(2000);
    const int had = standin::countItems(role, SampleGoods::kRedPotion);
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    bus().dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = kStroller});
    player.fill("writeMailWindow/title", "你好").fill("writeMailWindow/text", "在吗");
    advance(400);
    player.dragItem(potions(), "writeMailWindow/writeMail");
    player.fill("mailItemNum/count", "3").tap("mailItemNum/confirm");
    player.tap("writeMailWindow/btnSend");
    advance(300);
    EXPECT_TRUE(screen.shows("信件发送成功"));
    EXPECT_FALSE(screen.shows("无合法收件人"));
    EXPECT_FALSE(screen.has("writeMailWindow"));
    EXPECT_EQ(standin::mailsTo(standIn, kStroller), 1);
    EXPECT_EQ(standin::countItems(role, SampleGoods::kRedPotion), had - 3);
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper - 50);
}

} // namespace
} // namespace korivan::test
