/*
 * Looks a colour up in a fixed table, wrapping numbers outside 0 to 15.
 */
#include "plot/Colors.h"

#include <array>

namespace orivane {

Rgb PaletteColor(int number) {
    static constexpr std::array<Rgb, 16> palette{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    // Unsigned, so a negative number stays in range: -1 wraps to 15.
    return palette[static_cast<unsigned>(number) % palette.size()];
}

}  // namespace orivane
