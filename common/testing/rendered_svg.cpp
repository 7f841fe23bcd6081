/*
 * Turns an SVG file into a PNG with an external renderer and reads the PNG back as pixels.
 * Renderer and PNG library are both chosen at build time; without them the functions that need
 * them give false, which a caller can ask about beforehand. Reading only the size of a PNG needs
 * neither, as the header is taken apart here.
 */
#include "common/testing/rendered_svg.h"

#include <algorithm>
#include <cstdlib>

#if defined(PNG_READER)
#include <png.h>
#endif

bool svgRendererFound() {
#if defined(SVG_RENDERER)
    return true;
#else
    return false;
#endif
}

bool pngReaderFound() {
#if defined(PNG_READER)
    return true;
#else
    return false;
#endif
}

bool renderSvg(const std::string& svgFile, const std::string& pngFile) {
#if defined(SVG_RENDERER)
    const std::string command =
        "\"" + std::string(SVG_RENDERER) + "\" -o \"" + pngFile + "\" \"" + svgFile + "\"";
    return std::system(command.c_str()) == 0;
#else
    (void)svgFile;
    (void)pngFile;
    return false;
#endif
}

bool pngSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height) {
    // 24 bytes hold the signature (8), the length and type of the first chunk (4 each) and the two
    // sizes (4 each).
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return false;
    }
    auto big = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // The highest byte comes first: 00 00 01 2C gives 256 + 44 = 300. The cast keeps bytes
            // from 0x80 on from being sign-extended.
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        }
        return value;
    };
    width = big(16);
    height = big(20);
    return true;
}

int RenderedPicture::darkIn(int x0, int y0, int x1, int y1) const {
    int count = 0;
    // Both corners belong to the rectangle, and what lies outside the picture is cut off: x from
    // -2 to 1 looks at columns 0 and 1.
    for (int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x) {
            count += dark(x, y) ? 1 : 0;
        }
    }
    return count;
}

bool readPng(const std::string& pngFile, RenderedPicture& picture) {
#if defined(PNG_READER)
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, pngFile.c_str()) == 0) {
        return false;
    }
    // Has to be set before PNG_IMAGE_SIZE, which works out the buffer from it: 4 bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
#else
    (void)pngFile;
    (void)picture;
    return false;
#endif
}
