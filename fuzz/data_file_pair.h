#pragma once
// How the data-file harness takes two files from one input: the left file,
// kPairSeparator, the right file. The seed writer joins pairs the same way.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qv::fuzz {

inline constexpr std::string_view kPairSeparator = "\n==QV-PAIR==\n";

struct DataFilePair {
    std::span<const std::uint8_t> first;
    std::optional<std::span<const std::uint8_t>> second;
};

inline DataFilePair SplitPair(std::span<const std::uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::size_t at = text.find(kPairSeparator);
    if (at == std::string_view::npos) return {input, std::nullopt};
    return {input.first(at), input.subspan(at + kPairSeparator.size())};
}

}  // namespace qv::fuzz
