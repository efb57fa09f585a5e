/// Keeps the unlock previews in step with the server, shows the current one as an icon, and claims its
/// reward.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class Sprite;
class TaskLockGuider;
struct LocalCacheEvent;
struct SCMD30078;
struct SCMD30079;

class UnlockPreviews : public Controller {
public:
    UnlockPreviews();

private:
    void onStates(const SCMD30078& reply);
    void onTableLoaded(const LocalCacheEvent& file);
    void claim(int rank);
    void onClaimed(const SCMD30079& reply);
    void refreshIcon();
    void toggleWindow();

    Ref<Sprite> icon_;
    Ref<TaskLockGuider> taskLockGuider_;
};

} // namespace korivan
