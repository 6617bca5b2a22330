// Twips to logical pixels: 15 to a pixel at 96 dots per inch.
#pragma once

#include "common/geometry.h"

namespace vantor {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Rounded to nearest; twips in the window tables are never negative.
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Converted on the edges, not the sizes, so that controls flush in twips stay flush in pixels.
constexpr PixelRect toPixels(const TwipRect &rect)
{
    const int x = twipsToPixels(rect.left);
    const int y = twipsToPixels(rect.top);
    return {x, y, twipsToPixels(rect.left + rect.width) - x, twipsToPixels(rect.top + rect.height) - y};
}

}  // namespace vantor
