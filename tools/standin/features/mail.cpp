// The mailboxes of every role: a mail may carry an item of the sender's bag to its receiver, who takes it
// into the bag. Sending costs 50 copper. The strolling players of the world are players to whoever sees them,
// and a mail to one of them is delivered as to a role that never reads it.
#include "standin/features/mail.hpp"

#include "base/text.hpp"
#include "game/mail/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <map>
#include <optional>

namespace korivan::standin {
namespace {

// Keeps a Mailbox in each role's state, and boxes by name in the server's state for strolling
// players. A letter first passes checkSending, which finds the box and gives a verdict; only then
// does sendMail move the item and copper out of the sender's hands and append the mail. What a
// mail carries stays on it until takeAttachment hands it over, and until then neither way of
// deleting removes the mail. Other features add mails through sendSystemMail, which shares the
// boxes and the notice but not the letter checks.
constexpr int kPostage = 50;
constexpr int kBoxSize = 50;
constexpr int kPageSize = 4;
constexpr int kIntervalSeconds = 5;
/// The unread mail is told of once the world has been shown.
constexpr int kEntryNoticeDelayMs = 1500;
constexpr int kTypeSystem = 1;
constexpr int kTypePrivate = 2;
// sendPage sorts by this number in descending order, so unread mails come first only while kUnread
// is greater than kRead.
constexpr int kUnread = 2;
constexpr int kRead = 1;

namespace Sent {
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kBadTitle = 2;
constexpr int kBadContent = 3;
constexpr int kNoReceiver = 5;
constexpr int kNoPostage = 7;
constexpr int kTooFew = 8;
constexpr int kNoItem = 9;
constexpr int kNotInBag = 10;
constexpr int kNotSendable = 11;
constexpr int kBoxFull = 12;
constexpr int kTooSoon = 13;
} // namespace Sent

namespace Taken {
constexpr int kDone = 1;
constexpr int kBagFull = 2;
constexpr int kNothing = 3;
} // namespace Taken

// A new mail is private and unread unless its maker says otherwise: sendMail relies on both
// defaults, and sendSystemMail overrides the type.
struct Mail {
    int id = 0;
    int type = kTypePrivate;
    int status = kUnread;
    int timeStamp = 0;
    std::string sender{};
    std::string title{};
    std::string content{};
    std::optional<ItemStack> item{};
    int gold = 0;
    int copper = 0;

    // Guards against losing goods: deleteMails and deleteRead keep a mail for which this is true,
    // and takeAttachment refuses one for which it is false.
    bool carries() const { return item.has_value() || gold != 0 || copper != 0; }
};

struct Mailbox {
    /// Newest last.
    std::vector<Mail> mails{};
    // The server's second of the last letter that went out; empty until the first, so a first
    // letter has no wait. Refused letters leave it as it was.
    std::optional<int> lastSent{};

    // The pointer leads into the vector, so it holds only until a mail is added or erased.
    Mail* find(int id) {
        const auto found = std::ranges::find(mails, id, &Mail::id);
        return found != mails.end() ? &*found : nullptr;
    }
    int unread() const { return static_cast<int>(std::ranges::count(mails, kUnread, &Mail::status)); }
};

/// The mailboxes of the strolling players, by name.
struct StrollersMail {
    std::map<std::string, Mailbox, std::less<>> boxes{};
};

/// The feedback that the game masters have received.
struct GameMasterDesk {
    std::vector<CCMD19010> letters{};
};

// A list number other than 1 to 4 selects every mail.
bool listedIn(const Mail& mail, int list) {
    switch (list) {
    case 1: return mail.type == kTypeSystem;
    case 2: return mail.type == kTypePrivate;
    case 3: return mail.status == kRead;
    case 4: return mail.status == kUnread;
    default: return true;
    }
}

// A mail without an item gets zeros in all three item fields.
SCMDMail entryOf(const Mail& mail) {
    return {.a_id = mail.id,
            .b_type = mail.type,
            .c_status = mail.status,
            .d_timeStamp = mail.timeStamp,
            .e_sender = mail.sender,
            .f_title = mail.title,
            .g_content = mail.content,
            .h_goodsId = mail.item ? mail.item->id : 0,
            .i_goodsTypeId = mail.item ? mail.item->typeId : 0,
            .j_goodsNum = mail.item ? mail.item->count : 0,
            .k_goldNum = mail.gold,
            .l_copperNum = mail.copper};
}

// Sends the count of all unread mails, not just the new one, so call it after the mail has been
// added. For a role that is offline it does nothing; the RoleEntered handler tells them later.
void tellOfNewMail(Role& receiver) {
    if (receiver.isOnline()) {
        receiver.push(19005, SCMD19005{.a_result = 1, .b_num = receiver.state<Mailbox>().unread()});
    }
}

/// The receiver's mailbox: a role's, or a strolling player's; none for a name that is neither.
Mailbox* mailboxOf(GameServer& server, const std::string& name, Role*& receiver) {
    // Roles are tried first, so a role wins over a strolling player of the same name.
    receiver = server.findRole(name);
    if (receiver != nullptr) {
        return &receiver->state<Mailbox>();
    }
    if (server.state<World>().isBotName(name)) {
        // The box is created on first use, even if the letter is then refused. Map entries stay in
        // place when others are added, so the pointer remains valid. The receiver stays null here,
        // which is how sendMail knows that there is nobody to notify.
        return &server.state<StrollersMail>().boxes[name];
    }
    return nullptr;
}

// Returns the first reason to refuse, in the order of the checks, and fills `receiver` and `box`
// on the way. After kDone the box is not null, and a letter with an item names an existing stack
// that is large enough; sendMail dereferences both without checking again.
int checkSending(Request& request, const CCMD19001& letter, Role*& receiver, Mailbox*& box) {
    Role& sender = request.role;
    Mailbox& own = sender.state<Mailbox>();
    // With a letter sent at second 100, one at 104 is refused (4 < 5) and one at 105 passes.
    if (own.lastSent && request.server.seconds() - *own.lastSent < kIntervalSeconds) {
        return Sent::kTooSoon;
    }
    box = mailboxOf(request.server, std::string{text::trim(letter.a_receiver)}, receiver);
    // Writing to oneself gets the same answer as writing to an unknown name.
    if (box == nullptr || receiver == &sender) {
        return Sent::kNoReceiver;
    }
    // Only the test trims: a title of nothing but blanks is refused, but an accepted one is stored
    // as it was typed, and so is the content.
    if (text::trim(letter.b_title).empty()) {
        return Sent::kBadTitle;
    }
    if (text::trim(letter.c_content).empty()) {
        return Sent::kBadContent;
    }
    if (sender.record.z3_tong + sender.record.z3a_lockCopper < kPostage || letter.f_copperNum < 0 ||
        letter.f_copperNum > sender.record.z3_tong) {
        return Sent::kNoPostage;
    }
    // A box of 49 takes one more letter, a box of 50 none. Mails that are already read count too.
    if (box->mails.size() >= kBoxSize) {
        return Sent::kBoxFull;
    }
    if (letter.d_itemId != 0) {
        const ItemStack* const stack = sender.state<Inventory>().find(letter.d_itemId);
        if (stack == nullptr) {
            return Sent::kNoItem;
        }
        if (stack->bag != BagId::kBackpack) {
            return Sent::kNotInBag;
        }
        if (stack->bind != BindState::kUnbound) {
            return Sent::kNotSendable;
        }
        // One answer covers both a count of zero or less and a count above what the stack holds.
        if (letter.e_itemNum <= 0 || letter.e_itemNum > stack->count) {
            return Sent::kTooFew;
        }
    }
    return Sent::kDone;
}

void sendMail(Request& request, const CCMD19001& letter) {
    Role* receiver = nullptr;
    Mailbox* box = nullptr;
    const int verdict = checkSending(request, letter, receiver, box);
    if (verdict != Sent::kDone) {
        request.reply(SCMD19001{.a_result = verdict});
        return;
    }
    Role& sender = request.role;
    Mail mail{.id = request.server.newId(),
              .timeStamp = request.server.seconds(),
              .sender = sender.name(),
              .title = letter.b_title,
              .content = letter.c_content,
              .copper = letter.f_copperNum};
    if (letter.d_itemId != 0) {
        Inventory& bag = sender.state<Inventory>();
        ItemStack& stack = *bag.find(letter.d_itemId);
        // Copied before `lower` changes the stack, so that type, binding and the other fields go
        // along with the mail.
        ItemStack sent = stack;
        sent.count = letter.e_itemNum;
        // Sending 3 of 10 leaves 7 in the bag under the old id, so the 3 need an id of their own.
        // Sending all 10 keeps the id, since nothing remains in the bag to share it.
        if (sent.count < stack.count) {
            sent.id = request.server.newId();
        }
        bag.lower(stack, letter.e_itemNum);
        mail.item = sent;
        sendBagList(sender);
    }
    spendCopper(sender, kPostage);
    if (mail.copper > 0) {
        sender.record.z3_tong -= mail.copper;
        sendHealthAndMoney(sender);
    }
    sender.state<Mailbox>().lastSent = request.server.seconds();
    box->mails.push_back(std::move(mail));
    request.reply(SCMD19001{.a_result = Sent::kDone});
    // The mail is already in the box at this point, so the unread count that the receiver gets
    // includes it.
    if (receiver != nullptr) {
        tellOfNewMail(*receiver);
    }
}

// Sends no reply, and ignores an id that is not in the role's box.
void markRead(Request& request, const CCMD19002& mark) {
    if (Mail* const mail = request.role.state<Mailbox>().find(mark.a_id)) {
        mail->status = kRead;
    }
}

// All or nothing: the first loop checks every id before anything is erased, so a single unknown
// id, or a single mail that still carries something, refuses the whole order. An id given twice
// does no harm, and an empty list succeeds.
void deleteMails(Request& request, const CCMD19003& order) {
    Mailbox& box = request.role.state<Mailbox>();
    for (const int id : order.a_idList) {
        const Mail* const mail = box.find(id);
        if (mail == nullptr || mail->carries()) {
            request.reply(SCMD19003{.a_result = 0});
            return;
        }
    }
    std::erase_if(box.mails, [&](const Mail& mail) {
        return std::ranges::find(order.a_idList, mail.id) != order.a_idList.end();
    });
    request.reply(SCMD19003{.a_result = 1});
}

void sendPage(Request& request, const CCMD19004& query) {
    std::vector<const Mail*> listed;
    const std::vector<Mail>& mails = request.role.state<Mailbox>().mails;
    // Walks backwards because the newest mail is last in the box. The stable sort below keeps this
    // order within each status, which gives unread mails newest first, then read ones newest
    // first.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        if (listedIn(*mail, query.a_type)) {
            listed.push_back(&*mail);
        }
    }
    std::ranges::stable_sort(listed, std::ranges::greater{}, &Mail::status);
    // Rounds up: 9 mails give (9 + 3) / 4 = 3 pages. An empty list still counts as one page, which
    // keeps the clamp's bounds in order.
    const int pages = std::max(1, (static_cast<int>(listed.size()) + kPageSize - 1) / kPageSize);
    const int page = std::clamp(static_cast<int>(query.b_page), 1, pages);
    SCMD19004 reply{.a_result = 1, .b_totalNum = static_cast<int>(listed.size()), .c_currentPage = page};
    // Page 3 starts at index 8, so with 9 mails it holds just one.
    for (std::size_t at = static_cast<std::size_t>((page - 1) * kPageSize);
         at < listed.size() && reply.d_mailList.size() < kPageSize; ++at) {
        reply.d_mailList.push_back(entryOf(*listed[at]));
    }
    request.reply(reply);
}

void takeAttachment(Request& request, const CCMD19006& order) {
    Role& role = request.role;
    Mail* const mail = role.state<Mailbox>().find(order.a_id);
    if (mail == nullptr || !mail->carries()) {
        request.reply(SCMD19006{.a_result = Taken::kNothing, .b_id = order.a_id});
        return;
    }
    // Room is checked before anything is handed over, so with a full bag the mail keeps its gold
    // and copper as well as its item.
    if (mail->item && !hasRoomFor(role, mail->item->typeId, mail->item->count, mail->item->bind)) {
        request.reply(SCMD19006{.a_result = Taken::kBagFull, .b_id = order.a_id});
        return;
    }
    if (mail->item) {
        giveItems(role, mail->item->typeId, mail->item->count, mail->item->bind);
    }
    role.record.z1_jin += mail->gold;
    role.record.z3_tong += mail->copper;
    sendHealthAndMoney(role);
    // Emptying the mail makes a second request answer kNothing instead of paying out again, and
    // lets the mail be deleted.
    mail->item.reset();
    mail->gold = mail->copper = 0;
    request.reply(SCMD19006{.a_result = Taken::kDone, .b_id = order.a_id});
}

// Answers 1 even when there was nothing to delete.
void deleteRead(Request& request) {
    std::erase_if(request.role.state<Mailbox>().mails,
                  [](const Mail& mail) { return mail.status == kRead && !mail.carries(); });
    request.reply(SCMD19008{.a_result = 1});
}

void receiveFeedback(Request& request, const CCMD19010& letter) {
    // The type must be 1 to 4, and title and content must hold more than blanks; otherwise nothing
    // is stored and the answer is 0.
    const bool readable = letter.a_type >= 1 && letter.a_type <= 4 && !text::trim(letter.b_title).empty() &&
                          !text::trim(letter.c_content).empty();
    if (readable) {
        request.server.state<GameMasterDesk>().letters.push_back(letter);
    }
    request.reply(SCMD19010{.a_result = readable ? 1 : 0});
}

const Feature kMail("mail", [](Handlers& handlers) {
    handlers.on<CCMD19001>(sendMail);
    handlers.on<CCMD19002>(markRead);
    handlers.on<CCMD19003>(deleteMails);
    handlers.on<CCMD19004>(sendPage);
    handlers.on<CCMD19006>(takeAttachment);
    handlers.on(19008, deleteRead);
    handlers.on<CCMD19010>(receiveFeedback);
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        if (news.role.state<Mailbox>().unread() == 0) {
            return;
        }
        GameServer& server = news.role.server;
        const int id = news.role.id();
        // The callback keeps the id, not the role, and looks it up again, because the role may be
        // gone when the delay ends. The unread mails are counted anew then, too.
        server.after(kEntryNoticeDelayMs, [&server, id] {
            if (Role* const role = server.findRole(id)) {
                tellOfNewMail(*role);
            }
        });
    });
});

} // namespace

// Applies no limit of kBoxSize, so a full box still receives the mail.
void sendSystemMail(Role& role, const std::string& title, const std::string& content, ItemStack item) {
    Mail mail{.id = role.server.newId(),
              .type = kTypeSystem,
              .timeStamp = role.server.seconds(),
              .sender = "系统",
              .title = title,
              .content = content};
    if (item.typeId != 0) {
        // The item gets a fresh id whatever the caller put there; callers need to fill in only
        // what describes it.
        item.id = role.server.newId();
        mail.item = item;
    }
    role.state<Mailbox>().mails.push_back(std::move(mail));
    tellOfNewMail(role);
}

// Looks the name up without creating a box, so a stroller to whom nobody has written gives 0.
int mailsTo(GameServer& server, std::string_view stroller) {
    const auto& boxes = server.state<StrollersMail>().boxes;
    const auto box = boxes.find(stroller);
    return box == boxes.end() ? 0 : static_cast<int>(box->second.mails.size());
}

// The pointer leads into the mail itself: it ends with the taking of the item, and any change to
// the list of mails may invalidate it.
const ItemStack* mailedItem(Role& role, int itemId) {
    for (const Mail& mail : role.state<Mailbox>().mails) {
        if (mail.item && mail.item->id == itemId) {
            return &*mail.item;
        }
    }
    return nullptr;
}

} // namespace korivan::standin
