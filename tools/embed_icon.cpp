// Build tool: turns the rendered icon PNG into a C++ source holding its RGBA pixels, so the
// window carries its icon without reading any file at run time.
// Usage: embed_icon ICON.png OUT.cpp
#include <png.h>

#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: embed_icon ICON.png OUT.cpp\n");
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) {
        std::fprintf(stderr, "embed_icon: cannot read %s: %s\n", argv[1], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "embed_icon: cannot decode %s: %s\n", argv[1], image.message);
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Made from the icon's PNG by tools/embed_icon.cpp at build time.\n"
           "#include \"screen/window/window_icon.h\"\n\nnamespace tessaro {\n\nnamespace {\n"
           "const unsigned char kPixels[] = {";
    for (std::size_t i = 0; i < pixels.size(); ++i) out << (i % 16 ? "" : "\n    ") << int(pixels[i]) << ',';
    out << "\n};\n}  // namespace\n\nconst IconImage kWindowIcon{" << image.width << ", " << image.height
        << ", kPixels};\n\n}  // namespace tessaro\n";
    return out ? 0 : 1;
}
