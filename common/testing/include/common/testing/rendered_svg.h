// An SVG drawn by a real renderer (rsvg-convert, as a browser or a slide program would show
// it) and looked at through a PNG reader (libpng). The build looks for both once; where it
// found none, the tests skip with the text that says what to install.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char noSvgRenderer[] = "rsvg-convert was not found when the build was "
                                        "configured (Debian: librsvg2-bin), so the plot is "
                                        "not rendered here";
inline constexpr char noPngReader[] = "libpng was not found when the build was configured "
                                      "(Debian: libpng-dev), so the rendered picture is not "
                                      "looked at";

bool svgRendererFound();
bool pngReaderFound();

// Renders the SVG file into a PNG file; true when the renderer took it.
bool renderSvg(const std::string& svgFile, const std::string& pngFile);

// Width and height from the PNG's header chunk, which comes first after the signature;
// false when the bytes are no PNG.
bool pngSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height);

struct RenderedPicture {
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
    int darkIn(int x0, int y0, int x1, int y1) const;
};

// Reads the PNG file; false without a PNG reader or when the file holds no picture.
bool readPng(const std::string& pngFile, RenderedPicture& picture);
