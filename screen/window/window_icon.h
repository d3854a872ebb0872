#pragma once
// The window's icon, compiled into the program from the icon's source at build time.
namespace tessaro {

struct IconImage {
    int width, height;
    const unsigned char* rgba;  // width * height pixels, 4 bytes each, rows top down
};

extern const IconImage kWindowIcon;

}  // namespace tessaro
