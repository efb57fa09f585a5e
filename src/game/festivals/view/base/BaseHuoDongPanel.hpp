/// The base of the festival panels that take their pages from the activity configuration: a background, one
/// page at a time behind a pager, and the page-state requests of the page shown.
#pragma once

#include "display/Sprite.hpp"
#include "game/festivals/HuoDongItemVO.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class FestivalBackground;
class NewPage;
struct SCMD15092;

/// A panel builds all its pages once, in `initPages`, and hears every page-state reply for its whole life,
/// shown or not: replies carry no address, so a panel acts on each request type it knows, whoever asked.
class BaseHuoDongPanel : public Sprite {
public:
    explicit BaseHuoDongPanel(std::string bgUrl);

    const Ref<Sprite>& bgContainer() const { return bgContainer_; }
    const std::vector<Ref<Sprite>>& pageList() const { return pageList_; }
    const Ref<NewPage>& pager() const { return pageCom_; }
    /// Page 1 of all, which asks for its state.
    void setDefaultIndex();
    /// Empties the pager, so that the next `setDefaultIndex` shows page 1 again.
    void clear();

    /// 0 "领取" disabled, 1 "领取" enabled, 2 "已领取" disabled; any other state changes nothing.
    static void setBtnState(CustomButton& button, int state);
    /// `CHECK_HUODONG_STATE` and `GET_HUODONG_GIFT`, which the event controller turns into requests.
    static void askState(int requestType);
    static void askGift(int requestType);

protected:
    void init() override;
    virtual void configUI();
    /// Asks for the state of each request type that page `page` shows.
    virtual void requestHuoDongState(int page);
    virtual void initEventListener();
    virtual void onResponseHuoDongStateHandler(const SCMD15092& reply);
    virtual void initBg();
    virtual void initPages();
    /// The rules of one activity: its number and name, its time, then its rule lines.
    virtual Ref<CustomTextfield> createIntroTxt(const HuoDongItemVO& item,
                                                std::string_view color = "#C03600");
    /// A wrapped text that cannot be selected and grows downwards.
    virtual Ref<CustomTextfield> createCommonTxt(double width = 590, std::uint32_t color = 0xFFFFFF);

    /// The configuration's item of that id; an item that the file lacks reads as one with that id and no
    /// texts.
    static HuoDongItemVO configItem(int id);
    /// A new page, appended to the list, that begins with the intro block of item `id`; `intro` is set to it.
    Ref<Sprite> addIntroPage(int id, Ref<CustomTextfield>* intro = nullptr);

private:
    void onPageChange(int page);

    std::string bgUrl_;
    Ref<Sprite> bgContainer_;
    Ref<Sprite> contentContainer_;
    Ref<NewPage> pageCom_;
    std::vector<Ref<Sprite>> pageList_;
};

} // namespace korivan
