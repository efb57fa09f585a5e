/*
 * Prints seven scores from one record into the text fields of a placed symbol, pairing each score
 * with the name of its field.
 */
#include "game/role/view/PointsView.hpp"

#include "display/text/TextField.hpp"
#include "game/role/records.hpp"
#include "ui/place.hpp"

namespace korivan {

PointsView::PointsView() : skin_(placeSymbol<Sprite>(*this, "figure_pointsBg")) {}

void PointsView::setData(const SCMD13027& scores) {
    const std::pair<std::string_view, int> fields[] = {
        {"sportScore", scores.a_sportScore},     {"shizuScore", scores.b_shizuScore},
        {"korivanScore", scores.c_korivanScore}, {"zhengyaotaiScore", scores.d_zhengyaotaiScore},
        {"loveScore", scores.e_loveScore},       {"countryScore", scores.f_countryScore},
        {"zhuxianScore", scores.g_zhuxianScore}};
    for (const auto& [field, score] : fields) {
        // The lookup goes by name alone, so a name in the table has to match a text field inside
        // `figure_pointsBg`.
        skin_->child<TextField>(field)->setText(std::to_string(score));
    }
}

} // namespace korivan
