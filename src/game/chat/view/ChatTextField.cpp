#include "game/chat/view/ChatTextField.hpp"

#include "display/Stage.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kFirstRowY = 2;
constexpr double kBottomMargin = 3;
constexpr double kWheelStep = 23;

} // namespace

ChatTextField::ChatTextField(double w, double h) : content_(add<ScrollPaneContent>()), window_(0, 0, w, h) {
    setMouseEnabled(false);
    setScrollRect(window_);
    content_->setMouseEnabled(false);
    for (std::size_t i = 0; i < MAX_COUNT; ++i) {
        spareRows_.push_back(make<FaceTextField>(w));
        spareRows_.back()->addEventListener(FaceTextField::CONVERTED, this, &ChatTextField::onRowConverted);
    }
    addEventListener(MouseEvent::MOUSE_DOWN, this, &ChatTextField::onPress);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_WHEEL, this, &ChatTextField::onWheel);
}

bool ChatTextField::hasList(int channel) const {
    return channel >= 0 && channel < std::ssize(lists_);
}

void ChatTextField::addMessage(const ChatString& line) {
    if (!hasList(line.channelType)) {
        return;
    }
    const ChatVo entry{chatMarkup::channelLine(line, crossServer_), chatMarkup::nameLink(line),
                       line.channelType};
    if (line.channelType > ChannelType::WORLD) {
        store(line.channelType, entry);
    }
    store(ChannelType::TOTAL, entry);
}

void ChatTextField::addHornMessage(const ChatString& line) {
    const ChatVo entry{chatMarkup::hornLine(line), chatMarkup::nameLink(line), line.channelType};
    for (const int list : {ChannelType::TOTAL, ChannelType::SCENE, ChannelType::HORDE,
                           ChannelType::FACTION_INFO, ChannelType::TEAM_GROUP}) {
        store(list, entry);
    }
}

void ChatTextField::addSystemMessage(int channel, int systemType, std::string_view text) {
    store(ChannelType::TOTAL, {chatMarkup::systemLine(systemType, text), {}, channel});
}

void ChatTextField::store(int list, const ChatVo& entry) {
    std::deque<ChatVo>& entries = lists_.at(list);
    if (entries.size() == MAX_COUNT) {
        entries.pop_front();
    }
    entries.push_back(entry);
    if (list == currentChannel_ && !stop_) {
        render(entry);
        restack();
        content_->setY(lowestY());
    }
}

/// Into a spare row or, when all are in use, into the one with the oldest line.
void ChatTextField::render(const ChatVo& entry) {
    if (spareRows_.empty()) {
        rows_.push_back(rows_.front());
        rows_.pop_front();
    } else {
        rows_.push_back(spareRows_.back());
        spareRows_.pop_back();
    }
    const Ref<FaceTextField>& row = rows_.back();
    if (entry.channel == ChannelType::SYSTEM_MESSAGE) {
        row->appendSystemChatText(entry.content);
    } else {
        row->appendChatText(entry.content, entry.htmlName);
    }
    content_->addChild(row);
}

void ChatTextField::displayData() {
    content_->clear();
    for (const Ref<FaceTextField>& row : std::exchange(rows_, {})) {
        row->clear();
        spareRows_.push_back(row);
    }
    for (const ChatVo& entry : lists_.at(currentChannel_)) {
        render(entry);
    }
    restack();
    content_->setY(lowestY());
}

void ChatTextField::restack() {
    double pos = kFirstRowY;
    for (const Ref<FaceTextField>& row : rows_) {
        row->setY(pos);
        pos += std::ceil(row->height());
    }
    content_->setHeight(pos + kBottomMargin);
}

double ChatTextField::lowestY() const {
    return std::min(0.0, window_.height - content_->height());
}

void ChatTextField::onRowConverted() {
    const bool wasAtBottom = content_->y() <= lowestY();
    restack();
    if (wasAtBottom) {
        content_->setY(lowestY());
    }
}

void ChatTextField::switchChannel(int channel) {
    if (channel != currentChannel_ && hasList(channel)) {
        currentChannel_ = channel;
        displayData();
    }
}

void ChatTextField::setStop(bool stop) {
    if (std::exchange(stop_, stop) && !stop) {
        displayData();
    }
}

void ChatTextField::clearData() {
    lists_.fill({});
    displayData();
}

void ChatTextField::setHeight(double height) {
    window_.height = height;
    setScrollRect(window_);
    setVisible(height > 0);
    content_->setY(lowestY());
}

void ChatTextField::onPress(const MouseEvent& event) {
    motion_.press(*content_, globalToLocal(event.stagePoint()).y);
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &ChatTextField::onDrag);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &ChatTextField::onRelease);
    addEventListener(ENTER_FRAME, this, &ChatTextField::glide);
}

void ChatTextField::onDrag(const MouseEvent& event) {
    motion_.follow(*content_, globalToLocal(event.stagePoint()).y);
}

void ChatTextField::onRelease() {
    motion_.release();
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &ChatTextField::onDrag);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &ChatTextField::onRelease);
}

void ChatTextField::glide() {
    if (motion_.step(*content_, window_.height)) {
        removeEventListener(ENTER_FRAME, this, &ChatTextField::glide);
    }
}

void ChatTextField::onWheel(const MouseEvent& event) {
    if (isShown() && window_.contains(globalToLocal(event.stagePoint()))) {
        content_->setY(
            std::clamp(content_->y() + (event.delta > 0 ? kWheelStep : -kWheelStep), lowestY(), 0.0));
    }
}

void ChatTextField::dispose() {
    clearData();
    Stage::getInstance().removeEventListeners(this);
    removeEventListeners(this);
    removeChildren();
}

} // namespace korivan
