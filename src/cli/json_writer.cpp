/*
 * Streams JSON straight to the output, placing commas from a small stack instead of building a
 * document in memory. Keys and values call Separate first, which consults first_ and afterKey_.
 * Strings pass through JsonEscape, which keeps valid UTF-8 and converts other high bytes. Nesting
 * is not checked: callers must pair the Begin and End calls and follow each key with one value.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

#include "platform/text_encoding.h"

namespace qv::cli {

namespace {

// Kept generic so that a float is not widened: 0.1f prints as 0.1, not 0.10000000149011612. JSON
// has no NaN or infinity, hence null.
template <typename F>
std::string Shortest(F value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// Length of the well-formed UTF-8 sequence that starts at s[i]; 0 when
// none does.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto at = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    std::size_t n = 0;
    // The narrowed limits refuse overlong forms (E0, F0), surrogates (ED) and code points above
    // U+10FFFF (F4).
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // The length test must come before at(i + 1), which could otherwise read past the end.
    if (n == 0 || n > s.size() - i || at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string JsonEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    static const char* hex = "0123456789abcdef";
    const auto escapeByte = [&out](unsigned char u) {
        out += "\\u00";
        out += hex[u >> 4];
        out += hex[u & 15];
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    escapeByte(u);
                } else if (u < 0x80) {
                    out += c;
                } else if (const std::size_t n = Utf8Length(s, i)) {
                    out.append(s.substr(i, n));
                    // The loop's own ++i steps over the last byte.
                    i += n - 1;
                } else {
                    // Text of older files is in Windows-1252: a byte that is not
                    // UTF-8 is taken as the character it has there.
                    const char32_t cp = Windows1252CodePoint(u);
                    out += "\\u";
                    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(cp >> shift) & 15];
                }
        }
    }
    return out;
}

// For {"a":1,"b":2}, key a finds first_ true and writes no comma, value 1 just clears afterKey_,
// and key b writes the comma.
void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ << ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    out_ << '{';
    // Pushed after Separate, so that the comma before the brace is decided by the enclosing
    // container.
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    first_.pop_back();
    out_ << '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    out_ << '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    // Uncovers the parent's flag, already false, so its next element gets a comma.
    first_.pop_back();
    out_ << ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    out_ << '"' << JsonEscape(key) << "\":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view s) {
    Separate();
    out_ << '"' << JsonEscape(s) << '"';
    return *this;
}

JsonWriter& JsonWriter::Value(bool b) {
    Separate();
    out_ << (b ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Value(std::int64_t n) {
    Separate();
    out_ << n;
    return *this;
}

JsonWriter& JsonWriter::Value(float f) {
    Separate();
    out_ << Shortest(f);
    return *this;
}

JsonWriter& JsonWriter::Value(double d) {
    Separate();
    out_ << Shortest(d);
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    out_ << "null";
    return *this;
}

}  // namespace qv::cli
