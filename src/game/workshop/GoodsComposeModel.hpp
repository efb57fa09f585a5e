/// The formulas of material composing, from `composeFormula.xml`: what can be made of which materials, for
/// how much copper and with what chance, by category and sub-category in the file's order.
///
/// The order of the categories is the order of the compose window's tabs, which other features open by index.
#pragma once

#include "base/Instances.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;

struct MaterialVO {
    MaterialVO(int goodId, int num) : goodId(goodId), num(num) {}

    int goodId = 0;
    /// Consumed by one compose.
    int num = 0;
};

struct FormulaVO {
    /// 1 to 127, since the request carries it in one signed byte; 0 is no formula.
    int formulaId = 0;
    int targetStoneId = 0;
    /// Copper a compose.
    int cost = 0;
    /// Percent.
    int success = 0;
    std::vector<MaterialVO> materialArr{};
};

/// A row of a sub-category's list.
struct FormulaRow {
    int fid = 0;
    std::string goodsName{};
};

/// A category's tab.
struct FormulaMenuEntry {
    std::string title;
    int width = 100;
};

class GoodsComposeModel : public Object, public Single<GoodsComposeModel> {
public:
    /// Replaces everything held.
    void parseXMLList(const Xml& root);

    const std::vector<FormulaMenuEntry>& getMenu() const { return menu_; }
    /// Empty for an unknown category.
    const std::vector<std::string>& getSubMenu(const std::string& category) const;
    /// Null when the sub-category has no such formula.
    const FormulaVO* getFormula(int formulaId, const std::string& category,
                                const std::string& subCategory) const;
    /// The formulas whose made item the catalogue knows and, while the filter is on, whose materials the bag
    /// holds; in file order.
    std::vector<FormulaRow> getFormulaIdArr(const std::string& category,
                                            const std::string& subCategory) const;
    /// Always while the enough-materials filter is off; else whether the bag holds every material.
    static bool checkupEnoughFormula(const FormulaVO& formula);

private:
    std::map<std::string, std::map<std::string, std::vector<FormulaVO>>> formulas_;
    std::map<std::string, std::vector<std::string>> subMenus_;
    std::vector<FormulaMenuEntry> menu_;
};

} // namespace korivan
