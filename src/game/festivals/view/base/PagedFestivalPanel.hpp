/// The base of the festival panels that carry their own texts: a background, a book of pages behind the
/// standard pager, and the page-state replies of the bus.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class CustomPages;
class CustomTextfield;
struct SCMD15092;

class PagedFestivalPanel : public Sprite {
public:
    const std::vector<Ref<Sprite>>& pageList() const { return pageList_; }
    const Ref<CustomPages>& pager() const { return pageCom_; }
    const Ref<Sprite>& bgContainer() const { return bgContainer_; }
    /// Page 1 of all, shown again even when it is shown already.
    virtual void setDefaultIndex();

protected:
    explicit PagedFestivalPanel(std::string bgUrl);

    /// Builds the pages, shows page 1 and starts hearing the page states, in that order.
    void init() override;
    virtual void buildPages() = 0;
    /// Page `page`, counted from 1, has just been shown.
    virtual void pageShown(int page);
    /// False for a panel that is handed its states rather than hearing them.
    virtual bool hearsStates() const { return true; }
    virtual void onResponseHuoDongStateHandler(const SCMD15092& reply);

    /// A new page, appended to the list, that begins with `html` wrapped at `width`, unless it is empty.
    Ref<Sprite> addPage(const std::string& html, double width = 590, Ref<CustomTextfield>* intro = nullptr);

private:
    void onPageChange(int page);

    std::string bgUrl_;
    Ref<Sprite> bgContainer_;
    Ref<Sprite> contentContainer_;
    Ref<CustomPages> pageCom_;
    std::vector<Ref<Sprite>> pageList_;
};

/// The introduction of a page of a festival: its caption, its time, "活动内容:" and the numbered rules;
/// `extraTimes` are further lines after the time line, as "领取时间：…".
std::string festivalIntro(std::string_view caption, std::string_view time,
                          const std::vector<std::string>& rules,
                          const std::vector<std::string>& extraTimes = {});

} // namespace korivan
