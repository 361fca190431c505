/*
 * Turns numbers and fixed-width text into little-endian bytes and back, whatever the byte order of
 * the machine. Each read first asks take() whether enough bytes are left, and only then loads them
 * and moves the position. Writes append to one growing buffer.
 */
#include "platform/binio.h"

#include <bit>
#include <cstring>

namespace qv {

namespace {

template <typename T>
T LoadLittle(const std::uint8_t* p) {
    using U = std::make_unsigned_t<
        std::conditional_t<sizeof(T) == 2, std::int16_t,
                           std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>;
    // Unsigned, so that shifting and joining bytes involves no sign bit.
    U u = 0;
    // The lowest byte comes first: 0x34, 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(p[i]) << (8 * i);
    return std::bit_cast<T>(u);
}

template <typename T>
void StoreLittle(Bytes& out, T v) {
    using U = std::make_unsigned_t<
        std::conditional_t<sizeof(T) == 2, std::int16_t,
                           std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>;
    const U u = std::bit_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

}  // namespace

bool ByteReader::take(std::size_t n) {
    // Failure is sticky: moving to the end leaves remaining() at 0, and even a later zero-length
    // read fails. On success the caller must advance pos_ itself.
    if (!ok_ || n > remaining()) {
        ok_ = false;
        pos_ = bytes_.size();
        return false;
    }
    return true;
}

std::uint8_t ByteReader::u8() {
    if (!take(1)) return 0;
    return bytes_[pos_++];
}

std::int16_t ByteReader::i16() {
    if (!take(2)) return 0;
    const auto v = LoadLittle<std::int16_t>(bytes_.data() + pos_);
    pos_ += 2;
    return v;
}

std::int32_t ByteReader::i32() {
    if (!take(4)) return 0;
    const auto v = LoadLittle<std::int32_t>(bytes_.data() + pos_);
    pos_ += 4;
    return v;
}

float ByteReader::f32() {
    if (!take(4)) return 0.0f;
    const auto v = LoadLittle<float>(bytes_.data() + pos_);
    pos_ += 4;
    return v;
}

double ByteReader::f64() {
    if (!take(8)) return 0.0;
    const auto v = LoadLittle<double>(bytes_.data() + pos_);
    pos_ += 8;
    return v;
}

void ByteReader::raw(std::span<char> dst) {
    if (!take(dst.size())) {
        std::memset(dst.data(), 0, dst.size());
        return;
    }
    std::memcpy(dst.data(), bytes_.data() + pos_, dst.size());
    pos_ += dst.size();
}

std::string ByteReader::text(std::size_t width) {
    if (!take(width)) return {};
    const char* p = reinterpret_cast<const char*>(bytes_.data() + pos_);
    // The whole field is consumed, even when the NUL comes early, so the next read starts at the
    // following field.
    pos_ += width;
    std::size_t n = 0;
    while (n < width && p[n] != '\0') ++n;
    return std::string(p, n);
}

void ByteReader::skip(std::size_t n) {
    if (take(n)) pos_ += n;
}

void ByteWriter::u8(std::uint8_t v) {
    bytes_.push_back(v);
}
void ByteWriter::i16(std::int16_t v) {
    StoreLittle(bytes_, v);
}
void ByteWriter::i32(std::int32_t v) {
    StoreLittle(bytes_, v);
}
void ByteWriter::f32(float v) {
    StoreLittle(bytes_, v);
}
void ByteWriter::f64(double v) {
    StoreLittle(bytes_, v);
}

void ByteWriter::raw(std::span<const char> src) {
    bytes_.insert(bytes_.end(), src.begin(), src.end());
}

void ByteWriter::text(std::string_view text, std::size_t width) {
    // Without this, width - 1 below would wrap round to a huge count.
    if (width == 0) return;
    // Text as long as the field also loses a character: "abcde" in width 5 becomes "abcd" and a
    // NUL.
    const std::size_t n = text.size() < width ? text.size() : width - 1;
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    bytes_.insert(bytes_.end(), width - n, 0);
}

}  // namespace qv
