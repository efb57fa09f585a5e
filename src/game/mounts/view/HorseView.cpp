/*
 * Runs the mount window and its pages. setIsPop builds the contents on opening and tears them down
 * on closing, so page references are valid only in between. Navigation events from the overview
 * reach selectPage, which filters the request, asks refuses(), and hands over to enterPage to swap
 * the page and request its data. The overview stays in place as the first child of pages_, while
 * the other pages are made on first use and kept until the window closes. pageIndex_ outlasts a
 * close, whereas selectedTab_ starts again from 0.
 */
#include "game/mounts/view/HorseView.hpp"

#include "game/crossserver/crossServerShield.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseAnagenesisView.hpp"
#include "game/mounts/view/HorseAttributeView.hpp"
#include "game/mounts/view/HorseDomesticateView.hpp"
#include "game/mounts/view/HorseIllustratedView.hpp"
#include "game/pets/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

// Places for the guide arrows that enterPage adds when the novice guide asks for them.
constexpr Point kOverviewArrow{280, 120};
constexpr Point kAlbumArrow{635, 170};
constexpr int kArrowLeft = 3;
constexpr int kArrowUp = 0;
/// Room for the side buttons, 30 wide at x 8, as in the goddess window.
constexpr double kSideColumnWidth = 36;

} // namespace

// A press on the mount window leaves its side windows (serve, rename, add) in front of it.
HorseView::HorseView() : PopContainer(1, false) {
    setName("horseWindow");
    setSize(800, 430);
    setImageTitle("horseTitle");
}

void HorseView::setIsPop(bool shown) {
    if (!shown) {
        // Closing a window that is not open ends here, so the teardown is not run a second time.
        if (!isPop()) {
            return;
        }
        PopContainer::setIsPop(false);
        // The automatic evolving has to be switched off before tearDown, which drops evolve_ and
        // would turn this call into one without effect.
        setAutoAnagen(false);
        tearDown();
        return;
    }
    // Clearing the other containers comes before this window is popped; in the reverse order it
    // would itself be among the open ones.
    PopManage::getInstance().removeAllContainer();
    PopContainer::setIsPop(true);
    setAutoAnagen(false);
    build();
    setCenter();
}

void HorseView::build() {
    // Opening an already open window keeps its contents; without this test a second body would be
    // laid over the first.
    if (built_) {
        return;
    }
    built_ = true;
    body_ = add<Sprite>();
    // The side buttons' column ends before the mount list's panel begins.
    placeSymbol(*body_, "role_title_bg", 6, 6, kSideColumnWidth)->setName("sideColumn");
    const auto petButton = place<CustomButton>(*body_, 8, 40, 25, "btn_name_nvpu", 30, 90);
    petButton->setName("p_0");
    onTap(petButton, {this, [this] {
                          // Closing comes first, then the event that PetController answers by
                          // opening the pet window, so the two halves change places.
                          setIsPop(false);
                          dispatcher.dispatchEvent(EventName::SHOW_UI_PET, true);
                      }});
    const auto mountButton = place<CustomButton>(*body_, 8, 136, 25, "btn_name_zuoqi", 30, 90);
    mountButton->setName("p_1");
    mountButton->setSelected("Button_OverSkin250", true);
    // 0 matches no page, so the first selectPage after building is let through even for the page
    // that pageIndex_ still names.
    selectedTab_ = 0;
    pages_ = place<Sprite>(*body_, 60, 30);
    overview_ = place<HorseAttributeView>(*pages_, 0, 0);
    // The position in kNavigation is the page number, so that array has to keep the order of
    // kOverview to kAlbum.
    for (int page = 0; page < std::ssize(HorseAttributeView::kNavigation); ++page) {
        overview_->addEventListener(*HorseAttributeView::kNavigation[page], this,
                                    [this, page] { selectPage(page); });
    } // The body covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void HorseView::tearDown() {
    if (!built_) {
        return;
    }
    built_ = false;
    // A page that enterPage has taken out of pages_ no longer hangs under body_, so each one is
    // disposed through its own reference. Pages that were not opened are empty and skipped.
    for (Ref<DisplayObject> page :
         std::initializer_list<Ref<DisplayObject>>{overview_, evolve_, train_, album_}) {
        if (page) {
            page->removeEventListeners(this);
            page->dispose();
        }
    }
    overview_ = {};
    evolve_ = {};
    train_ = {};
    album_ = {};
    pages_ = {};
    body_->dispose();
    removeChild(body_);
    body_ = {};
    selectedTab_ = 0;
}

bool HorseView::refuses(int page) const {
    // The soul page is subject to the cross-server check alone, while evolving and training also
    // need a fighting mount. The order of the tests means that at most one message is given here.
    if ((page == kEvolve || page == kTrain || page == kSoul) && refusedByCrossServerShield()) {
        return true;
    }
    if ((page == kEvolve || page == kTrain) && !HorseManager::getInstance().hasFightHorse()) {
        toast("当前没有出战坐骑");
        return true;
    }
    return false;
}

void HorseView::selectPage(int page) {
    // Tabs count from 1 and pages from 0, so page 2 is already on show when selectedTab_ is 3.
    if (!built_ || page < kOverview || page > kAlbum || page + 1 == selectedTab_) {
        return;
    }
    if (refuses(page)) {
        // A refused request goes back to the page last entered. The overview takes its place if
        // that is the refused page itself, as after reopening the window, or the soul page, which
        // has nothing of its own in pages_.
        enterPage(pageIndex_ == page || pageIndex_ == kSoul ? kOverview : pageIndex_);
        return;
    }
    enterPage(page);
}

void HorseView::enterPage(int page) {
    selectedTab_ = page + 1;
    // Child 0 is the overview and stays; whatever page lies above it is detached but kept in its
    // member for the next visit.
    while (pages_->numChildren() > 1) {
        pages_->removeChildAt(1);
    }
    // Leaving the evolve page ends its automatic run, which would otherwise go on out of sight.
    if (page != kEvolve) {
        setAutoAnagen(false);
    }
    // 0 stands for no fighting mount, because the overview and the album can be entered without
    // one.
    const int fightId =
        HorseManager::getInstance().hasFightHorse() ? HorseManager::getInstance().fightHorseVO()->id : 0;
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    switch (page) {
    case kOverview:
        overview_->updateAppendHorseList();
        if (guide.HorseOut) {
            TaskArrowStatic::getInstance().addArrowGuider(kOverviewArrow.x, kOverviewArrow.y, kArrowLeft,
                                                          this);
        }
        break;
    case kEvolve:
        if (!evolve_) {
            evolve_ = make<HorseAnagenesisView>();
        }
        pages_->addChild(evolve_);
        // The page is drawn at once from the data at hand, and the request after it brings newer
        // data. The train page follows the same pattern.
        evolve_->onUpdateHorseAnageInfo();
        dispatcher.dispatchEvent(EventName::ANAGENESIS_UPDATE_DATA, fightId);
        break;
    case kTrain:
        if (!train_) {
            train_ = make<HorseDomesticateView>();
        }
        pages_->addChild(train_);
        train_->onUpdateHorseDomesInfo();
        dispatcher.dispatchEvent(EventName::REQUEST_HORSE_DOMES, fightId);
        break;
    case kSoul:
        // The soul page opens elsewhere through its event, so the overview's right side and page
        // mark are left as they were, and the steps after the switch are skipped.
        pageIndex_ = page;
        dispatcher.dispatchEvent(EventName::OPEN_HORSE_SOUL);
        return;
    // selectPage admits pages 0 to 4, so what is left here is the album.
    default:
        if (!album_) {
            album_ = make<HorseIllustratedView>();
        }
        pages_->addChild(album_);
        dispatcher.dispatchEvent(EventName::HORSE_ACTIVATION_LIST);
        if (guide.HorseTuJian) {
            TaskArrowStatic::getInstance().addArrowGuider(kAlbumArrow.x, kAlbumArrow.y, kArrowUp, this);
        }
        break;
    }
    overview_->isShowRight(page == kOverview);
    overview_->markPage(page);
    pageIndex_ = page;
}

void HorseView::onUpdateHorseList() {
    if (overview_) {
        overview_->updateAppendHorseList();
    }
}

void HorseView::onAnagenSucceed() {
    if (evolve_) {
        evolve_->playFlash();
    }
}

bool HorseView::tellOnOverview(std::string_view text) {
    // The tests run from left to right, and the text is handed over only if all of them hold. A
    // false result tells the caller that the outcome still has to be shown some other way.
    return isPop() && pageIndex_ == kOverview && overview_ && overview_->tell(text);
}

Ref<HorseDataVO> HorseView::getSelectHorseData() const {
    return overview_ ? overview_->preelectionHorseVO() : Ref<HorseDataVO>{};
}

void HorseView::setAutoAnagen(bool on) {
    if (evolve_) {
        evolve_->setAutoAnagen(on);
    }
}

} // namespace korivan
