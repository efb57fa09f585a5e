/*
 * Shows the confession wall as a window the player can drag, and sends the player's own confession
 * and votes. The full list arrives in updata, which throws away the old rows, sorts the entries by
 * votes and builds one ConfessionItem for each. A vote result takes the shorter path through byId_
 * to a single row and changes its count alone. Posting and voting only send a request, so the wall
 * stays as it is until a reply is passed in. The input field also holds its own prompt, and
 * isShowingPrompt_ tells the two apart.
 */
#include "game/festivals/view/valentine/ConfessionView.hpp"

#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "display/Bitmap.hpp"
#include "game/festivals/records.hpp"
#include "net/send.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Compared with nothing: isShowingPrompt_ alone marks it as the prompt, so a player who types
// these very words can still post them.
constexpr std::string_view kPrompt = "表白语句";
// Must equal the text after "event:" in the link that updateTicketNum writes, or a click on the
// link no longer votes.
constexpr std::string_view kVoteLink = "1";
constexpr double kRowWidth = 390;
constexpr double kTextIndent = 20;
constexpr double kTextNarrower = 90;
constexpr double kVoteWidth = 110;
constexpr double kVoteMargin = 8;
constexpr double kLogoGap = 5;
constexpr double kRowBottom = 5;
/// The wall's frame stands this far below the window's top, which the centring puts above the screen's.
constexpr double kTop = 30;
constexpr double kListX = 20;
// With kTop at 30 the list starts at 116 and ends at 289, which leaves 11 above the input at 300.
constexpr double kListY = kTop + 86;
constexpr double kListWidth = 405;
constexpr double kListHeight = 173;
constexpr double kInputY = kTop + 270;
constexpr double kInputWidth = 400;
constexpr double kInputHeight = 65;
/// The height by which the wall is centred, and how far it stands from the centre.
constexpr double kCentredHeight = 447;
// The -30 cancels kTop, so the frame itself ends up centred. On a stage 747 high, (747 - 447) / 2
// - 30 puts the window at 120 and its frame at 150.
constexpr Point kOffset{15, -30};

} // namespace

// Copies what a row needs out of the node, so a row does not depend on the reply staying alive.
ConfessionVO::ConfessionVO(const SCMD30024Node& node)
    : id_(node.a_confessionId),
      player1Name_(node.b_player1Name),
      player2Name_(node.c_player2Name),
      confession_(node.d_confession),
      ticketNum_(node.e_ticketNum) {}

// Lays out the fields empty and leaves their text to redraw, which needs them all to exist. The
// rank is printed as given, so the caller counts from 1.
ConfessionItem::ConfessionItem(const ConfessionVO& confession, int rank)
    : confession_(confession), rank_(rank) {
    setName("confession" + std::to_string(confession.id()));
    background_ = placeSymbol(*this, "huodong_ConfessionItemBG", 0, 0, kRowWidth, 40);
    title_ = addHtmlLabel(*this, "", {.x = 4, .y = 4, .width = kRowWidth - kVoteWidth, .size = 14});
    words_ = addLabel(*this, "",
                      {.x = kTextIndent,
                       .y = 26,
                       .width = kRowWidth - kTextNarrower,
                       .size = 14,
                       .wrap = true,
                       .name = "confessionWords"});
    // The link's box runs from 272 to 382 and its text is right-aligned, so a growing count
    // extends to the left.
    voteLink_ = addHtmlLabel(*this, "",
                             {.x = kRowWidth - kVoteWidth - kVoteMargin,
                              .y = 26,
                              .width = kVoteWidth,
                              .size = 14,
                              .align = TextAlign::Right,
                              .name = "voteLink"},
                             {this, [this](const TextEvent& link) {
                                  if (link.text == kVoteLink) {
                                      vote();
                                  }
                              }});
    redraw();
}

ConfessionItem::~ConfessionItem() = default;

// Rank and logo stay as they were; only the confession's own data is replaced.
void ConfessionItem::setConfessionVO(const ConfessionVO& confession) {
    confession_ = confession;
    redraw();
}

void ConfessionItem::redraw() {
    // The names come from players and go into markup, so they are escaped; otherwise a "<" in a
    // name would be read as a tag. The confession below goes in through setText and needs no
    // escaping.
    title_->setHtmlText(std::to_string(rank_) + ".<b><font color='#FFFF00'>" +
                        text::escapeMarkup(confession_.player1Name()) +
                        "</font></b>对<b><font color='#FFFF00'>" +
                        text::escapeMarkup(confession_.player2Name()) + "</font></b>深情地说：");
    words_->setText(confession_.confession());
    updateTicketNum(confession_.ticketNum());
    // Measured only after the words are set, since the wrapped text decides the height: words 34
    // high give 26 + 34 + 5 = 65. The background is then stretched to match.
    height_ = words_->y() + words_->height() + kRowBottom;
    background_->setHeight(height_);
}

// Stores the count in the row's copy as well as in the link, so a later redraw shows the new
// number and not the one the row was built with.
void ConfessionItem::updateTicketNum(int count) {
    confession_.setTicketNum(count);
    voteLink_->setHtmlText("<font color='#14ecf4'><u><a href='event:1'>投票(" + std::to_string(count) +
                           ")</a></u></font>");
}

// A second call does nothing, so a row never carries two logos.
void ConfessionItem::setTheBestLogo() {
    if (logo_) {
        return;
    }
    logo_ = make<Bitmap>(TembriBitMapData::getBitMapDataByKey("theBestLogo"));
    logo_->setName("theBestLogo");
    addChild(logo_);
    // Placed from its own width, so its right edge is 5 left of the vote link whatever the
    // picture's size.
    logo_->move(voteLink_->x() - logo_->width() - kLogoGap, 0);
}

// Sends only the id. The count on the row changes when the reply reaches
// updataConfessionTicketNum.
void ConfessionItem::vote() {
    send(30025, CCMD30025{.a_confessionId = confession_.id()});
}

// The logo's bitmap is held under a shared key, so the row that showed it also gives it up. The
// logo leaves the display first, so that no child of the row still draws the bitmap when it is
// disposed.
void ConfessionItem::dispose() {
    if (logo_) {
        logo_->removeFromParent();
        logo_ = nullptr;
        TembriBitMapData::disposeBitMap("theBestLogo");
    }
    voteLink_->removeEventListeners(this);
    Sprite::dispose();
}

ConfessionView::ConfessionView() {
    setName("confessionView");
    const auto body = placeSymbol<Sprite>(*this, "huodong_ConfessionPanel", 0, kTop);
    dreamlover_ = body->child<TextField>("_dreamloverTxt");
    bestConfession_ = body->child<TextField>("_bestConfession");
    onTap(body->child("_sendConfession"), {this, &ConfessionView::post});
    const auto top = body->child("_topBtn");
    // The window follows the mouse only between press and release on the top bar, not when the
    // list or the input is pressed.
    top->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { startDrag(); });
    top->addEventListener(MouseEvent::MOUSE_UP, this, [this] { stopDrag(); });
    setCloseButton(body->child("_closeBtn"));
    onTap(closeButton(), {this, [this] {
                              if (isPop_) {
                                  setIsPop(false);
                              }
                          }});

    pane_ = place<CustomVScrollPane>(*this, kListX, kListY, kListWidth, kListHeight, 3);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    pane_->verticalScrollBar()->setVisible(false);

    input_ = addLabel(*this, "",
                      {.x = kListX,
                       .y = kInputY,
                       .width = kInputWidth,
                       .size = 14,
                       .wrap = true,
                       .name = "confessionInput"});
    input_->setType(TextFieldType::INPUT);
    input_->setMouseEnabled(true);
    input_->setSelectable(true);
    // Automatic sizing has to be off for the fixed height below to hold; otherwise the field would
    // fit itself to its text.
    input_->setAutoSize(TextFieldAutoSize::NONE);
    input_->setHeight(kInputHeight);
    input_->setMaxChars(kMostCharacters);
    // Only the prompt is cleared on focus. Words already typed stay when the player comes back to
    // the field.
    input_->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        if (isShowingPrompt_) {
            input_->setText("");
            isShowingPrompt_ = false;
        }
    });
    input_->addEventListener(FocusEvent::FOCUS_OUT, this, [this] {
        if (input_->text().empty()) {
            input_->setText(kPrompt);
            isShowingPrompt_ = true;
        }
    });
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &ConfessionView::centre);
    centre();
}

ConfessionView::~ConfessionView() = default;

// The width is measured but the height is a constant, so the vertical place does not depend on
// what the window contains.
void ConfessionView::centre() {
    move(std::floor((StageProxy::width() - width()) / 2) + kOffset.x,
         std::floor((StageProxy::height() - kCentredHeight) / 2) + kOffset.y);
}

// The prompt is not put back here: the field stays blank until it loses focus while empty.
void ConfessionView::clearInputs() {
    input_->setText("");
    isShowingPrompt_ = false;
    dreamlover_->setText("");
}

// Showing a window that is already displayed leaves its place and the typed text alone. Opening it
// from hidden centres it again, which undoes an earlier drag, and empties both fields.
void ConfessionView::setIsPop(bool shown) {
    isPop_ = shown;
    if (shown) {
        if (!parent()) {
            centre();
            clearInputs();
            PopManage::getInstance().addContainer(this);
        }
    } else {
        PopManage::getInstance().removeContainer(this);
        removeFromParent();
    }
}

// Checks the name first, then the words, and stops at the first failure with a toast, so one tap
// gives at most one message. The fields keep their text after sending.
void ConfessionView::post() {
    const std::string name = dreamlover_->text();
    if (name.empty() || name == "\r" || name == "\n") {
        toast("请先输入梦中情人名字");
        return;
    }
    // The prompt is no confession.
    const std::string words = isShowingPrompt_ ? std::string() : text::trim(input_->text());
    if (words.empty()) {
        toast("请先输入表白语句噢！");
        return;
    }
    // Either check returning true refuses the words.
    if (Tools::checkHanEnNum(words) || BlockWordHelper::checkBlockWord(words)) {
        toast("输入的表白语句含有非法字符");
        return;
    }
    send(30026, CCMD30026{.a_dreamloverName = name, .b_confession = words});
}

// Rebuilds the wall from scratch. An empty list leaves no rows and returns before the best count
// and the pane are touched.
void ConfessionView::updata(const SCMD30024& wall) {
    const Ref<ScrollPaneContent>& content = pane_->content();
    // The old rows are disposed before new ones are made, because the first new row fetches the
    // logo bitmap under the same key that the old first row disposes. The other way round would
    // dispose the bitmap the new row shows.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        (*row)->dispose();
    }
    rows_.clear();
    byId_.clear();
    content->clear();
    if (wall.a_confessionList.empty()) {
        return;
    }
    // Sorted as a copy, since the reply is const.
    std::vector<SCMD30024Node> list = wall.a_confessionList;
    // Highest count first, with ties in the order received: votes of 3, 7 and 7 give ranks 3, 1
    // and 2.
    std::ranges::stable_sort(list, std::greater<>{},
                             [](const SCMD30024Node& node) { return node.e_ticketNum.value; });
    bestConfession_->setText(std::to_string(wall.b_tikcetNum.value));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto row = make<ConfessionItem>(ConfessionVO(list[i]), static_cast<int>(i + 1));
        if (i == 0) {
            row->setTheBestLogo();
        }
        content->addRow(row);
        rows_.push_back(row);
        // If an id came twice, both rows would show, but votes would reach only the later one.
        byId_[list[i].a_confessionId] = row;
    }
    pane_->update();
}

// Finds the row by id and ignores an id that is not on the wall. Rows are not sorted again, so
// rank and logo stay until the next updata.
void ConfessionView::updataConfessionTicketNum(const SCMD30025& vote) {
    if (const auto row = byId_.find(vote.b_confessionId); row != byId_.end()) {
        row->second->updateTicketNum(vote.c_ticketNum);
    }
}

} // namespace korivan
