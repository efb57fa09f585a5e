/*
 * Sorts the item ids of the preview document into one list per tier by the position of its `items`
 * elements, and hands each list back by tier number.
 */
#include "game/sealing/SealPreviewItemsDataModel.hpp"

#include "formats/Xml.hpp"

#include <algorithm>

namespace korivan {
namespace {

void appendIds(const Xml& parent, std::string_view child, std::vector<unsigned>& ids) {
    for (const Xml& item : parent.children(child)) {
        // A negative id becomes 0 before the cast, which would otherwise turn -1 into 4294967295.
        ids.push_back(static_cast<unsigned>(std::max(item.attrInt("id"), 0)));
    }
}

} // namespace

const std::vector<unsigned>& SealPreviewItemsDataModel::previewsOf(int tier) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<unsigned> kNone;
    switch (tier) {
    case 1: return forHundred;
    case 2: return forThousand;
    case 3: return forTenThousand;
    case 4: return forYuanGu;
    default: return kNone;
    }
}

void SealPreviewItemsDataModel::parser(const Xml& document) {
    std::vector<unsigned>* const lists[] = {&forHundred, &forThousand, &forTenThousand, &forYuanGu};
    const std::vector<Xml> tiers = document.children("items");
    for (std::size_t i = 0; i < tiers.size() && i < std::size(lists); ++i) {
        appendIds(tiers[i], "item", *lists[i]);
    }
}

void SealPreviewItemsDataModel::loadSpecialItems(const Xml& document) {
    appendIds(document, "item", specialItems);
}

} // namespace korivan
