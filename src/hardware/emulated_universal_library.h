/*
 * Puts one board, or none, behind the library interface; the object owns the board and finds it by
 * its number.
 */
#pragma once
// The data-acquisition library served by one emulated USB-1608FS board.

#include <memory>
#include <optional>
#include <string>

#include "hardware/cbw32.h"
#include "hardware/usb1608fs_board.h"

namespace qv {

class EmulatedUniversalLibrary final : public UniversalLibrary {
  public:
    // No board configured.
    EmulatedUniversalLibrary() = default;
    // The board configured under `boardNumber` with the name `name`.
    EmulatedUniversalLibrary(int boardNumber, std::string name,
                             std::unique_ptr<Usb1608fsBoard> board);

    int cbDeclareRevision(float* revision) override;
    int cbGetBoardName(int board, char* name) override;
    // Ignores the path and reports success.
    int cbLoadConfig(const char* path) override;
    int cbAInScan(int board, int lowChannel, int highChannel, std::int32_t count,
                  std::int32_t* rate, int range, std::uint16_t* buffer, int options) override;
    int cbGetIOStatus(int board, short* status, std::int32_t* curCount, std::int32_t* curIndex,
                      int function) override;
    int cbStopIOBackground(int board, int function) override;
    int cbToEngUnits(int board, int range, std::uint16_t count, float* volts) override;

    // The revision the caller last declared, 0 before that; it is stored but does not change how
    // the calls answer.
    float DeclaredRevision() const { return revision_; }

  private:
    // Null when the number is not the configured one; the board stays owned by this object.
    Usb1608fsBoard* BoardFor(int board);

    // Empty in a default-built object, which then has no board_ either.
    std::optional<int> boardNumber_;
    std::string name_;
    std::unique_ptr<Usb1608fsBoard> board_;
    float revision_ = 0.0f;
};

}  // namespace qv
