// The save files' text scrambler, on UTF-16 units of UTF-8 text.

#include "framework/utilities.h"

namespace zirra {
namespace {

// UTF-8 to UTF-16 units. A surrogate written on its own (as the scrambler may produce with a large key) reads back
// as that unit; a byte that starts nothing reads as U+FFFD.
std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    // Always enough: one to three bytes give one unit and four bytes give two.
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xC3 >> 5 is 0x6, so two bytes. A
        // continuation byte such as 0x80 cannot start a character and gives 0.
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool ok = length > 0 && i + size_t(length) <= text.size();
        uint32_t cp = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (int k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((c >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Skips a single byte, so that a valid character right after a broken sequence is still
        // read. The upper limit matters because four bytes can hold values up to 0x1FFFFF.
        if (!ok || cp > 0x10FFFF) {
            units.push_back(u'\xFFFD');
            ++i;
            continue;
        }
        i += size_t(length);
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its upper ten bits, 0x3D, give 0xD83D and its lower
            // ten, 0x200, give 0xDE00.
            cp -= 0x10000;
            units.push_back(char16_t(0xD800 + (cp >> 10)));
            units.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(char16_t(cp));
        }
    }
    return units;
}

// Surrogates are let through on purpose of the round trip: 0xD83D alone is written as ED A0 BD,
// which ToUnits reads back as the same unit.
void AppendCodePoint(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string FromUnits(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        // Only a high unit followed by a low one is joined, so 0xD83D 0xDE00 gives U+1F600 again;
        // any other surrogate is written alone.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendCodePoint(out, 0x10000 + ((uint32_t(u) - 0xD800) << 10) + (uint32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendCodePoint(out, u);
        }
    }
    return out;
}

}  // namespace

// XOR undoes itself, so the same call with the same key restores valid UTF-8: key 1 turns 0x61
// into 0x60 and back. Malformed bytes do not come back, as they became U+FFFD on the way in.
std::string Utilities::EncryptDecrypt(std::string_view inText, int key) {
    std::u16string units = ToUnits(inText);
    // Only the low 16 bits of the key count, so 0x10001 works like 1.
    const auto mask = char16_t(key & 0xFFFF);
    for (char16_t& u : units) u = char16_t(u ^ mask);
    return FromUnits(units);
}

}  // namespace zirra
