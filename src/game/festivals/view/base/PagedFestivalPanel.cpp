/*
 * Runs a festival panel whose pages a derived class builds in `buildPages`. `init` sets up the
 * holders and the pager, has the pages built and opens the first. From then on the pager's change
 * event swaps the page in the holder and calls `pageShown`. `festivalIntro` makes the opening text
 * that such a page can be given.
 */
#include "game/festivals/view/base/PagedFestivalPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/base/FestivalBackground.hpp"
#include "game/festivals/view/base/festivalPage.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kBgAt{10, 30};
constexpr Point kContentAt{45, 135};
constexpr double kPagerMiddle = 330;
constexpr double kPagerY = 383;
constexpr char kDarkRed[] = "#8B0000";

} // namespace

PagedFestivalPanel::PagedFestivalPanel(std::string bgUrl) : bgUrl_(std::move(bgUrl)) {}

// The order matters: the change listener is added before page 1 is opened, and the pages are built
// before `setDefaultIndex` counts them. `buildPages` can therefore already use the holders and the
// pager.
void PagedFestivalPanel::init() {
    bgContainer_ = place<Sprite>(*this, kBgAt.x, kBgAt.y);
    bgContainer_->setName("bgContainer");
    bgContainer_->add<FestivalBackground>(bgUrl_);
    contentContainer_ = place<Sprite>(*this, kContentAt.x, kContentAt.y);
    contentContainer_->setName("pageContent");
    pageCom_ = place<CustomPages>(*this, 0, kPagerY);
    pageCom_->setName("pager");
    pageCom_->addEventListener(CustomPages::PAGES_CHANGE, this, &PagedFestivalPanel::onPageChange);
    buildPages();
    setDefaultIndex();
    pageCom_->centerOn(kPagerMiddle);
    // State replies are heard only by panels that ask for them; this comes after page 1 has been
    // opened.
    if (hearsStates()) {
        bus().addWeakEventListener(EventName::RESPONSE_HUODONG_STATE, this,
                                   &PagedFestivalPanel::onResponseHuoDongStateHandler);
    }
}

// Needs the pager, so it must not be called before `init`.
void PagedFestivalPanel::setDefaultIndex() {
    pageCom_->update(static_cast<int>(pageList_.size()), 1);
}

void PagedFestivalPanel::pageShown(int /*page*/) {}

void PagedFestivalPanel::onResponseHuoDongStateHandler(const SCMD15092& /*reply*/) {}

// Appends a page, with the text at its top if there is one. Empty `html` gives a bare page and
// leaves `*intro` as it was, so a caller should start with a null reference.
Ref<Sprite> PagedFestivalPanel::addPage(const std::string& html, double width, Ref<CustomTextfield>* intro) {
    Ref<Sprite> page = make<Sprite>();
    page->setName(fmt::format("page{}", pageList_.size() + 1));
    if (!html.empty()) {
        const Ref<CustomTextfield> text = addStateLine(*page, 0, 0, html, 0x000000, width, 12);
        text->setName("intro");
        if (intro != nullptr) {
            *intro = text;
        }
    }
    pageList_.push_back(page);
    return page;
}

void PagedFestivalPanel::onPageChange(int page) {
    contentContainer_->removeChildren();
    // Pages count from 1; a number outside the list leaves the holder empty and `pageShown`
    // uncalled.
    if (page >= 1 && page <= std::ssize(pageList_)) {
        contentContainer_->addChild(pageList_[static_cast<std::size_t>(page) - 1]);
        pageShown(page);
    }
}

// Heading, times and the rules' caption are dark red; the rules follow outside the font tag.
std::string festivalIntro(std::string_view caption, std::string_view time,
                          const std::vector<std::string>& rules, const std::vector<std::string>& extraTimes) {
    std::string html =
        fmt::format("<font color='{0}'><b>{1}</b><br><br><b>活动时间：{2}</b><br>", kDarkRed, caption, time);
    for (const std::string& line : extraTimes) {
        html += fmt::format("<b>{}</b><br>", line);
    }
    html += "<br><b>活动内容:</b></font><br>";
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // Rules are numbered from 1, so the first reads "1、" and then its text.
        html += fmt::format("{}、{}<br>", i + 1, rules[i]);
    }
    return html;
}

} // namespace korivan
