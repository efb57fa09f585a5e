/// The items that the sealing window previews for each tier, and the seal table, both read at start-up.
#pragma once

#include "base/Instances.hpp"
#include "base/Ref.hpp"

#include <vector>

namespace korivan {

class Xml;

class SealPreviewItemsDataModel : public Object, public Single<SealPreviewItemsDataModel> {
public:
    /// In a preview list, the gems of the tier's level range.
    static constexpr unsigned kGemsPlaceholder = 4;
    /// In a preview list, the top-grade equipment of the tier's level.
    static constexpr unsigned kEquipmentPlaceholder = 5;

    /// Tiers 1 to 4, each in the order of the file.
    std::vector<unsigned> forHundred;
    std::vector<unsigned> forThousand;
    std::vector<unsigned> forTenThousand;
    std::vector<unsigned> forYuanGu;
    std::vector<unsigned> specialItems;

    /// The preview list of a tier, 1 to 4; empty for any other.
    const std::vector<unsigned>& previewsOf(int tier) const;

    /// The four `items` children of "seal", taken by position.
    void parser(const Xml& document);
    void loadSpecialItems(const Xml& document);
};

} // namespace korivan
