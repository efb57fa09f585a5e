#include "game/guide/LevelTips.hpp"

#include "base/text.hpp"
#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/TaskGuideView.hpp"
#include "game/guide/events.hpp"
#include "game/quests/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr double kReadingSeconds = 6;

std::string withLineBreaks(std::string tip) {
    for (const char* tag : {"<br>", "<bR>", "<Br>", "<BR>"}) {
        tip = text::replaceAll(tip, tag, "\n");
    }
    return tip;
}

} // namespace

LevelTips::LevelTips() : loader_(make<TaskGuideView>()) {
    loader_->addEventListener(EventName::TASK_GUIDE_CREATE_COMPLETE, this,
                              [this] { isTaskGuideInited_ = true; });
    dispatcher.addEventListener(EventName::INIT_TASK_FOLLOW, this, &LevelTips::onFirstQuestList);
    dispatcher.addEventListener(EventName::ROLE_UP_LEVEL, this, &LevelTips::showTip);
}

void LevelTips::onFirstQuestList() {
    dispatcher.removeEventListener(EventName::INIT_TASK_FOLLOW, this, &LevelTips::onFirstQuestList);
    showTip();
}

void LevelTips::showTip() {
    if (!isTaskGuideInited_) {
        return;
    }
    const auto& tips = TaskGuideModel::getInstance().taskGuideXmlDic.value();
    if (const auto found = tips.find(ownRole().lev()); found != tips.end()) {
        const std::string tip = withLineBreaks(found->second.text);
        Message::systemShow(tip);
        // A notice line rather than a toast: it stands beneath the windows, so that a tip given as the role
        // arrives never lies over the dialog or the menu that the player is reading.
        Message::play(tip, Message::kYellow, kReadingSeconds);
    }
}

} // namespace korivan
