/*
 * Reads the compose formulas into nested maps and answers queries on them by category and
 * sub-category name. Parsing fills three containers together: the formulas for lookup by name, and
 * two lists that keep the file's order, which the sorted maps lose. The row query joins each
 * formula with the item catalogue, and with the bag only while the workshop's shared
 * enough-materials switch is on.
 */
#include "game/workshop/GoodsComposeModel.hpp"

#include "formats/Xml.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildModel.hpp"

#include <algorithm>

namespace korivan {

void GoodsComposeModel::parseXMLList(const Xml& root) {
    // Destroys the old formulas, so a pointer got from `getFormula` before this call must not be
    // used after it.
    formulas_.clear();
    subMenus_.clear();
    menu_.clear();
    for (const Xml& category : root.children("ca")) {
        const std::string name = category.attr("type");
        std::map<std::string, std::vector<FormulaVO>> subCategories;
        std::vector<std::string> names;
        for (const Xml& subCategory : category.children("subca")) {
            std::vector<FormulaVO> list;
            for (const Xml& formula : subCategory.children("formula")) {
                FormulaVO entry{.formulaId = formula.attrInt("id"),
                                .targetStoneId = formula.attrInt("tStoneId"),
                                .cost = formula.attrInt("cost"),
                                .success = formula.attrInt("success")};
                for (const Xml& material : formula.children("mt")) {
                    entry.materialArr.emplace_back(material.attrInt("stoneId"), material.attrInt("num"));
                }
                list.push_back(std::move(entry));
            }
            const std::string subName = subCategory.attr("subtype");
            subCategories[subName] = std::move(list);
            names.push_back(subName);
        }
        formulas_[name] = std::move(subCategories);
        subMenus_[name] = std::move(names);
        menu_.push_back({.title = name, .width = 100});
    }
}

const std::vector<std::string>& GoodsComposeModel::getSubMenu(const std::string& category) const {
    // Static, so the reference returned for an unknown category stays valid after the call.
    static const std::vector<std::string> kNone;
    const auto found = subMenus_.find(category);
    return found != subMenus_.end() ? found->second : kNone;
}

const FormulaVO* GoodsComposeModel::getFormula(int formulaId, const std::string& category,
                                               const std::string& subCategory) const {
    const auto inCategory = formulas_.find(category);
    if (inCategory == formulas_.end()) {
        return nullptr;
    }
    const auto list = inCategory->second.find(subCategory);
    if (list == inCategory->second.end()) {
        return nullptr;
    }
    // Searches this sub-category alone; an id that stands only under another one gives null.
    const auto found = std::ranges::find(list->second, formulaId, &FormulaVO::formulaId);
    return found != list->second.end() ? &*found : nullptr;
}

std::vector<FormulaRow> GoodsComposeModel::getFormulaIdArr(const std::string& category,
                                                           const std::string& subCategory) const {
    std::vector<FormulaRow> rows;
    const auto inCategory = formulas_.find(category);
    if (inCategory == formulas_.end()) {
        return rows;
    }
    const auto list = inCategory->second.find(subCategory);
    if (list == inCategory->second.end()) {
        return rows;
    }
    for (const FormulaVO& formula : list->second) {
        const Ref<GoodsBasic> target = GoodsListManage::getInstance().getBasicGood(formula.targetStoneId);
        // A target the catalogue lacks has no name to show, so its formula is left out even with
        // the filter off.
        if (target && checkupEnoughFormula(formula)) {
            rows.push_back({.fid = formula.formulaId, .goodsName = target->goods_name});
        }
    }
    return rows;
}

bool GoodsComposeModel::checkupEnoughFormula(const FormulaVO& formula) {
    // The switch is read at each call, so rows built earlier do not follow a change and have to be
    // asked for again.
    if (!BuildModel::getInstance().toShowEnough()) {
        return true;
    }
    const GoodsListManage& bag = GoodsListManage::getInstance();
    // The bag must hold at least what one compose consumes: with 3 needed, 3 pass and 2 fail. A
    // formula without materials passes.
    return std::ranges::all_of(formula.materialArr, [&bag](const MaterialVO& material) {
        return bag.getGoodsNumByTypeId(material.goodId) >= material.num;
    });
}

} // namespace korivan
