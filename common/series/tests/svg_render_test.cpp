// The SVG plot drawn by a real renderer, rsvg-convert, as a browser or a slide program would
// show it. Where the build found no renderer (the Windows build, or a machine without
// Debian's librsvg2-bin) or no PNG reader (libpng-dev), the tests say so and skip.
#include "common/series/svg.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#if defined(PNG_READER)
#include <png.h>
#endif

namespace {

// The renderer's path; empty where the build found none.
#if defined(SVG_RENDERER)
const std::string renderer = SVG_RENDERER;
#else
const std::string renderer;
#endif

const series::chart mazeChart{"Labyrinth", "Groesse k der Tasche", "Aufrufe von sucheWeg"};
const std::vector<series::point> mazeCalls{
    {2, 16}, {3, 90}, {4, 2124}, {5, 153760}, {6, 31811194}, {7, "abgebrochen nach 10 s"}};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // row after row, four bytes a pixel

    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
    bool dark(int x, int y) const { return at(x, y)[0] < 128; }
    // Dark pixels in the box from (x0, y0) to (x1, y1), ends included and cut to the picture.
    int darkIn(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y) {
            for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x) {
                count += dark(x, y) ? 1 : 0;
            }
        }
        return count;
    }
};

class SeriesSvgRendered : public InScratchDirectory {
  protected:
    void SetUp() override {
        if (renderer.empty()) {
            GTEST_SKIP() << "rsvg-convert was not found when the build was configured "
                            "(Debian: librsvg2-bin), so the plot is not rendered here";
        }
    }

    // Renders the SVG into a PNG file of that name; true when the renderer took it.
    bool render(const std::string& svg, const std::string& png) const {
        write("plot.svg", svg);
        const std::string command = "\"" + renderer + "\" -o \"" + png + "\" plot.svg";
        return std::system(command.c_str()) == 0;
    }

    // Width and height from the PNG's header chunk, which comes first after the signature.
    static bool pngSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height) {
        if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
            bytes.compare(12, 4, "IHDR") != 0) {
            return false;
        }
        auto big = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
            }
            return value;
        };
        width = big(16);
        height = big(20);
        return true;
    }

    static bool decode(const std::string& png, Picture& picture) {
#if defined(PNG_READER)
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, png.c_str()) == 0) {
            return false;
        }
        image.format = PNG_FORMAT_RGBA;
        picture.width = static_cast<int>(image.width);
        picture.height = static_cast<int>(image.height);
        picture.rgba.resize(PNG_IMAGE_SIZE(image));
        return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
#else
        (void)png;
        (void)picture;
        return false;
#endif
    }

    static bool canDecode() {
#if defined(PNG_READER)
        return true;
#else
        return false;
#endif
    }
};

TEST_F(SeriesSvgRendered, GivesAPictureOfItsSize) {
    ASSERT_TRUE(render(series::svgPlot(mazeChart, mazeCalls), "plot.png"));
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(pngSize(read("plot.png"), width, height)) << "no PNG came out";
    EXPECT_EQ(width, static_cast<std::uint32_t>(series::svgWidth));
    EXPECT_EQ(height, static_cast<std::uint32_t>(series::svgHeight));
}

TEST_F(SeriesSvgRendered, DrawsTitleAxesAndMarksInGreysOnAWhiteGround) {
    if (!canDecode()) {
        GTEST_SKIP() << "libpng was not found when the build was configured (Debian: "
                        "libpng-dev), so the rendered picture is not looked at";
    }
    const std::string svg = series::svgPlot(mazeChart, mazeCalls);
    ASSERT_TRUE(render(svg, "plot.png"));
    Picture picture;
    ASSERT_TRUE(decode("plot.png", picture));
    ASSERT_EQ(picture.width, series::svgWidth);
    ASSERT_EQ(picture.height, series::svgHeight);

    // Opaque everywhere, and no colour: black, greys and white only.
    int dark = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            ASSERT_EQ(p[3], 255) << "transparent at " << x << "," << y;
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "coloured at " << x << "," << y;
            dark += p[0] < 128 ? 1 : 0;
        }
    }
    const int all = picture.width * picture.height;
    EXPECT_GT(dark, all / 200) << "hardly anything drawn";
    EXPECT_LT(dark, all / 5) << "far too much drawn";
    EXPECT_EQ(picture.at(5, 5)[0], 255) << "the ground is not white";

    // The title at the top, the y axis on the left, the x axis at the bottom of the plot.
    EXPECT_GT(picture.darkIn(300, 10, 500, 40), 50) << "no title";
    EXPECT_GT(picture.darkIn(98, 100, 102, 400), 250) << "no y axis";
    EXPECT_GT(picture.darkIn(150, 418, 700, 422), 500) << "no x axis";
    // A ring of ink round the centre of every mark the SVG places.
    const std::regex circle("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"");
    int rings = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle);
         it != std::sregex_iterator(); ++it) {
        const int cx = static_cast<int>(std::stod((*it)[1]));
        const int cy = static_cast<int>(std::stod((*it)[2]));
        EXPECT_GT(picture.darkIn(cx - 5, cy - 5, cx + 5, cy + 5), 8)
            << "no mark at " << cx << "," << cy;
        ++rings;
    }
    EXPECT_EQ(rings, 5);
}

TEST_F(SeriesSvgRendered, DrawsMoreForMorePoints) {
    if (!canDecode()) {
        GTEST_SKIP() << "libpng was not found when the build was configured (Debian: "
                        "libpng-dev), so the rendered picture is not looked at";
    }
    ASSERT_TRUE(render(series::svgPlot(mazeChart, {}), "leer.png"));
    ASSERT_TRUE(render(series::svgPlot(mazeChart, mazeCalls), "voll.png"));
    Picture empty;
    Picture full;
    ASSERT_TRUE(decode("leer.png", empty));
    ASSERT_TRUE(decode("voll.png", full));
    const int emptyInk = empty.darkIn(0, 0, empty.width, empty.height);
    EXPECT_GT(emptyInk, 0) << "the empty plot has no axes";
    EXPECT_GT(full.darkIn(0, 0, full.width, full.height), emptyInk + 500);
}

} // namespace
