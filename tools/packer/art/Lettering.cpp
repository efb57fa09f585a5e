/*
 * Lays words out with Pango at one large size, has Cairo trace them as a path and writes that path
 * as SVG commands in the wanted size. outlineOf() runs the steps: applyStyle() sets font and
 * spacing in layout units, the layout is traced into the context, and its measured size gives the
 * matrix by which pathData() shrinks and moves each point. Nothing is painted; the surface is
 * there because a Cairo context needs one.
 */
#include "packer/art/Lettering.hpp"

#include <cmath>
#include <memory>

#include <pango/pangocairo.h>

#include "packer/art/Expression.hpp"

namespace korivan::packer {
namespace {

/// Glyphs are laid out large and scaled down, which keeps hinting out of the outlines.
constexpr double kLayoutSize = 256;
constexpr const char* kFontFamily = "WenQuanYi Micro Hei";
/// How far the middle of an ideograph lies above its baseline, in font sizes.
constexpr double kIdeographMiddle = 0.37;

// Vertical words are a layout with a line for each character, so "ab" becomes "a\nb". The steps
// are UTF-8 characters, not bytes, and the words must be valid UTF-8 because the step length is
// read from the lead byte.
std::string oneCharacterALine(const std::string& words) {
    std::string lines;
    for (const char* at = words.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        lines += lines.empty() ? "" : "\n";
        lines.append(at, static_cast<const char*>(g_utf8_next_char(at)));
    }
    return lines;
}

void applyStyle(PangoLayout* layout, const LetteringStyle& style) {
    PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
    pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    // The outlines are later scaled by size / 256, so the spacing is enlarged by the inverse
    // first: 2 at size 16 is 32 here and comes out as 2 again.
    const int spacing = pango_units_from_double(style.spacing * kLayoutSize / style.size);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(style.vertical ? 0 : spacing));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_spacing(layout, style.vertical ? spacing : 0);
    pango_layout_set_alignment(layout, style.anchor == 0   ? PANGO_ALIGN_LEFT
                                       : style.anchor == 1 ? PANGO_ALIGN_RIGHT
                                                           : PANGO_ALIGN_CENTER);
}

// Walks Cairo's flat array, where a header is followed by its points and header.length counts
// both. The letters of kCommands stand in the order of Cairo's path types, which serve as the
// index.
std::string pathData(const cairo_path_t& path, const cairo_matrix_t& placement) {
    constexpr char kCommands[] = "MLCZ";
    std::string data;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const auto& header = path.data[i].header;
        const int next = i + header.length;
        // A move that ends the path or is followed by another move draws nothing. The end is
        // tested first, so that the array is not read beyond it.
        const bool leadsNowhere = next == path.num_data || path.data[next].header.type == CAIRO_PATH_MOVE_TO;
        if (header.type == CAIRO_PATH_MOVE_TO && leadsNowhere) {
            continue;
        }
        data += kCommands[header.type];
        for (int point = i + 1; point < next; ++point) {
            double x = path.data[point].point.x;
            double y = path.data[point].point.y;
            cairo_matrix_transform_point(&placement, &x, &y);
            // Rounding to steps of 0.02 keeps the data short: 3.137 becomes 3.14.
            data += fromNumber(std::round(x * 50) / 50) + ' ' + fromNumber(std::round(y * 50) / 50) + ' ';
        }
    }
    return data;
}

} // namespace

std::string outlineOf(const std::string& words, const LetteringStyle& style) {
    // The surface has no bounds, because characters far outside one are left out of the path.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     cairo_destroy);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(
        pango_cairo_create_layout(context.get()), g_object_unref);
    applyStyle(layout.get(), style);
    pango_layout_set_text(layout.get(), (style.vertical ? oneCharacterALine(words) : words).c_str(), -1);
    pango_cairo_layout_path(context.get(), layout.get());

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const double lineHeight = static_cast<double>(height) / pango_layout_get_line_count(layout.get());
    const double firstMiddle =
        pango_units_to_double(pango_layout_get_baseline(layout.get())) - kIdeographMiddle * kLayoutSize;
    const double scaleY = style.size / kLayoutSize;
    // Only the width is squeezed. At size 16 a layout 1600 wide comes out 100 wide; with a fit of
    // 80 scaleX drops from 0.0625 to 0.05.
    const double scaleX = style.fit > 0 && width * scaleY > style.fit ? style.fit / width : scaleY;

    cairo_matrix_t placement;
    cairo_matrix_init_scale(&placement, scaleX, scaleY);
    // Cairo applies this shift before the scale, so it is in layout units. The last term leads
    // from the middle of the first line to that of the block: three lines of 300 give 300, the
    // middle line.
    cairo_matrix_translate(&placement, -width * style.anchor, -firstMiddle - (height - lineHeight) / 2);
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(context.get()),
                                                                            cairo_path_destroy);
    return pathData(*path, placement);
}

} // namespace korivan::packer
