#pragma once
// The registers of the AD132/AD136 data-acquisition card as the program
// drives them: one table of names, indices and bits, shared by the card
// emulation and the acquisition code. Three I/O ports from the card's base:
// base + kIndexPort selects a register, base + kDataPort reads or writes it,
// base + kFifoPort delivers 16-bit sample words.

#include <cstdint>

namespace qv::ad13x {

inline constexpr std::uint16_t kIndexPort = 0;
inline constexpr std::uint16_t kDataPort = 1;
inline constexpr std::uint16_t kFifoPort = 2;
inline constexpr std::uint16_t kPortSpan = 16;  // I/O window of one card

enum Register : std::uint8_t {
    kControl = 0,          // run, trigger enable, divider variant, gain code
    kMode = 1,             // acquisition mode, input mode, trigger code, clear, read
    kReserved2 = 2,        // written 0 at initialisation
    kReserved3 = 3,        // written 0 at initialisation
    kDividerLow = 4,       // clock divider, low byte
    kDividerHigh = 5,      // clock divider, high byte
    kScanRange = 6,        // high nibble last channel, low nibble first channel
    kTriggerLevel = 7,     // upper 8 bits of the 12-bit trigger level
    kBlockMask = 9,        // block size = 128 << (consecutive 1-bits from bit 0)
    kSampleCounter = 13,   // loaded by a block of n zero bytes (free-running: 65534)
    kTriggerCounter = 14,  // loaded likewise: words kept before the trigger word
    kFifoReset = 15,       // any write empties the FIFO
    kRegisterCount = 16,
};

// kControl. Writing 1 to kRun starts an acquisition; reading it gives 0
// while a block is being taken and 1 when the card is idle or its block is
// complete. Every write to kControl carries the run bit, so the card acts on
// it only in a write that leaves bits 1-7 as they were; a write that changes
// any of them is a configuration write.
inline constexpr std::uint8_t kRun = 0x01;
inline constexpr std::uint8_t kTriggerEnable = 0x02;
inline constexpr std::uint8_t kDividerVariant = 0x04;  // 1: divider + 1.75, else divider + 2
inline constexpr std::uint8_t kControlBit3 = 0x08;
inline constexpr std::uint8_t kGainMask = 0xF0;
inline constexpr int kGainShift = 4;

// kMode.
inline constexpr std::uint8_t kAcquisitionMask = 0x03;  // 0 triggered block, 1 free-running
inline constexpr std::uint8_t kFreeRunning = 0x01;
inline constexpr std::uint8_t kBipolar = 0x02;  // cleared for unipolar input
inline constexpr std::uint8_t kDifferential = 0x04;
inline constexpr std::uint8_t kUnipolar = 0x08;
inline constexpr std::uint8_t kTriggerCodeMask =
    0x30;  // 0 either edge, 1 falling, 2 rising, 3 at once
inline constexpr int kTriggerCodeShift = 4;
inline constexpr std::uint8_t kClear = 0x40;
inline constexpr std::uint8_t kBlockRead = 0x80;

// The sample clock: 5 MHz, 0.2 µs per count.
inline constexpr std::int64_t kClockPeriodNs = 200;
inline constexpr int kDividerMin = 6;
inline constexpr int kDividerMax = 16383;

// Sample word: channel in bits 12-15, value in bits 0-11.
inline constexpr int kChannelShift = 12;

// Block size in words for a block-mask value.
constexpr int BlockSizeForMask(std::uint8_t mask) {
    int ones = 0;
    while (ones < 8 && (mask >> ones) & 1) ++ones;
    return 128 << ones;
}

}  // namespace qv::ad13x
