#pragma once
// The PC Card path: one AD132/AD136 card reached through the kit's port
// calls, configured for triggered blocks (dynamic capture) or free-running
// blocks (calibration and static screens, zone search), armed, awaited and read.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "hardware/pccgo32.h"
#include "platform/clock.h"

namespace qv {

// What a socket remembers across card objects: the last block mask with the
// block size it gives, and the gain code.
struct CardSocketMemory {
    std::uint8_t blockMask = 0;
    int blockSize = 128;
    std::uint8_t gainCode = 0;
};

inline constexpr int kNoSocket = 128;
// Block buffer words of each screen that uses the card, by CardUseMode.
inline constexpr int kDynamicBlockWords = 8192;
inline constexpr int kZoneSearchBlockWords = 16384;
inline constexpr int kCalibrationBlockWords = 256;
int BlockBufferWords(int cardUseMode);

// A block the card does not deliver within its own duration plus this is
// taken as a card that does not answer.
inline constexpr std::int64_t kBlockWaitMarginMs = 3000;

enum class BlockWait { Complete, Stopped, TimedOut };

class DaqCard {
  public:
    DaqCard(PcCardKit& kit, Clock& clock, int socket, std::uint16_t base, std::uint16_t length,
            std::string model, CardSocketMemory& memory);

    // Triggered 8192-word blocks at 20000 samples/s (8000 when not fast),
    // trigger level at inRangeVolts.
    void ConfigureBlockCapture(bool fastBodymaker, float inRangeVolts);
    // Free-running blocks: 256 words at 10000 samples/s for use mode 2,
    // otherwise 16384 words at the dynamic rate.
    void ConfigureContinuous(int cardUseMode, bool fastBodymaker);
    // Starts the next block; returns 1 without doing anything while a block
    // is being taken, otherwise 0. triggerPosition: words kept before the
    // trigger word in a triggered block.
    int Arm(int triggerPosition = 0);
    bool IsBlockComplete();
    // Reads a completed block of the dynamic capture into `buffer` (at most
    // the block size) and releases the card.
    void ReadBlock(std::span<std::uint16_t> buffer);
    void Stop();
    std::uint16_t ReadOneWord();

    // Waits for the armed block with a user-interface turn between polls;
    // `pumpAndCheckStop` returns true when the user asked to stop. A limit of
    // 0 waits for as long as the block itself takes plus kBlockWaitMarginMs.
    BlockWait WaitForBlock(const std::function<bool()>& pumpAndCheckStop, std::int64_t limitMs = 0);
    // One free-running block as the calibration and static screens and the
    // zone search take it: stop, arm, wait (in 1 ms sleeps, within the
    // limit), skip one word, read the block. False when the card never completed it.
    bool TakeOneBlock(std::span<std::uint16_t> buffer);

    void SetSampleRate(float samplesPerSecond);
    void SetTriggerLevel(float volts);
    // Waits until the millisecond part of the time has changed n / 50 times.
    void Delay(int n);

    int Socket() const { return socket_; }
    std::uint16_t Base() const { return base_; }
    std::uint16_t Length() const { return length_; }
    const std::string& Model() const { return model_; }
    int UseMode() const { return useMode_; }  // 1 triggered blocks, 0 free-running
    float SampleRate() const { return sampleRate_; }
    double AchievedRate() const { return achievedRate_; }
    int Divider() const { return divider_; }
    int BlockSize() const { return memory_.blockSize; }
    float TriggerVolts() const { return triggerVolts_; }

  private:
    void Initialise();
    void WriteRegister(std::uint8_t reg, std::uint8_t value);
    std::uint8_t ReadRegister(std::uint8_t reg);
    void UpdateBits(std::uint8_t reg, std::uint8_t mask, std::uint8_t value);
    void LoadCounter(std::uint8_t reg, int count);
    void WriteBlockMask(std::uint8_t mask);
    void ResetFifo();
    void PulseClear(bool resetFifoWhileSet = false);
    void SetGainCode(std::uint8_t code);
    void ConfigureCommon(std::uint8_t cor, std::uint8_t blockMask);
    // The block's own duration in milliseconds.
    std::int64_t BlockMs() const;

    PcCardKit& kit_;
    Clock& clock_;
    int socket_;
    std::uint16_t base_, length_;
    std::string model_;
    CardSocketMemory& memory_;

    int useMode_ = 0;
    float sampleRate_ = 0.0f;
    double achievedRate_ = 0.0;
    int divider_ = 0;
    float triggerVolts_ = 0.0f;
};

}  // namespace qv
