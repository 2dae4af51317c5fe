#pragma once

#include <cstdint>

namespace orivane {

// A colour as the windows know it: red, green, blue.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours that carry state (see the colour convention of the command buttons and entries).
namespace colors {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb LightRed{255, 0, 0};    // an entry that needs a value or is not read yet
inline constexpr Rgb LightBlue{0, 0, 255};   // a series search that found no file
inline constexpr Rgb Cyan{0, 255, 255};      // the next step to press
inline constexpr Rgb DarkCyan{0, 192, 192};  // a step done
inline constexpr Rgb PaleCyan{128, 255, 255};
inline constexpr Rgb PaleYellow{255, 255, 128};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb ButtonFace{212, 208, 200};

// Behind an entry whose value is refused.
inline constexpr Rgb RefusedBack{255, 204, 204};
}  // namespace colors

// The 16-colour palette by number (0 black ... 15 bright white).
Rgb PaletteColor(int number);

}  // namespace orivane
