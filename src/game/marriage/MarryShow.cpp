#include "game/marriage/MarryShow.hpp"

#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/Shape.hpp"
#include "game/actors/ArtRequest.hpp"
#include "game/chat/records.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/friends/FriendController.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/send.hpp"
#include "platform/Random.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/MovieClipData.hpp"
#include "resources/SourceCache.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/BigMessage.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kLineTime = 3000;
constexpr int kQueueTime = 2000;
constexpr int kCertificate = 48015;
constexpr int kCeremonyLine = 11080;
constexpr int kCeremonyLineType = 9;
constexpr int kCaptionSeconds = 3;
/// A speech bubble stands six seconds: the matchmaker's last one, three more after the script's end.
constexpr int kLastBubbleMs = 3000;
constexpr int kFireworkFrameTime = 90;
constexpr int kHeartFrameTime = 160;
constexpr double kFireworkStep = 0.33;
constexpr double kHeartStep = 0.25;
/// How far inside each edge of the screen a firework or a heart stays.
constexpr double kMargin = 100;
constexpr int kGroomSays = 4;
constexpr int kBrideSays = 7;

enum class Speaker : std::uint8_t { Matchmaker, Groom, Bride };

struct Line {
    Speaker speaker;
    std::string_view text;
    /// The groom's and the bride's poses at this line; -1 is none.
    int groomPose = -1;
    int bridePose = -1;
};

// Lines 2 and 5 take the groom's and the bride's name. Each line stands on one row of the big message on the
// smallest screen, with the longest of names: a line on two rows came down over the couple's names, where the
// group of the wedding has no room to stand lower than the chat along the bottom lets it.
constexpr std::array<Line, MarryShow::kLines> kScript{{
    {Speaker::Matchmaker, "各位亲朋好友，welcome！欢迎来到这场婚礼！", MarryShow::kFaceTheHall,
     MarryShow::kFaceTheHall},
    {Speaker::Matchmaker, "今天这对新人就要结为夫妻啦，so sweet！"},
    {Speaker::Matchmaker, "新郎{0}，你可愿娶她为妻，一生爱她、护她？"},
    {Speaker::Matchmaker, "无论她变成大侠还是小怪，都陪她刷副本、打boss？"},
    {Speaker::Groom, "Yes, I do！我愿意！"},
    {Speaker::Matchmaker, "新娘{0}，你可愿嫁他为夫，一生爱他、护他？"},
    {Speaker::Matchmaker, "无论他是高手还是菜鸟，都陪他下副本、闯江湖？"},
    {Speaker::Bride, "I do too！我也愿意！"},
    {Speaker::Matchmaker, "咦，信物呢？先记账上，OK！吉时已到，行拜堂之礼！"},
    {Speaker::Matchmaker, "一拜天地，谢天地与高堂！", 1, 1},
    {Speaker::Matchmaker, "二拜月老，谢诸神牵红线！", 2, 2},
    {Speaker::Matchmaker, "夫妻对拜，从此心心相印！", 3, 4},
    {Speaker::Matchmaker, "礼成！恭喜二位结为夫妻，百年好合，happy ending！", MarryShow::kStand,
     MarryShow::kStand},
}};

std::string caption(Speaker speaker, const std::string& line, const MarryShow& show) {
    switch (speaker) {
    case Speaker::Groom: return show.boyName + "：" + line;
    case Speaker::Bride: return show.girlName + "：" + line;
    case Speaker::Matchmaker: break;
    }
    return "月老：" + line;
}

/// A point of the screen at least `kMargin` inside each edge.
Point randomPlace() {
    Random& random = Random::getInstance();
    const double width = StageProxy::width();
    const double height = StageProxy::height();
    double x = width - width * random.next();
    double y = height - height * random.next();
    x = std::max(x, kMargin);
    x = std::min(x, width - kMargin);
    y = std::max(y, kMargin);
    y = std::min(y, height - kMargin);
    return {x, y};
}

} // namespace

MarryShow::MarryShow()
    : fireworks_{.urls = {mapPackageUrl("marry/fireworks1"), mapPackageUrl("marry/fireworks2"),
                          mapPackageUrl("marry/fireworks3")},
                 .step = kFireworkStep,
                 .frameTime = kFireworkFrameTime,
                 .pending = &fireNum},
      hearts_{.urls = {mapPackageUrl("marry/heart1"), mapPackageUrl("marry/heart2"),
                       mapPackageUrl("marry/heart3"), mapPackageUrl("marry/heart4")},
              .step = kHeartStep,
              .frameTime = kHeartFrameTime,
              .pending = &heartNum} {}

MarryShow::~MarryShow() = default;

// The ceremony

const DisplayObject* MarryShow::cover() const {
    return _mode.get();
}

void MarryShow::addLayerMode(const Ref<Sprite>& layer) {
    if (!_mode) {
        _mode = make<Shape>();
        _mode->setName("ceremonyCover");
        _mode->graphics()
            .beginFill(0xFF0000, 0)
            .drawRect(0, 0, StageProxy::width(), StageProxy::height())
            .endFill();
    }
    if (layer && _mode->parent() != layer) {
        layer->addChild(_mode);
    }
}

void MarryShow::keepTheHudOff(bool off) {
    // The cover stands for the show with those that make room for it.
    addLayerMode(nullptr);
    // What comes by itself, as an event's notice, waits until the show is over, and the certificate after it.
    holdInvitationsAway(this, off);
    ActivityController::coverActivityRows(_mode.get(), off);
    NotificationsManager::getInstance().setRowAsideFor(_mode.get(), off);
    // The heads of the private chats stand beside the row, in the lower middle too.
    FriendController::getInstance().setChatHeadsAside(off);
    // On a wide screen the lines run to where the online presents' counter stands.
    coverPresentsCounter(off);
    // The hall's icon and the guide's line stand in the lower middle, where the couple's names come on a
    // small screen; the ceremony has already closed what the icon opens.
    MarryController::getInstance().putIconAside(off);
    ButtomController::putShowTextAside(off);
    // The quest trackers at the left, whose title the lines at the top reach on a wide and a small screen.
    TaskFollowController::getInstance().putAsideFor(off);
    // A raised bottom bar holds the chat up over the couple's feet and the matchmaker on a small screen,
    // where the lines at the top keep their names low: the bar folds for the show and the chat rests low.
    ButtomController::foldBarFor(off);
    // The presents beside the minimap stand where the caption runs on a wide screen, and over the couple
    // on a small one. The scene's own rule shows or hides them at every change of scene; they come back
    // here only in the scene that the show put them away in.
    const Ref<Sprite> gifts = LayerManager::giftLayer();
    if (!gifts) {
        return;
    }
    const int scene = SceneManager::getInstance().currentId;
    if (off && gifts->visible()) {
        gifts->setVisible(false);
        giftsPutAwayIn_ = scene;
    } else if (!off && giftsPutAwayIn_ != 0) {
        gifts->setVisible(gifts->visible() || giftsPutAwayIn_ == scene);
        giftsPutAwayIn_ = 0;
    }
}

void MarryShow::removeLayerMode(const Ref<Sprite>& layer) {
    if (_mode && layer && _mode->parent() == layer) {
        layer->removeChild(_mode);
    }
}

void MarryShow::initSpeaking(std::string_view groom, std::string_view bride) {
    Speaking.clear();
    for (std::size_t line = 0; line < kScript.size(); ++line) {
        const std::string_view text = kScript.at(line).text;
        if (line == 2) {
            Speaking.push_back(StringTool::changeTxt(text, groom));
        } else if (line == 5) {
            Speaking.push_back(StringTool::changeTxt(text, bride));
        } else {
            Speaking.emplace_back(text);
        }
    }
}

void MarryShow::startMarry() {
    marrying = true;
    hudBack_.cancel();
    // The camera goes to the three as the show begins, to stand still by the first line.
    coupleInSight_.emplace(boyId, girlId);
    keepTheHudOff(true);
    TimerManager::getInstance().add(kLineTime, step_);
}

void MarryShow::step() {
    if (count >= kLines || count >= static_cast<int>(Speaking.size())) {
        TimerManager::getInstance().remove(step_);
        marrying = false;
        boyId = 0;
        boyName.clear();
        girlId = 0;
        girlName.clear();
        count = 0;
        removeLayerMode(LayerManager::windowLayer());
        hudBack_.start(kLastBubbleMs, {this, [this] {
                                           keepTheHudOff(false);
                                           coupleInSight_.reset();
                                       }});
        send(kCertificate);
        return;
    }
    speak(count);
    ++count;
}

void MarryShow::speak(int index) {
    const Line& script = kScript.at(static_cast<std::size_t>(index));
    const std::string& line = Speaking.at(static_cast<std::size_t>(index));
    Scene* const scene = Scene::existing();
    if (scene) {
        // One line at a time: the last speaker's bubble goes as the next one speaks, so that the bubbles of
        // the three do not pile up beside the couple.
        scene->npcHush(kMatchmakerNpc);
        scene->playerHush(boyId);
        scene->playerHush(girlId);
        if (index == kGroomSays) {
            scene->playerSay(boyId, line);
        } else if (index == kBrideSays) {
            scene->playerSay(girlId, line);
        } else {
            scene->npcSay(kMatchmakerNpc, line);
            if (script.groomPose >= 0) {
                scene->playerMarry(boyId, script.groomPose);
                scene->playerMarry(girlId, script.bridePose);
            }
        }
    }
    const std::string said = caption(script.speaker, line, *this);
    BigMessage::getInstance().Show(said, kCaptionSeconds, BigMessage::PURPLE);
    if (ownRole().id == boyId) {
        send(kCeremonyLine, CCMD11080{.a_type = kCeremonyLineType, .b_content = said});
    }
}

// Fireworks and hearts

void MarryShow::initFireworks(int burst) {
    request(fireworks_, burst);
}

void MarryShow::initHeart(int burst) {
    request(hearts_, burst);
}

void MarryShow::addFireworks(int burst, int times) {
    for (int i = 0; i < times; ++i) {
        fireList.push_back(burst);
    }
    TimerManager::getInstance().add(kQueueTime, queueStep_);
}

void MarryShow::stepQueue() {
    if (fireList.empty()) {
        TimerManager::getInstance().remove(queueStep_);
        return;
    }
    const int burst = fireList.front();
    fireList.pop_front();
    initFireworks(burst);
}

void MarryShow::playFireworks(int burst) {
    play(fireworks_, burst);
}

bool MarryShow::allHeld(const Burst& burst) {
    const SourceCache& cache = SourceCache::getInstance();
    return std::ranges::all_of(burst.urls, [&cache](const std::string& url) { return cache.has(url); });
}

void MarryShow::request(Burst& burst, int size) {
    *burst.pending = size;
    if (allHeld(burst)) {
        play(burst, size);
        return;
    }
    SourceCache& cache = SourceCache::getInstance();
    if (!burst.listening) {
        burst.listening = true;
        if (!(fireworks_.listening && hearts_.listening)) {
            cache.addEventListener(SourceCache::COMPLETE, this, &MarryShow::onCacheComplete);
        }
    }
    for (const std::string& url : burst.urls) {
        if (!cache.has(url) && !cache.isLoading(url)) {
            cache.load(url);
        }
    }
}

void MarryShow::onCacheComplete(const CacheEvent& event) {
    for (Burst* burst : {&fireworks_, &hearts_}) {
        if (burst->listening && std::ranges::find(burst->urls, event.url) != burst->urls.end() &&
            allHeld(*burst)) {
            burst->listening = false;
            play(*burst, *burst->pending);
        }
    }
    if (!fireworks_.listening && !hearts_.listening) {
        SourceCache::getInstance().removeEventListener(SourceCache::COMPLETE, this,
                                                       &MarryShow::onCacheComplete);
    }
}

void MarryShow::play(const Burst& burst, int size) {
    const SourceCache& cache = SourceCache::getInstance();
    Random& random = Random::getInstance();
    for (int i = 0; i < size; ++i) {
        const double draw = random.next();
        const auto last = static_cast<int>(burst.urls.size()) - 1;
        const int choice = std::min(static_cast<int>(draw / burst.step), last);
        const Ref<Object> art = cache.getObject(burst.urls.at(static_cast<std::size_t>(choice)));
        const auto clip = make<BitmapMovieClip>();
        clip->setName("weddingSpark");
        if (const auto frames = art.as<MovieClipData>()) {
            clip->setMovieClipData(frames);
        } else {
            clip->setSource(art);
        }
        clip->setDelay(burst.frameTime);
        const Point at = randomPlace();
        clip->move(at.x, at.y);
        clip->setMouseEnabled(false);
        PopManage::getInstance().addContainer(clip);
        const Weak<BitmapMovieClip> played = clip;
        clip->gotoAndPlay(1, false, std::nullopt, std::nullopt,
                          {clip, [played] {
                               if (const Ref<BitmapMovieClip> done = played.lock()) {
                                   PopManage::getInstance().removeContainer(done);
                                   done->dispose();
                               }
                           }});
    }
}

} // namespace korivan
