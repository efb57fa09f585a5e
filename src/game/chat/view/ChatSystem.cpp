/*
 * Puts the chat panel together from its parts and runs the traffic through it. Channel, horn and
 * system lines join one queue, from which a timer takes one at a time to the history, the horn
 * banner or the on-screen messages; blessings have a queue and a timer of their own. Tabs and
 * chooser set the channel that the composer sends to. The size state governs the layout, and with
 * it whether the panel sits in the HUD layer or in the message layer. The builders create parts
 * that later calls use unchecked, so their order in the constructor matters.
 */
#include "game/chat/view/ChatSystem.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/chatLinks.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/feedCalls.hpp"
#include "game/chat/itemTokens.hpp"
#include "game/chat/view/ChannelTarBar.hpp"
#include "game/chat/view/ChatComposer.hpp"
#include "game/chat/view/ChatTextField.hpp"
#include "game/chat/view/FacePanel.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "game/chat/view/HornTextField.hpp"
#include "game/chat/view/IconTabBar.hpp"
#include "game/chat/view/PlayerMenu.hpp"
#include "game/crossserver/events.hpp"
#include "game/mail/events.hpp"
#include "game/session/ext/VoiceController.hpp"
#include "game/shell/tray/INotification.hpp"
#include "platform/Timer.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/ButtonExtension.hpp"
#include "ui/widgets/TabBar.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kLinePace = 100;
constexpr double kBlessingPace = 15'000;
constexpr std::size_t kBlessingsAtOnce = 3;
// One leading field and the four that describe the player; a link with any other number of fields
// is not a player link.
constexpr std::size_t kPlayerLinkFields = 5;

constexpr double kWidth = 460;
constexpr double kTextLeft = 6;
constexpr double kBannerTop = 27;
constexpr double kTabsTop = 54;
// The lower 30 units of the opened panel: 50 + 365 - 30 = 385. A change to the opened size state
// has to move this too.
constexpr double kInputRowTop = 385;
// The negative x puts the button to the left of the panel's own origin; `firstSizeArea` relies on
// that sign.
constexpr Point kSizeButtonPlace{-54, 372};
constexpr unsigned kButtonSkin = 4;

// The backdrop takes `top` and `height` as they are, while the history loses `controls` at both
// ends. The opened state {50, 365, 30} gives a history that starts at 80 and is 365 - 60 = 305
// high.
struct SizeState {
    double top;
    double height;
    /// The room above the history for the tabs, and the same below it for the input row.
    double controls;
};

/// In the order in which the size button goes through them.
constexpr auto kSizeStates = std::to_array<SizeState>({{370, 50, 0}, {50, 365, 30}, {415, 0, 0}});
/// The one size state with the input row.
constexpr std::size_t kTypingState = 1;

// A tab's index is its position here. Labels and channel choice both look channels up by that
// index, so reordering this list reorders the tabs consistently.
constexpr std::array kTabChannels{ChannelType::TOTAL, ChannelType::SCENE, ChannelType::HORDE,
                                  ChannelType::FACTION_INFO, ChannelType::TEAM_GROUP};

void addIconButton(DisplayObjectContainer& parent, std::string_view symbol, Point at,
                   const Callback<>& action) {
    const auto button = placeSymbol(parent, symbol, at.x, at.y);
    button->setName(std::string(symbol));
    onTap(button, action);
}

} // namespace

ChatSystem::ChatSystem()
    : background_(placeSymbol<DisplayObjectContainer>(*this, "ChatBackground", 0, 0, kWidth)),
      history_(place<ChatTextField>(*this, kTextLeft, 0, kWidth)),
      banner_(place<HornTextField>(*this, kTextLeft, kBannerTop, kWidth)),
      lineTimer_(make<Timer>(kLinePace)),
      blessTimer_(make<Timer>(kBlessingPace)) {
    setName("chatPanel");
    setMouseEnabled(false);
    background_->setTouchable(false);
    VoiceController::getInstance().currentRoomID = ChannelType::WORLD;
    FaceTextField::buildRegExp();

    buildTabs();
    buildInputRow();
    buildPopUps();
    addIconButton(*this, "ChatAutoButton", kSizeButtonPlace, {this, &ChatSystem::nextSizeState});
    // Writes labels into the tabs, the shields, the chooser and the channel button, so all three
    // builders must have run before it.
    setCrossServer(false);
    // The tab listener reaches for the composer and the channel button, which did not exist yet in
    // `buildTabs`.
    tabs_->setIndex(0);
    // Also closes the pop-ups that were just built. The panel has no parent yet, so the layer
    // change inside does nothing.
    applySizeState();

    lineTimer_->onTick({this, &ChatSystem::showNextLine});
    blessTimer_->onTick({this, &ChatSystem::showNextBlessings});
    addEventListener(TextEvent::LINK, this, &ChatSystem::setFriendContextMenu);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addWeakEventListener(GymkEvent::ENTER_SERGYMK, this, [this] { setCrossServer(true); });
    bus.addWeakEventListener(GymkEvent::LEAVE_SERGYMK, this, [this] { setCrossServer(false); });
    bus.addWeakEventListener(EventName::CHAT_INPUT_FOCUS, this, &ChatSystem::openForTyping);
}

void ChatSystem::nextSizeState() {
    // Goes 0, 1, 2 and back to 0: the folded strip, the opened panel, then no history at all.
    chatState_ = (chatState_ + 1) % kSizeStates.size();
    applySizeState();
    // The player who opens the chat by its button means to type, as with Enter.
    if (isOpened()) {
        composer_->focusInput();
    }
}

void ChatSystem::openForTyping() {
    // Text is typed only into the opened panel: folded or put away, its input is hidden, and the letters
    // that the player means for it would fall to the game's keys.
    if (!isOpened()) {
        chatState_ = kTypingState;
        applySizeState();
    }
    composer_->focusInput();
}

void ChatSystem::buildTabs() {
    tabs_ = place<TabBar>(*this, kTextLeft, kTabsTop, 72, 26, 3);
    tabs_->setName("tabs");
    std::vector<TabBar::Entry> entries;
    for (const int channel : kTabChannels) {
        entries.emplace_back(ChannelType::labelOf(channel));
    }
    tabs_->setDataProvider(std::move(entries));
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, [this](const TabBarEvent& tab) {
        const int channel = kTabChannels.at(tab.index);
        history_->switchChannel(channel);
        // The total tab gathers lines of several channels and is no target for sending, so the
        // world channel stands in for it. The reverse does not hold: a channel picked in the
        // chooser leaves the tab as it is.
        setSendChannel(channel == ChannelType::TOTAL ? ChannelType::WORLD : channel);
    });
}

void ChatSystem::buildInputRow() {
    inputRow_ = place<Sprite>(*this, 0, kInputRowTop);
    inputRow_->setMouseEnabled(false);

    channelButton_ = place<ButtonExtension>(*inputRow_, 2, 0);
    channelButton_->setName("channelButton");
    channelButton_->setSkin(kButtonSkin);
    channelButton_->setSize(58, 29);

    placeSymbol(*inputRow_, "ChatShade", 62, 0, 222, 29);
    composer_ = place<ChatComposer>(*inputRow_, 65, 3, 216, 24);
    composer_->addEventListener(ChatComposer::LOCAL_ECHO, this, [this](const ChatString& line) {
        // The echo takes the same way as a received line: it waits its turn in the queue and,
        // unless it is a horn line, is dropped while its channel is shielded.
        line.type == ChatString::Type::Horn ? handleHornResponse(line) : handleResponse(line);
    });

    addIconButton(*inputRow_, "GMIcon", {362, -2},
                  {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_MAILGM); }});
    addIconButton(*inputRow_, "BtnSend", {399, -1}, {composer_, &ChatComposer::sendMessage});
}

void ChatSystem::buildPopUps() {
    chooser_ = place<ChannelTarBar>(*inputRow_, 0, -2, kButtonSkin);
    chooser_->addEventListener(ChannelTarBar::CHANNEL_CHANGE, this, [this](int channel) {
        setSendChannel(channel);
        togglePopUp(nullptr);
    });
    channelButton_->onClick({this, [this] { togglePopUp(chooser_.get()); }});

    // The callbacks below hold this bare pointer; `popUps_` keeps a reference to the panel for as
    // long as the chat panel lives.
    FacePanel* const faces = place<FacePanel>(*inputRow_, 0, -197).get();
    faces->addEventListener(FaceEvent::INSERT_FACE, this, [this](const std::string& faceName) {
        composer_->insertFace(faceName);
        togglePopUp(nullptr);
    });
    addIconButton(*inputRow_, "FaceIcon", {288, -2}, {this, [this, faces] { togglePopUp(faces); }});

    shields_ = place<IconTabBar>(*inputRow_, 296, -244, 90, 240);
    // Its toggles bear the channels' names, as the chooser's do: without words over them the list is taken
    // for a second chooser.
    shields_->setCaption("屏蔽频道");
    shields_->addEventListener(IconTabBar::SELECTED, this, [this](const IconTabBar::Toggle& toggle) {
        // The toggles stand in the order in which `setCrossServer` lists their labels, from the
        // world channel on, so index 0 is the world channel. A toggle that is on means shielded.
        const int channel = ChannelType::WORLD + toggle.index;
        if (toggle.state) {
            maskChannels.insert(channel);
        } else {
            maskChannels.erase(channel);
        }
    });
    addIconButton(*inputRow_, "MaskIcon", {325, -2}, {this, [this] { togglePopUp(shields_.get()); }});

    // `togglePopUp` and Escape know only what is listed here; a new pop-up left out would stay
    // open beside the others.
    popUps_ = {chooser_, faces, shields_};
}

void ChatSystem::togglePopUp(const DisplayObject* popUp) {
    for (const Ref<DisplayObject>& each : popUps_) {
        // A second tap on the same icon closes its pop-up, because one already visible is turned
        // off. With the chooser open, a tap on the face icon hides the chooser and shows the
        // faces. Null matches none of them, so everything closes.
        each->setVisible(each.get() == popUp && !each->visible());
    }
}

void ChatSystem::applySizeState() {
    const SizeState& state = kSizeStates.at(chatState_);
    background_->setVisible(state.height > 0);
    // At height 0 the hidden backdrop keeps its last place and size.
    if (state.height > 0) {
        background_->setY(state.top);
        background_->setHeight(state.height);
    }
    history_->setY(state.top + state.controls);
    // Height 0 makes the history hide itself.
    history_->setHeight(state.height - 2 * state.controls);
    tabs_->setVisible(state.controls > 0);
    inputRow_->setVisible(state.controls > 0);
    // Pop-ups are children of the input row and would otherwise be open again when the row next
    // shows.
    togglePopUp(nullptr);
    standInFront(isOpened());
}

void ChatSystem::standInFront(bool inFront) {
    const Ref<Sprite> hud = LayerManager::uiLayer();
    const Ref<Sprite> front = LayerManager::msgLayer();
    // The current parent tells which side the panel is on, so a repeated call with the same wish
    // changes nothing and adds no second listener.
    const Ref<DisplayObjectContainer> now = parent();
    if (!hud || !front || !now) {
        return;
    }
    // The layers share one frame, so the panel keeps its place on the screen, and the bottom bar's slide.
    if (inFront && now == hud) {
        // Read before `addChild`, which takes the panel out of the HUD and so loses its place
        // there.
        hudIndex_ = hud->getChildIndex(this);
        front->addChild(this);
        front->addEventListener(ADDED, this, &ChatSystem::keepOverTheTray);
        Stage::getInstance().addEventListener(ENTER_FRAME, this, &ChatSystem::followTheHud);
    } else if (!inFront && now == front) {
        front->removeEventListener(ADDED, this, &ChatSystem::keepOverTheTray);
        Stage::getInstance().removeEventListener(ENTER_FRAME, this, &ChatSystem::followTheHud);
        // `followTheHud` may have hidden the panel itself. Back inside the HUD it is hidden
        // together with its layer, so its own flag must be on again.
        setVisible(true);
        // The HUD may have lost children meanwhile: with a remembered index of 7 and five children
        // left, the panel goes in at 5, the end.
        hud->addChildAt(this, std::clamp(hudIndex_, 0, hud->numChildren()));
    }
}

void ChatSystem::followTheHud() {
    // It is still a part of the HUD: where a scene hides the HUD, as the arena's hall does, it goes too.
    if (const Ref<Sprite> hud = LayerManager::uiLayer()) {
        setVisible(hud->visible());
    }
}

void ChatSystem::keepOverTheTray(const HierarchyEvent& added) {
    // A request or a pop of the tray that comes while the panel is open lies under it; toasts stay on top.
    const auto* const arrived = added.targetAs<DisplayObject>();
    const Ref<DisplayObjectContainer> layer = parent();
    // Only direct children of the layer count; something added deeper inside another part does not
    // change the order here.
    if (arrived != nullptr && layer && arrived->parent() == layer && arrived != this &&
        dynamic_cast<const INotification*>(arrived) != nullptr) {
        layer->setChildIndex(this, layer->numChildren() - 1);
    }
}

Rect ChatSystem::firstSizeArea() const {
    const SizeState& first = kSizeStates.front();
    const Rect history{0, first.top, kWidth, first.height};
    // The button's strip is 54 wide, from -54 to 0, and is taken to be as high as the history. The
    // strips 370 to 420 and 372 to 422 unite to x -54, y 370, width 514, height 52.
    return history.united({kSizeButtonPlace.x, kSizeButtonPlace.y, -kSizeButtonPlace.x, first.height});
}

bool ChatSystem::isOpened() const {
    return kSizeStates.at(chatState_).controls > 0;
}

bool ChatSystem::closeOnEscape() {
    // Asks `isShown()`, as a pop-up can only be in the way while the input row round it is on the
    // screen too.
    if (std::ranges::any_of(popUps_, [](const Ref<DisplayObject>& popUp) { return popUp->isShown(); })) {
        togglePopUp(nullptr);
        return true;
    }
    if (!isOpened()) {
        return false;
    }
    // Folds to the first state, not on to the next one as the size button would, so the history
    // strip remains.
    chatState_ = 0;
    applySizeState();
    return true;
}

void ChatSystem::setSendChannel(int channel) {
    composer_->channel = channel;
    channelButton_->setLabel(ChannelType::labelOf(channel, crossServer_));
}

void ChatSystem::setCrossServer(bool on) {
    // Set first, because `setSendChannel` at the end reads it for the button's label.
    crossServer_ = on;
    for (int index = 0; index < std::ssize(kTabChannels); ++index) {
        tabs_->tabAt(index)->setLabel(ChannelType::labelOf(kTabChannels.at(index), on));
    }
    std::vector<std::string> shieldLabels;
    for (int channel = ChannelType::WORLD; channel <= ChannelType::SCENE; ++channel) {
        shieldLabels.push_back(ChannelType::labelOf(channel, on));
    }
    shields_->setDataProvider(shieldLabels);
    chooser_->setCrossServer(on);
    history_->setCrossServer(on);
    // The channel stays the same; the call only renews its label for the new mode.
    setSendChannel(composer_->channel);
}

void ChatSystem::setInputText(std::string_view text) {
    composer_->setInputText(text);
}

void ChatSystem::handleResponse(const ChatString& line) {
    // Checked on arrival only: a line already in the queue still shows if its channel is shielded
    // afterwards.
    if (!maskChannels.contains(line.channelType)) {
        enqueue(line);
    }
}

void ChatSystem::handleHornResponse(const ChatString& line) {
    // Horn lines skip the shield check.
    enqueue(line);
}

void ChatSystem::handleSystemResponse(int channel, int systemType, std::string content) {
    enqueue({.channelType = channel,
             .content = std::move(content),
             .systemType = systemType,
             .type = ChatString::Type::System});
}

void ChatSystem::handleBlessResponse(std::string text) {
    blessCache_.push_back(std::move(text));
    // The timer stops itself at the first tick that finds the cache empty, so an arrival has to
    // start it again.
    blessTimer_->start();
}

void ChatSystem::enqueue(ChatString line) {
    // One queue for all kinds keeps lines in their order of arrival across channels, horns and
    // system messages.
    chatCache_.push_back(std::move(line));
    lineTimer_->start();
}

void ChatSystem::showNextLine() {
    if (chatCache_.empty()) {
        lineTimer_->stop();
        return;
    }
    const ChatString line = std::move(chatCache_.front());
    chatCache_.pop_front();
    switch (line.type) {
    case ChatString::Type::Channel: history_->addMessage(line); break;
    case ChatString::Type::Horn:
        history_->addHornMessage(line);
        banner_->addMessage(line);
        break;
    case ChatString::Type::System: showSystemLine(line); break;
    }
}

void ChatSystem::showSystemLine(const ChatString& line) {
    using namespace SystemLineKind;
    const int kind = line.systemType;
    // These two kinds leave no trace in the history.
    if (kind != kNotice && kind != kLegend) {
        history_->addSystemMessage(line.channelType, kind, line.content);
    }
    const std::string_view shown = feedCalls::visibleText(line.content);
    if (kind == kNotice || kind == kScrollingHearsay) {
        Message::display(namesOfTokens(shown));
    } else if (kind < kTip || kind > kWedding) {
        Message::play(namesOfTokens(shown));
    }
}

void ChatSystem::showNextBlessings() {
    if (blessCache_.empty()) {
        blessTimer_->stop();
        return;
    }
    std::vector<std::string> texts;
    // Seven waiting blessings go out as 3, 3 and 1 on three ticks; the fourth tick stops the
    // timer.
    while (!blessCache_.empty() && texts.size() < kBlessingsAtOnce) {
        texts.push_back(std::move(blessCache_.front()));
        blessCache_.pop_front();
    }
    Message::displayBless(texts);
}

void ChatSystem::setFriendContextMenu(const TextEvent& link) {
    link.stopImmediatePropagation();
    const std::vector<std::string> fields = text::split(link.text, ",");
    // Taken once here, so that the menu or the followed link opens at the point of this tap.
    const Point touch = Stage::getInstance().pointer();
    if (fields.size() != kPlayerLinkFields) {
        followChatLink(fields, touch);
        return;
    }
    // Built at the first player link and then reused, since `open` gives it the new player and
    // place.
    if (!menu_) {
        menu_ = makeScaled<PlayerMenu>(PlayerMenu::Owner::ChatPanel);
    }
    // Drops the leading field and passes on the four that remain.
    menu_->open(chatMarkup::playerOfTarget(std::span(fields).subspan(1)), touch);
}

} // namespace korivan
