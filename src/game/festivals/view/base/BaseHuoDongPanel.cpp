/*
 * Builds a festival panel from steps that derived panels override, and swaps its pages as the
 * pager turns. `init` lays out the background, content holder and pager, has the pages built, then
 * listens for state replies. The pager's change event puts one page into the holder and asks for
 * that page's state. The answer arrives over the event bus in the reply handler, which does
 * nothing here.
 */
#include "game/festivals/view/base/BaseHuoDongPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/FestivalBackground.hpp"
#include "ui/navigation/NewPage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kBgAt{10, 30};
constexpr Point kContentAt{45, 135};
constexpr Point kPagerAt{110, 383};
constexpr double kPagerWidth = 400;

} // namespace

BaseHuoDongPanel::BaseHuoDongPanel(std::string bgUrl) : bgUrl_(std::move(bgUrl)) {}

// The virtual steps run from here and not from the constructor, where overrides of a derived panel
// would not be reached yet. The pages are built before the listener is added, so a reply handler
// finds them in place.
void BaseHuoDongPanel::init() {
    configUI();
    initEventListener();
}

// The holders and the pager exist before `initBg` and `initPages` run, so overrides may use them.
// No page is opened here; that takes `setDefaultIndex`.
void BaseHuoDongPanel::configUI() {
    bgContainer_ = place<Sprite>(*this, kBgAt.x, kBgAt.y);
    bgContainer_->setName("bgContainer");
    contentContainer_ = place<Sprite>(*this, kContentAt.x, kContentAt.y);
    contentContainer_->setName("pageContent");
    pageCom_ = place<NewPage>(*this, kPagerAt.x, kPagerAt.y, kPagerWidth);
    pageCom_->setName("pager");
    pageCom_->addEventListener(NewPage::PAGES_CHANGE, this, &BaseHuoDongPanel::onPageChange);
    initBg();
    initPages();
}

void BaseHuoDongPanel::requestHuoDongState(int /*page*/) {}

void BaseHuoDongPanel::initEventListener() {
    bus().addWeakEventListener(EventName::RESPONSE_HUODONG_STATE, this,
                               &BaseHuoDongPanel::onResponseHuoDongStateHandler);
}

void BaseHuoDongPanel::onResponseHuoDongStateHandler(const SCMD15092& /*reply*/) {}

void BaseHuoDongPanel::initBg() {
    bgContainer_->add<FestivalBackground>(bgUrl_);
}

void BaseHuoDongPanel::initPages() {}

Ref<CustomTextfield> BaseHuoDongPanel::createIntroTxt(const HuoDongItemVO& item, std::string_view color) {
    Ref<CustomTextfield> intro = make<CustomTextfield>(false);
    intro->setSelectable(false);
    intro->setWordWrap(true);
    intro->setMultiline(true);
    intro->setAutoSize(TextFieldAutoSize::LEFT);
    intro->setWidth(590);
    intro->setSize(12);
    intro->setColor(0x000000);
    // The colour covers the heading only: the font tag closes before the rule lines, which keep
    // the black set above.
    std::string html =
        fmt::format("<font color='{0}'><b>活动{1}：{2}<br>活动时间：{3}<br>活动内容：</b></font><br>", color,
                    item.id(), item.name(), item.timeStr());
    for (const std::string& line : item.introList()) {
        html += line;
        html += "<br>";
    }
    intro->setHtmlText(html);
    return intro;
}

Ref<CustomTextfield> BaseHuoDongPanel::createCommonTxt(double width, std::uint32_t color) {
    Ref<CustomTextfield> text = make<CustomTextfield>();
    text->setSelectable(false);
    text->setWordWrap(true);
    text->setMultiline(true);
    text->setAutoSize(TextFieldAutoSize::LEFT);
    text->setWidth(width);
    text->setColor(color);
    return text;
}

HuoDongItemVO BaseHuoDongPanel::configItem(int id) {
    // The result is a copy, so callers need no null check; for an unknown id the intro still gets
    // built, with blank name and time.
    if (const HuoDongItemVO* const item = HuoDongConfigManager::getInstance().getHuoDongDataById(id)) {
        return *item;
    }
    return HuoDongItemVO(id, {}, {}, {});
}

Ref<Sprite> BaseHuoDongPanel::addIntroPage(int id, Ref<CustomTextfield>* intro) {
    Ref<Sprite> page = make<Sprite>();
    // Named before it is appended, so the first page is page1, in step with the pager's count from
    // 1.
    page->setName(fmt::format("page{}", pageList_.size() + 1));
    Ref<CustomTextfield> text = createIntroTxt(configItem(id));
    text->setName("intro");
    page->addChild(text);
    if (intro != nullptr) {
        *intro = text;
    }
    pageList_.push_back(page);
    return page;
}

void BaseHuoDongPanel::askState(int requestType) {
    bus().dispatchEvent(EventName::CHECK_HUODONG_STATE, int{requestType});
}

void BaseHuoDongPanel::askGift(int requestType) {
    bus().dispatchEvent(EventName::GET_HUODONG_GIFT, int{requestType});
}

void BaseHuoDongPanel::setDefaultIndex() {
    // There is no pager before `init`, and the call then does nothing. The page count is read
    // here, so pages added later need another call.
    if (pageCom_) {
        pageCom_->setMax(static_cast<int>(pageList_.size()));
        pageCom_->setCurrentIndex(1);
    }
}

void BaseHuoDongPanel::clear() {
    if (pageCom_) {
        pageCom_->clear();
    }
}

void BaseHuoDongPanel::setBtnState(CustomButton& button, int state) {
    switch (state) {
    case 0:
        button.setLabel("领取");
        button.setEnabled(false);
        break;
    case 1:
        button.setLabel("领取");
        button.setEnabled(true);
        break;
    case 2:
        button.setLabel("已领取");
        button.setEnabled(false);
        break;
    default: break;
    }
}

// Pages count from 1, the list from 0: page 2 shows `pageList_[1]`. A number outside the list
// leaves the content empty and asks for nothing. Removed pages stay alive in the list and keep
// their state for the next showing.
void BaseHuoDongPanel::onPageChange(int page) {
    contentContainer_->removeChildren();
    if (page >= 1 && page <= std::ssize(pageList_)) {
        contentContainer_->addChild(pageList_[static_cast<std::size_t>(page) - 1]);
        requestHuoDongState(page);
    }
}

} // namespace korivan
