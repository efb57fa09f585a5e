/// Decides what using an item means, sends the request if it is one, and takes the server's answer.
#pragma once

#include "game/bag/BagJob.hpp"

#include <deque>

namespace korivan {

struct ActiveDisguise;
struct PackChange;
struct SCMD15050;
struct SCMD31002;

class ItemUse : public BagJob {
public:
    void use(const PackChange& item);

protected:
    void init() override;

private:
    struct PendingUse {
        int id = 0;
        int num = 0;
    };

    // Each gives false when the item is none of its own.
    bool routeByKind(const PackChange& item);
    bool routeToFeature(const PackChange& item);
    bool routeToDialog(const PackChange& item);
    bool routeToPrompt(const PackChange& item);
    bool routeToWorkshop(const PackChange& item);

    void wearEquipment(const PackChange& item);
    void rideMount(const PackChange& item);
    void useVipCard(const PackChange& item);
    void useLasso();
    void useDisguise(const PackChange& item, const ActiveDisguise& active);
    void useDivorceItem(int id);

    /// Yes uses `num` of the item.
    void showComform(int id, const std::string& text, int num = 1, std::string_view title = {});
    void offerTransfer(std::string_view text, int kind);
    void sendMessage15050(int id, int num);
    void sendMessage15030(int id, int typeId);

    void back15050Handler(const SCMD15050* reply);
    /// The count of the request that a reply for this item answers, if it was one of ours.
    std::optional<int> takePending(int id);
    void onUsed(const SCMD15050& reply, std::optional<int> count);
    void tellFeatures(int typeId);
    void onReturnStone(const SCMD31002& reply);

    /// Oldest first.
    std::deque<PendingUse> pending_;
};

} // namespace korivan
