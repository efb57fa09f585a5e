/*
 * Two of the warnings go straight out as an alert or a message, while the others share one tray
 * notice held in pop_. show reuses that notice or makes a new one, onClosed lets go of it, and
 * tellsFull_ records whether bagHasRoom may take it down.
 */
#include "game/items/BagNotices.hpp"

#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <utility>

namespace korivan {

void BagNotices::showUnknownTemplate(int typeId) {
    Alert::show(fmt::format("物品未能显示：typeId {}", typeId));
}

void BagNotices::showInvalidBindState() {
    Message::show("物品绑定状态异常。");
}

void BagNotices::showBagFull() {
    show("您的背包已满，请去开天城南神婆处卖掉无用的装备！", false);
    // Set after show, which clears it. When notices are silenced pop_ is null, and this stays
    // false.
    tellsFull_ = pop_ != nullptr;
}

void BagNotices::bagHasRoom() {
    if (!pop_ || !tellsFull_) {
        return;
    }
    const Ref<PopNotification> pop = std::exchange(pop_, nullptr);
    tellsFull_ = false;
    NotificationsManager::getInstance().removeNotification(pop);
}

void BagNotices::showMissingMedicine(int red, int blue) {
    // Counts of 0 and 5 name the red kind, and 0 and 0 name medicine in general.
    if (red != 0 && blue != 0) {
        return;
    }
    const char* const oneKind = red == 0 ? "红药" : "蓝药";
    show(fmt::format("您背包里没有<font color='#39FF0B'>{}</font>了，记得去开天城南神婆处买哦！",
                     red == 0 && blue == 0 ? "药品" : oneKind),
         true);
}

void BagNotices::show(const std::string& text, bool withIgnoreBox) {
    if (ignored_) {
        return;
    }
    tellsFull_ = false;
    if (pop_ && pop_->isReady()) {
        pop_->txt->setHtmlText(text);
        return;
    }
    pop_ = make<PopNotification>(text);
    if (withIgnoreBox) {
        pop_->createIgonre();
    }
    pop_->addEventListener(PopNotification::CLOSE, this, &BagNotices::onClosed);
    NotificationsManager::getInstance().addPopNotify(pop_);
}

void BagNotices::onClosed(const Ref<PopNotification>& pop) {
    // A notice made without the box has no igonre, which counts as unticked.
    ignored_ = pop->igonre && pop->igonre->selected();
    pop_.reset();
    tellsFull_ = false;
}

} // namespace korivan
