/// The quests that one player hires another to do: their requests and replies, the board, the publishing
/// window and the count chooser.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class HireTaskReleasedView;
class HireTaskView;
class SetNumView;
struct BagFilterGoodsVo;
struct SCMD30400;

class QuestHiring : public Controller {
public:
    QuestHiring();

private:
    void openHireTaskView();
    void onBoard(const SCMD30400& reply);
    void openHireTaskReleasedView();
    void reFreshTaskReleasedView();
    void onHireAddGoods(const Ref<BagFilterGoodsVo>& reward);
    void openSetNumView(const Ref<BagFilterGoodsVo>& stack);
    void closeSetNumView();
    bool isPublishing() const;

    Ref<HireTaskView> board_;
    Ref<HireTaskReleasedView> publisher_;
    Ref<SetNumView> chooser_;
};

} // namespace korivan
