// What the SVG files of the programs share, the plots of a series and the pictures of a step.
#pragma once

#include <string>

// A text as SVG's XML takes it between tags or in an attribute's quotes: &, <, > and " as
// entities, every other byte (UTF-8 too) as it is.
std::string svgText(const std::string& text);
