/*
 * Converts between the bytes kept in files and the UTF-8 shown on screen, judging each text by its
 * bytes because nothing stored marks the encoding. Reading keeps a text that decodes as UTF-8 and
 * otherwise maps it byte by byte through kHigh. Writing goes back to one byte a character, or
 * leaves the whole text as UTF-8 when a character has no such byte. The functions for limited and
 * edited fields build on these two directions.
 */
#include "platform/text_encoding.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qv {

namespace {

// Code points of the bytes 0x80–0x9F in Windows-1252; 0 where it has none.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The lead byte carries the length and the top bits, each later byte six more: U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next code point of valid UTF-8 at `at` (advanced past it), or nothing.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return s[at++];
    const int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    // The last continuation byte sits at `at + extra`, so a sequence cut off by the end of the
    // text is refused before it is read.
    if (extra < 0 || at + extra >= s.size()) return std::nullopt;
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    at += extra + 1;
    return c;
}

bool IsUtf8(std::string_view s) {
    for (std::size_t at = 0; at < s.size();)
        if (!NextUtf8(s, at)) return false;
    return true;
}

std::optional<unsigned char> Windows1252Of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

char32_t Windows1252CodePoint(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t c = kHigh[byte - 0x80];
    return c != 0 ? c : 0xFFFD;
}

std::string StoredTextToUtf8(std::string_view stored) {
    if (IsUtf8(stored)) return std::string(stored);
    std::string out;
    out.reserve(stored.size() * 2);
    for (const char ch : stored)
        AppendUtf8(out, Windows1252CodePoint(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToStoredText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto c = NextUtf8(utf8, at);
        if (!c) return std::string(utf8);
        const auto b = Windows1252Of(*c);
        // One character without a place sends back the whole text unchanged, since a mix of both
        // encodings could not be read back.
        if (!b) return std::string(utf8);
        out += static_cast<char>(*b);
    }
    return out;
}

std::string StoredTextWithin(std::string_view typed, std::size_t maxBytes) {
    std::string text(typed);
    for (;;) {
        // Converted anew each round because a cut can change the encoding: with room for 4 bytes,
        // "ééΩ" takes 6 as UTF-8, but without the Ω it is stored in 2.
        std::string stored = Utf8ToStoredText(text);
        // An empty text fits any limit, so the loop ends before the size below could wrap around.
        if (stored.size() <= maxBytes) return stored;
        // Drop the last character: step back over its continuation bytes.
        std::size_t n = text.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        text.resize(n);
    }
}

std::string StoredTextAfterEdit(std::string_view stored, std::string_view shown,
                                std::size_t maxBytes) {
    // Without this, closing an unedited box could rewrite an old UTF-8 text as Windows-1252, or
    // cut one longer than `maxBytes`.
    if (StoredTextToUtf8(stored) == shown) return std::string(stored);
    return StoredTextWithin(shown, maxBytes);
}

}  // namespace qv
