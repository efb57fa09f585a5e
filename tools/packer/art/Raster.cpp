/*
 * Draws a picture by way of its SVG and encodes the pixels as JPEG or PNG in memory. Both
 * functions wrap SDL surfaces with checked(), which turns a null result into a PackError and
 * otherwise takes ownership.
 */
#include "packer/art/Raster.hpp"

#include <memory>

#include <SDL_image.h>

#include "packer/PackError.hpp"
#include "packer/art/Drawing.hpp"

namespace korivan::packer {
namespace {

constexpr int kJpegQuality = 88;
constexpr int kBytesPerPixel = 4;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface checked(SDL_Surface* surface) {
    if (surface == nullptr) {
        throw PackError(SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

} // namespace

Raster rasterise(pugi::xml_node picture) {
    const std::string svg = drawingOf(picture).svg;
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The stream reads svg in place, so the string must outlive the load. The 1 hands the stream
    // over to be closed by the call.
    const SdlSurface drawn = checked(IMG_LoadTyped_RW(stream, 1, "SVG"));
    Raster raster{drawn->w, drawn->h};
    raster.pixels.resize(static_cast<std::size_t>(drawn->w) * static_cast<std::size_t>(drawn->h));
    // The loader chooses its own pixel format and row length, so the rows are converted into
    // tightly packed ARGB.
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch,
                      SDL_PIXELFORMAT_ARGB8888, raster.pixels.data(), drawn->w * kBytesPerPixel);
    return raster;
}

Bytes encodePicture(const Raster& raster, std::string_view fileName) {
    auto* pixels = const_cast<std::uint32_t*>(raster.pixels.data()); // NOLINT: only read
    // The surface borrows the raster's pixels and does not free them.
    const SdlSurface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, raster.width, raster.height, 32, raster.width * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888));
    constexpr std::size_t kRoomForHeaders = 4096;
    // A memory stream cannot grow, so the room is reserved beforehand: 54,096 bytes for 100 by 100
    // pixels. The resize below cuts the file to what was written.
    Bytes file(raster.pixels.size() * (kBytesPerPixel + 1) + kRoomForHeaders);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    const int result = fileName.ends_with(".jpg")
                           ? IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality)
                           : IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    if (result != 0) {
        throw PackError(SDL_GetError());
    }
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

} // namespace korivan::packer
