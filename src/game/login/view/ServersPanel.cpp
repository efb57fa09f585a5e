/*
 * Shows the servers on two pages, each with a choice of its own, and the visible page decides
 * which choice counts. setData replaces the list, resets both choices and redraws. The buttons
 * know only their index; a tap turns it into a choice and redraws that page. initIpAndPorts then
 * writes the address of the chosen server into ConfigManager, where the rest of the login finds
 * it. The enter and return buttons are exposed for the owner, as no tap on them is handled here.
 */
#include "game/login/view/ServersPanel.hpp"

#include "core/ConfigManager.hpp"
#include "display/text/TextField.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "game/login/view/loginToast.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The first page has a column of recommended servers and one of own servers.
constexpr int kShortlistRows = 3;
constexpr int kColumns = 2;
constexpr int kServersPerPage = 8;

constexpr int kButtonStyle = 28;
constexpr Point kButtonSize{260, 45};
constexpr Point kFirstButton{130, 122};
constexpr Point kButtonPitch{280, 52};

// An index outside the list gives null instead of an error, which lets the pages ask for more
// entries than there are. The pointer is good only until the list changes.
template <class T>
const T* elementAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

void highlight(CustomButton& button, bool on) {
    button.setSelected(on);
    button.setSelected("Button_OverSkin28", on);
}

} // namespace

ServersPanel::ServersPanel() {
    const auto art = placeSymbol<Sprite>(*this, "ServersMc");
    shortlistPage_ = art->child<Sprite>("p_1");
    allPage_ = art->child<Sprite>("p_2");
    pageLabel_ = allPage_->findChild<TextField>("pageTxt");
    enterBtn = art->child("__enterBtn");
    returnBtn = art->child("__returnBtn");
    returnBtn->setVisible(!PlatformManager::hasChannel());

    // Filled column by column: 0 to 2 are the left column, 3 to 5 the right one. Button 4 is
    // column 1, row 1, and so stands at x 410, y 174.
    for (int i = 0; i < kColumns * kShortlistRows; ++i) {
        shortlistButtons_.push_back(addServerButton(*shortlistPage_, fmt::format("n_{}", i),
                                                    i / kShortlistRows, i % kShortlistRows,
                                                    {this, [this, i] { onBtnClick1(i); }}));
    }
    // Filled row by row, unlike the first page: button 5 is column 1, row 2, at x 410, y 226.
    for (int i = 0; i < kServersPerPage; ++i) {
        allButtons_.push_back(addServerButton(*allPage_, fmt::format("s_{}", i), i % kColumns, i / kColumns,
                                              {this, [this, i] { onBtnClick2(i); }}));
    }
    onTap(shortlistPage_->child("changeBtn"), {this, &ServersPanel::onClickChangeBtn});
    onTap(allPage_->child("changeBtn"), {this, &ServersPanel::onClickChangeBtn});
    onTap(allPage_->child("preBtn"), {this, [this] { onClickChangePage(-1); }});
    onTap(allPage_->child("nextBtn"), {this, [this] { onClickChangePage(1); }});
    showPage(false);
}

Ref<CustomButton> ServersPanel::addServerButton(Sprite& page, const std::string& name, int column, int row,
                                                const Callback<>& onClick) {
    Ref<CustomButton> button = addButton(page, "",
                                         {.x = kFirstButton.x + column * kButtonPitch.x,
                                          .y = kFirstButton.y + row * kButtonPitch.y,
                                          .width = kButtonSize.x,
                                          .height = kButtonSize.y,
                                          .style = kButtonStyle,
                                          .name = name});
    button->setToggle(true);
    onTap(button, onClick);
    return button;
}

void ServersPanel::setData(ServerList list) {
    list_ = std::move(list);
    page_ = 0;
    allChoice_ = 0;
    shortlistChoice_.reset();
    // The first own server sits on button 3, the top of the right column. The choices have to be
    // settled before the updates below, which read them for the highlight.
    if (!list_.own.empty()) {
        shortlistChoice_ = kShortlistRows;
    } else if (!list_.recommended.empty()) {
        shortlistChoice_ = 0;
    }
    updatePage1();
    updatePage2();
    showPage(false);
}

// An empty list leaves allChoice_ at 0, which is past its end, so the result is 0 there too.
int ServersPanel::currSelected() const {
    if (allPage_->visible()) {
        const ServerListEntry* const server = elementAt(list_.servers, allChoice_);
        return server != nullptr ? server->sn : 0;
    }
    return shortlistChoice_ ? shortlistedAt(*shortlistChoice_).value_or(0) : 0;
}

bool ServersPanel::initIpAndPorts() const {
    // The shortlists hold numbers only, so the entry with the address is looked up by number.
    // Without a choice on the first page the lookup is skipped.
    const bool hasChoice = allPage_->visible() || shortlistChoice_;
    const ServerListEntry* const server = hasChoice ? list_.find(currSelected()) : nullptr;
    if (server == nullptr) {
        return false;
    }
    ConfigManager& config = ConfigManager::getInstance();
    config.phpUrl = server->phpurl;
    config.ip = server->url;
    config.port = server->serverport;
    config.sn = server->sn;
    return true;
}

// Button 2 reads recommended[2] and button 4 reads own[1]. A column shows at most three servers,
// and a shorter list gives nothing for the buttons that are left over.
std::optional<int> ServersPanel::shortlistedAt(int button) const {
    const int* const number =
        elementAt(button < kShortlistRows ? list_.recommended : list_.own, button % kShortlistRows);
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

void ServersPanel::onBtnClick1(int button) {
    shortlistChoice_ = button;
    updatePage1();
}

// The choice is a position in the whole list: button 3 on page index 2 is 19. It therefore
// survives paging, and its highlight returns with its page.
void ServersPanel::onBtnClick2(int button) {
    allChoice_ = page_ * kServersPerPage + button;
    updatePage2();
}

void ServersPanel::onClickChangeBtn() {
    showPage(!allPage_->visible());
}

// The target is tested before page_ changes, so a refused step leaves the page and its buttons
// untouched.
void ServersPanel::onClickChangePage(int step) {
    if (page_ + step > lastPage()) {
        showLoginToast("当前是最后一面！");
    } else if (page_ + step < 0) {
        showLoginToast("当前是第一面！");
    } else {
        page_ += step;
        updatePage2();
    }
}

// More than looks depends on this: currSelected reads the visibility of allPage_ to know which
// choice is meant.
void ServersPanel::showPage(bool all) {
    shortlistPage_->setVisible(!all);
    allPage_->setVisible(all);
}

void ServersPanel::updatePage1() {
    int index = 0;
    for (const Ref<CustomButton>& button : shortlistButtons_) {
        const std::optional<int> number = shortlistedAt(index);
        const ServerListEntry* const server = number ? list_.find(*number) : nullptr;
        // A shortlisted number that is not in the list keeps its button, with an empty label;
        // choosing it makes initIpAndPorts return false.
        button->setVisible(number.has_value());
        button->setLabel(server != nullptr ? server->wangluo : "");
        highlight(*button, shortlistChoice_ == index);
        ++index;
    }
    if (const Ref<DisplayObject> noneYet = shortlistPage_->findChild("noOwnServer")) {
        noneYet->setVisible(list_.own.empty());
    }
}

// With 10 servers, page index 1 covers positions 8 to 15: two buttons are filled and six are
// hidden.
void ServersPanel::updatePage2() {
    int position = page_ * kServersPerPage;
    for (const Ref<CustomButton>& button : allButtons_) {
        const ServerListEntry* const server = elementAt(list_.servers, position);
        button->setVisible(server != nullptr);
        button->setLabel(server != nullptr ? server->wangluo : "");
        highlight(*button, position == allChoice_);
        ++position;
    }
    if (pageLabel_) {
        pageLabel_->setText(fmt::format("{} / {}", page_ + 1, lastPage() + 1));
    }
}

int ServersPanel::lastPage() const {
    return pageCount(static_cast<int>(list_.servers.size()), kServersPerPage) - 1;
}

} // namespace korivan
