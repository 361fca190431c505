#pragma once
// Little-endian readers and writers over byte buffers, the building blocks of
// every file codec. A reader never reads past its buffer: a read beyond the
// end yields zero and marks the reader as failed, so a codec can read a whole
// layout and check `ok()` once at the end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using Bytes = std::vector<std::uint8_t>;

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool ok() const { return ok_; }

    std::uint8_t u8();
    std::int16_t i16();
    std::int32_t i32();
    float f32();
    double f64();
    // Copies exactly dst.size() raw bytes (a fixed-width text field held as is).
    void raw(std::span<char> dst);
    // Reads a fixed-width NUL-terminated field and returns the text before the NUL.
    std::string text(std::size_t width);
    void skip(std::size_t n);

    template <std::size_t N>
    void raw(std::array<char, N>& dst) {
        raw(std::span<char>(dst));
    }

  private:
    bool take(std::size_t n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

class ByteWriter {
  public:
    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

    void u8(std::uint8_t v);
    void i16(std::int16_t v);
    void i32(std::int32_t v);
    void f32(float v);
    void f64(double v);
    void raw(std::span<const char> src);
    // Writes `text` NUL-terminated and NUL-padded to exactly `width` bytes,
    // cutting it to width − 1 characters when longer.
    void text(std::string_view text, std::size_t width);

    template <std::size_t N>
    void raw(const std::array<char, N>& src) {
        raw(std::span<const char>(src));
    }

  private:
    Bytes bytes_;
};

// Text of a fixed-width character field: everything before the first NUL.
template <std::size_t N>
std::string TextOf(const std::array<char, N>& field) {
    std::size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string(field.data(), n);
}

// Stores `text` into a fixed-width field, NUL-terminated, cut to N − 1
// characters; bytes after the terminator are zeroed.
template <std::size_t N>
void SetText(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    const std::size_t n = text.size() < N ? text.size() : N - 1;
    for (std::size_t i = 0; i < n; ++i) field[i] = text[i];
}

}  // namespace qv
