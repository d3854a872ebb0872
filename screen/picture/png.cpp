/*
 * Composes a canvas into packed 24-bit pixels and has libpng encode them row by row as an RGB
 * file, returning false if opening, encoding or closing fails.
 */
#include "screen/picture/png.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace tessaro {

bool writePng(const Canvas& cv, GlyphCache& glyphs, const std::string& path) {
    std::vector<std::uint32_t> rgb(kCanvasWidth * kCanvasHeight);
    compose(cv, glyphs, rgb.data());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports a later error by jumping back to this setjmp, so one branch frees the structs
    // and closes the file for each failure.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, kCanvasWidth, kCanvasHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(kCanvasWidth * 3);
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            const std::uint32_t p = rgb[y * kCanvasWidth + x];
            // Red sits in bits 16 to 23, so 0x112233 is stored as 0x11, 0x22, 0x33.
            row[3 * x] = static_cast<png_byte>(p >> 16);
            row[3 * x + 1] = static_cast<png_byte>(p >> 8);
            row[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose writes out what is still buffered, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

}  // namespace tessaro
