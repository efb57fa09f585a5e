#include "game/chat/view/ChatTextField.hpp"

#include "display/HitTester.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "platform/Clock.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/scrolling/TapGuard.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kFirstRowY = 2;
constexpr double kBottomMargin = 3;
constexpr double kWheelStep = 23;
/// How long a player takes to see that the lines have moved and to hold back the finger aimed at a line: a
/// press comes for what was shown that long before it.
constexpr std::int64_t kSeenMilliseconds = 350;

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
    addEventListener(TextEvent::LINK, this, &ChatTextField::onRowLink);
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
        std::vector<Placed> before = placement();
        render(entry);
        restack();
        rest();
        moved(std::move(before));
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
    lines_[row.get()] = ++lineCount_;
    if (entry.channel == ChannelType::SYSTEM_MESSAGE) {
        row->appendSystemChatText(entry.content);
    } else {
        row->appendChatText(entry.content, entry.htmlName);
    }
    content_->addChild(row);
}

void ChatTextField::displayData() {
    // The player chose what to show: what stood before is not what they aim at.
    shown_.clear();
    content_->clear();
    for (const Ref<FaceTextField>& row : std::exchange(rows_, {})) {
        row->clear();
        spareRows_.push_back(row);
    }
    for (const ChatVo& entry : lists_.at(currentChannel_)) {
        render(entry);
    }
    restack();
    rest();
}

void ChatTextField::restack() {
    double pos = kFirstRowY;
    for (const Ref<FaceTextField>& row : rows_) {
        row->setScrollRect(std::nullopt);
        row->setY(pos);
        pos += std::ceil(row->height());
    }
    content_->setHeight(pos + kBottomMargin);
}

void ChatTextField::rest() {
    content_->setY(restingY());
    // A line that the view's top cuts shows its start, where its channel and speaker stand, in the room that
    // its tail would take, rather than a stray last row of it: as many of its rows as that room holds whole,
    // down on the line under it, and none where not even one fits.
    const double viewTop = -content_->y();
    for (const Ref<FaceTextField>& row : rows_) {
        const double room = row->y() + row->height() - viewTop;
        if (row->y() < viewTop && room > 0) {
            const double shown = std::floor(row->heightOfWholeRowsWithin(room));
            row->setY(viewTop + room - shown);
            row->setScrollRect(Rect(0, 0, window_.width, shown));
            break;
        }
    }
}

double ChatTextField::shownHeight(const FaceTextField& row) {
    const std::optional<Rect> clip = row.scrollRect();
    return clip ? clip->height : row.height();
}

double ChatTextField::lowestY() const {
    return std::min(0.0, window_.height - content_->height());
}

double ChatTextField::restingY() const {
    // A newest line taller than the view, as in the folded panel, shows from its start, where its speaker
    // stands, rather than the wrapped tail alone.
    const double newestFromItsTop = rows_.empty() ? 0.0 : kFirstRowY - rows_.back()->y();
    return std::min(0.0, std::max(lowestY(), newestFromItsTop));
}

void ChatTextField::onRowConverted() {
    std::vector<Placed> before = placement();
    const bool wasAtRest = content_->y() <= restingY();
    const double y = content_->y();
    restack();
    if (wasAtRest) {
        rest();
    } else {
        content_->setY(y);
    }
    moved(std::move(before));
}

std::vector<ChatTextField::Placed> ChatTextField::placement() const {
    std::vector<Placed> placed;
    placed.reserve(rows_.size());
    for (const Ref<FaceTextField>& row : rows_) {
        placed.push_back({row, lines_.at(row.get()), content_->y() + row->y()});
    }
    return placed;
}

void ChatTextField::moved(std::vector<Placed> before) {
    const std::int64_t now = Clock::getInstance().now();
    while (!shown_.empty() && shown_.front().until < now - kSeenMilliseconds) {
        shown_.pop_front();
    }
    const std::vector<Placed> after = placement();
    const auto same = [](const Placed& one, const Placed& other) {
        return one.row.get() == other.row.get() && one.line == other.line && one.top == other.top;
    };
    if (!std::ranges::equal(before, after, same)) {
        shown_.push_back({std::move(before), now});
    }
}

std::optional<std::string> ChatTextField::seenLinkAt(Point stagePoint) const {
    const Point local = globalToLocal(stagePoint);
    if (!window_.contains(local)) {
        return std::nullopt;
    }
    // The rows as they stood a moment ago, when the player took aim; as they stand, if they have not moved
    // since then, or if no line stood there then.
    const std::int64_t aimedAt = Clock::getInstance().now() - kSeenMilliseconds;
    const auto shown =
        std::ranges::find_if(shown_, [aimedAt](const Layout& layout) { return layout.until > aimedAt; });
    if (shown != shown_.end()) {
        if (const std::optional<std::optional<std::string>> seen = linkIn(shown->rows, local)) {
            return *seen;
        }
    }
    return linkIn(placement(), local).value_or(std::nullopt);
}

std::optional<std::optional<std::string>> ChatTextField::linkIn(const std::vector<Placed>& rows,
                                                                Point local) const {
    for (const Placed& placed : rows) {
        const Ref<FaceTextField> row = placed.row.lock();
        if (!row || local.y < placed.top || local.y >= placed.top + shownHeight(*row)) {
            continue;
        }
        // A row that has taken another line since no longer shows what the player saw.
        if (row->parent().get() != content_.get() || lines_.at(row.get()) != placed.line) {
            return std::optional<std::string>();
        }
        const Point inRow(local.x - content_->x() - row->x(), local.y - placed.top);
        auto* const field = dynamic_cast<TextField*>(HitTester::pick(*row, inRow));
        if (field == nullptr) {
            return std::optional<std::string>();
        }
        return field->linkAt(field->globalToLocal(row->localToGlobal(inRow)));
    }
    return std::nullopt;
}

void ChatTextField::onRowLink(const TextEvent& link) {
    // A row's own link is the one under the finger as it lifted; the player's is the one it came down on,
    // passed on at the release.
    if (!isPassingLink_) {
        link.stopPropagation();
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
    restack();
    rest();
}

void ChatTextField::onPress(const MouseEvent& event) {
    pressedAt_ = event.stagePoint();
    pressedLink_ = seenLinkAt(pressedAt_);
    motion_.press(*content_, globalToLocal(event.stagePoint()).y);
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &ChatTextField::onDrag);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &ChatTextField::onRelease);
    addEventListener(ENTER_FRAME, this, &ChatTextField::glide);
}

void ChatTextField::onDrag(const MouseEvent& event) {
    // Dragged, the lines run on as they are, the cut one with its tail.
    restack();
    motion_.follow(*content_, globalToLocal(event.stagePoint()).y);
}

void ChatTextField::onRelease(const MouseEvent& event) {
    motion_.release();
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &ChatTextField::onDrag);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &ChatTextField::onRelease);
    // A finger that dragged the lines tapped nothing.
    const std::optional<std::string> tapped = std::exchange(pressedLink_, std::nullopt);
    if (tapped && Point::distance(pressedAt_, event.stagePoint()) <= TapGuard::kSlop && isShown()) {
        TextEvent link;
        link.text = *tapped;
        isPassingLink_ = true;
        bubbleEvent(TextEvent::LINK, link);
        isPassingLink_ = false;
    }
}

void ChatTextField::glide() {
    if (motion_.step(*content_, window_.height)) {
        removeEventListener(ENTER_FRAME, this, &ChatTextField::glide);
    }
}

void ChatTextField::onWheel(const MouseEvent& event) {
    if (isShown() && window_.contains(globalToLocal(event.stagePoint()))) {
        shown_.clear(); // The player moves the lines, and aims at them where they go.
        restack();
        content_->setY(
            std::clamp(content_->y() + (event.delta > 0 ? kWheelStep : -kWheelStep), lowestY(), 0.0));
    }
}

void ChatTextField::dispose() {
    clearData();
    lines_.clear();
    Stage::getInstance().removeEventListeners(this);
    removeEventListeners(this);
    removeChildren();
}

} // namespace korivan
