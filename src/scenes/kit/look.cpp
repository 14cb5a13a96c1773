/*
 * Maps each button tone to its three colours, in the order face, lip, text. Faces come from the
 * shared palette, while the darker lips are written out here, so changing a palette colour means
 * adjusting its lip too.
 */
#include "scenes/kit/look.h"

namespace zirra::kit {

ToneColors Colors(Tone tone) {
    switch (tone) {
        case Tone::Violet:
            return {colors::Violet, Color::Hex(0x4A27B0), colors::White};
        case Tone::Pink:
            return {colors::Pink, Color::Hex(0xC23A78), colors::White};
        case Tone::Green:
            return {colors::Green, Color::Hex(0x2A9444), colors::White};
        case Tone::Gold:
            return {colors::Gold, Color::Hex(0xD99A12), colors::Ink};
        case Tone::Blue:
            return {colors::Blue, Color::Hex(0x1C7DBA), colors::White};
        case Tone::Orange:
            return {colors::Orange, Color::Hex(0xCC6420), colors::White};
        case Tone::White:
            return {colors::White, Color::Hex(0xCFC8E3), colors::Violet};
        case Tone::Glass:
            // Alpha 0 makes the lip invisible, so only the translucent face shows.
            return {colors::Glass, Color::Hex(0x2B2250, 0), colors::White};
        case Tone::Grey:
            return {colors::Grey, Color::Hex(0x8F89A3), colors::White};
    }
    // Reached only by a value outside the enum, as each named tone returns above.
    return {colors::Violet, colors::Ink, colors::White};
}

}  // namespace zirra::kit
