/*
 * Runs the pet window: it builds the body on opening, makes each of the six pages when it is first
 * needed and drops them all on closing. A tab click, an event of the first page or a call from
 * outside ends in changePageView, which leaves the old page, makes the new one if necessary and
 * fills it with the current pet. The first page's left part stays beside every other page. Pages
 * are numbered from 1 in selectedTab_ but from 0 in the tab bar. The chosen pet and its list index
 * outlive a closing.
 */
#include "game/pets/view/PetView.hpp"

#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/CombatSkillsView.hpp"
#include "game/pets/view/PUpGrowView.hpp"
#include "game/pets/view/PUpQualityView.hpp"
#include "game/pets/view/PetBlendView.hpp"
#include "game/pets/view/PetOverPanelContianer.hpp"
#include "game/pets/view/PetPageProp.hpp"
#include "game/pets/view/PetUpgradeView.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "net/send.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/ExtendSprite.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kGuideQuest = 40503;
constexpr int kGuideStep = 3;
constexpr Int16 kPetWindowReport{8};
constexpr int kPages = 6;
/// Room for the side buttons, 30 wide at x 8.
constexpr double kSideColumnWidth = 36;

bool hasReceived(int questId) {
    const TaskVOList quests = TaskDataModel::getInstance().receivedTaskList();
    return std::ranges::any_of(quests, [questId](const Ref<TaskVO>& quest) { return quest->id == questId; });
}

} // namespace

PetView::PetView() {
    setName("petWindow");
    setSize(800, 430);
    setImageTitle("title_name_chongqi");
}

PetView::~PetView() = default;

void PetView::setIsPop(bool shown) {
    // Asking for the state the window is already in does nothing, so opening twice cannot reset
    // the pages and closing twice cannot repeat the teardown.
    if (shown == isPop()) {
        return;
    }
    if (!shown) {
        PopContainer::setIsPop(false);
        tearDown();
        NoviceGuideModel& guide = NoviceGuideModel::getInstance();
        // The arrow points at a guide target in this window, so it goes together with the window.
        if (guide.PetSkillSprite) {
            TaskArrowStatic::getInstance().removeArrow();
            guide.PetSkillSprite = nullptr;
        }
        TaskController::getInstance().isPetTraining = false;
        return;
    }
    // The other windows are cleared while this one is not yet shown.
    PopManage::getInstance().removeAllContainer();
    PopContainer::setIsPop(true);
    build();
    // After a reopening the pet chosen last time is still set, and its head is put on the new
    // first page.
    if (curPetVo_ && petPage1_) {
        petPage1_->addCurHead(curPetVo_->c_typeId);
    }
    if (hasReceived(kGuideQuest)) {
        send(30010, CCMD30010{kPetWindowReport});
    }
    if (petPage3_) {
        petPage3_->showSkillExplain();
        guidePage3();
    }
    setCenter();
}

void PetView::build() {
    if (built_) {
        return;
    }
    built_ = true;
    body_ = add<Sprite>();
    // The side buttons' column ends before the goddess's picture and the buttons under it begin.
    placeSymbol(*body_, "role_title_bg", 6, 6, kSideColumnWidth)->setName("sideColumn");
    placeSymbol(*body_, "horsePicBg", 44, 8, 350, 280)->setName("portraitPanel");
    tabBar_ = make<CustomTabBar>();
    // The order is that of the page numbers: the entry at index 2 opens page 3, so a tab cannot be
    // moved without renumbering makePage and preparePage.
    tabBar_->setTab({{"查看", 60},
                     {"女神融合", 80},
                     {"技巧升级", 80},
                     {"战斗技巧", 80},
                     {"素质修炼", 80},
                     {"美体修炼", 80}});
    tabBar_->addEventListener(CustomTabBar::TAB_CHANGE, this, &PetView::onTabChange);
    selectedTab_ = 1;
    const auto petButton = place<CustomButton>(*body_, 8, 40, 25, "btn_name_nvpu", 30, 90);
    petButton->setName("p_0");
    petButton->setSelected("Button_OverSkin250", true);
    const auto mountButton = place<CustomButton>(*body_, 8, 136, 25, "btn_name_zuoqi", 30, 90);
    mountButton->setName("p_1");
    // The window closes first and only then asks for the mount window.
    onTap(mountButton, {this, [this] {
                            setIsPop(false);
                            dispatcher.dispatchEvent(EventName::SHOW_UI_HORSE, {});
                        }});
    addButton(*body_, "女神列表", {.x = 56, .y = 384, .width = 96, .height = 32, .name = "petListButton"},
              {this, &PetView::showListPane});
    addButton(*body_, "女神圣殿", {.x = 160, .y = 384, .width = 96, .height = 32, .name = "petShopButton"},
              {this, [this] { dispatcher.dispatchEvent(EventName::PET_OPEN_SHOP, std::nullopt); }});
    countText_ = addHtmlLabel(*body_, "我的女神:", {.x = 266, .y = 390, .width = 130, .color = 0xFF8C00});
    countText_->setMouseEnabled(false);
    // The first page is set up directly and not through changePageView, as there is no earlier
    // page to leave.
    makePage(1);
    preparePage(1);
    // The body covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void PetView::tearDown() {
    if (!built_) {
        return;
    }
    // Cleared first, so that changePageView refuses and selectPet leaves the pages alone if
    // something calls them during the teardown.
    built_ = false;
    // The list pane hangs on the window and not on the body, so removing the body would leave it
    // behind.
    helpSprite->removeFromParent();
    for (Ref<DisplayObject> page : std::initializer_list<Ref<DisplayObject>>{
             petPage1_, petPage2_, petPage3_, petPage4_, petPage5_, petPage6_}) {
        if (page) {
            // The window stops listening before the page is disposed, so nothing a page sends
            // while going can switch tabs or close the window again.
            page->removeEventListeners(this);
            page->dispose();
        }
    }
    // makePage creates a page only where the reference is null; a disposed page left here would be
    // shown again at the next opening.
    petPage1_ = nullptr;
    petPage2_ = nullptr;
    petPage3_ = nullptr;
    petPage4_ = nullptr;
    petPage5_ = nullptr;
    petPage6_ = nullptr;
    tabBar_->removeEventListeners(this);
    tabBar_ = nullptr;
    countText_ = nullptr;
    body_->removeFromParent();
    body_ = nullptr;
}

void PetView::selectTab(int index) {
    // There is no tab bar while the window is closed, and the call is then ignored.
    if (tabBar_) {
        tabBar_->setIndex(index);
    }
}

void PetView::onTabChange(int index) {
    // Ends the loop between bar and window: changePageView sets selectedTab_ before it moves the
    // bar, so the event this causes finds the page current and stops here.
    if (index + 1 == selectedTab_) {
        return;
    }
    changePageView(index + 1, true);
    if (index + 1 == 3 && petPage3_) {
        petPage3_->showSkillExplain();
        guidePage3();
    }
}

void PetView::guidePage3() {
    if (NoviceGuideModel::getInstance().PetSkillSprite && petPage3_) {
        TaskArrowStatic& arrow = TaskArrowStatic::getInstance();
        // The old arrow is taken away first, so entering the page repeatedly does not pile up
        // arrows.
        arrow.removeArrow();
        arrow.addTextGuider(kGuideQuest, kGuideStep, petPage3_, "right");
    }
}

void PetView::leavePage() {
    // Just the right part of the first page is hidden, as its left part stands beside the other
    // pages.
    if (selectedTab_ == 1) {
        if (petPage1_) {
            petPage1_->isShowRight(false);
        }
        return;
    }
    // The null in front keeps the places in line with the numbers: page 3 is pages[2]. A page
    // never made is null and skipped; the others are detached but kept for the next visit.
    const Ref<DisplayObject> pages[] = {nullptr, petPage2_, petPage3_, petPage4_, petPage5_, petPage6_};
    if (const Ref<DisplayObject>& page = pages[selectedTab_ - 1]) {
        page->removeFromParent();
    }
}

void PetView::changePageView(int page, bool refresh) {
    if (!built_ || page < 1 || page > kPages) {
        return;
    }
    // This must come before selectedTab_ changes, because leavePage finds the page to hide by the
    // old number.
    leavePage();
    selectedTab_ = page;
    // Keeps the selector in step with a page shown from outside; as the page is current already, its change
    // event does nothing.
    tabBar_->setIndex(page - 1);
    // preparePage uses the page without checking for null, so it has to be made first.
    makePage(page);
    preparePage(page);
    // The pet count gives way on the skill page and returns on every other one.
    if (countText_) {
        countText_->setVisible(page != 3);
    }
    if (refresh) {
        updatePetListHandler();
    }
}

// Makes a page on its first visit and leaves an existing one as it is, so listeners are added once
// per page. Other than the first, a page is not attached here; preparePage does that.
void PetView::makePage(int page) {
    switch (page) {
    case 1:
        if (!petPage1_) {
            petPage1_ = body_->add<PetPageProp>();
            petPage1_->addEventListener(PetPageProp::HUAXING_CLICK, this, [this](int petId) {
                dispatcher.dispatchEvent(EventName::PET_HUAXING_CLICK, petId);
            });
            petPage1_->addEventListener(PetPageProp::CLOSE_VIEW_PET, this, [this] { setIsPop(false); });
            petPage1_->addEventListener(PetPageProp::PET_ATTRIBUTE, this, [this] { selectTab(kViewTab); });
            petPage1_->addEventListener(PetPageProp::PET_FUSE, this, [this] { selectTab(kBlendTab); });
            petPage1_->addEventListener(PetPageProp::PET_TALENTSKILL, this,
                                        [this] { selectTab(kUpgradeTab); });
            petPage1_->addEventListener(PetPageProp::PET_FIGHTSKILL, this, [this] { selectTab(kCombatTab); });
        }
        break;
    case 2:
        if (!petPage2_) {
            petPage2_ = make<PetBlendView>();
            petPage2_->addEventListener(PetBlendView::BLEND_PET, this,
                                        [this] { dispatcher.dispatchEvent(EventName::PET_BLEAND_CLICK); });
            petPage2_->addEventListener(PetBlendView::DARW_GRAY, this, [this](const PetGreying& greying) {
                updateDrawGray(greying.petId, greying.draw);
            });
        }
        break;
    case 3:
        if (!petPage3_) {
            petPage3_ = make<PetUpgradeView>();
        }
        break;
    case 4:
        if (!petPage4_) {
            petPage4_ = make<CombatSkillsView>();
        }
        break;
    case 5:
        if (!petPage5_) {
            petPage5_ = make<PUpQualityView>();
        }
        break;
    // Callers pass 1 to 6, so this is page 6.
    default:
        if (!petPage6_) {
            petPage6_ = make<PUpGrowView>();
        }
        break;
    }
}

// Hands the current pet to the page and puts it on the body. It runs at every entry and also when
// another pet is picked while the page is open, so its steps must bear repeating.
void PetView::preparePage(int page) {
    Ref<DisplayObject> shown;
    switch (page) {
    case 1:
        petPage1_->isShowRight(true);
        petPage1_->setCurInfo(curPetVo_);
        dispatcher.dispatchEvent(EventName::UPDATE_DRAW_GRAY, curPetVo_);
        shown = petPage1_;
        break;
    case 2:
        // Blending starts with both places empty each time.
        petModel.setHightPet(nullptr);
        petModel.setLowPet(nullptr);
        if (petPage3_) {
            petPage3_->mainPetContianer()->setVisible(false);
        }
        shown = petPage2_;
        break;
    case 3:
        // The skill page reads its pet from the model, so the pet is set there and not handed to
        // the page as with the others.
        petModel.setMainPetUpgradeVO(curPetVo_);
        // Undoes the hiding done when the blend page was prepared.
        petPage3_->mainPetContianer()->setVisible(true);
        dispatcher.dispatchEvent(EventName::PET_SHOW_AB_SKILLS);
        shown = petPage3_;
        break;
    case 4:
        petPage4_->setCurInfo(curPetVo_);
        petPage4_->updateMaterialCount();
        dispatcher.dispatchEvent(EventName::SHOW_FIGHT_SKILLS_BOOKS);
        shown = petPage4_;
        break;
    case 5:
        petPage5_->setCurInfo(curPetVo_);
        dispatcher.dispatchEvent(EventName::PET_UPGRADE_QUALITY_PROTECTID);
        dispatcher.dispatchEvent(EventName::UPDATE_DRAW_GRAY, curPetVo_);
        shown = petPage5_;
        break;
    default:
        petPage6_->setPetInfo(curPetVo_);
        dispatcher.dispatchEvent(EventName::UPDATE_DRAW_GRAY, curPetVo_);
        shown = petPage6_;
        break;
    }
    // The other pages move right to leave room for the first page's left part.
    if (page != 1) {
        shown->move(kPageX, 0);
    }
    body_->addChild(shown);
}

void PetView::updatePetListHandler() {
    const std::vector<Ref<PetVo>>& pets = petModel.petList();
    // With no pets the count text and the list stay as they were.
    if (pets.empty()) {
        return;
    }
    if (countText_) {
        countText_->setHtmlText(
            fmt::format("<font size='14px' color = '#FF8C00'>我的女神: {}/7</font>", pets.size()));
    }
    addPetList(pets, curSelectIndex_, selectedTab_);
}

void PetView::selectPet(int index) {
    // Kept even when the window is closed or the index does not fit the list, since
    // updatePetListHandler passes it on when the list is next drawn.
    curSelectIndex_ = index;
    const std::vector<Ref<PetVo>>& pets = petModel.petList();
    if (built_ && index >= 0 && index < std::ssize(pets)) {
        curPetVo_ = pets[static_cast<std::size_t>(index)];
        setPetData(curPetVo_);
        // Goes through the current page again: it is detached, filled with the new pet and put
        // back. Passing false keeps the list from being redrawn.
        changePageView(selectedTab_, false);
        if (selectedTab_ == 1 && petPage1_) {
            petPage1_->removePetTipsGuider();
        } else if (petPage1_) {
            // The first page's left part stands beside every page: its picture and name follow the choice
            // too.
            petPage1_->setCurInfo(curPetVo_);
        }
    }
    // Any choice closes the list pane, even one whose index was out of range.
    helpSprite->removeFromParent();
}

void PetView::showAbruptionSkills() {
    // Redraws the idle skills only while their page is open; entering that page asks for them by
    // PET_SHOW_AB_SKILLS.
    if (selectedTab_ == 3 && petPage3_) {
        petPage3_->showAbruptionSkills();
    }
}

void PetView::showListPane() {
    helpSprite->move(30, 60);
    // Added to the window itself, the pane lies above the body and its pages.
    addChild(helpSprite);
}

} // namespace korivan
