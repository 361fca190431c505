#pragma once
// The PC Card kit served by emulated AD13x cards in up to eight sockets.

#include <array>
#include <memory>

#include "hardware/ad13x_card.h"
#include "hardware/pccgo32.h"

namespace qv {

class EmulatedPcCardKit final : public PcCardKit {
  public:
    // Puts a card with this information record into the socket (0..7).
    void InsertCard(int socket, const PCCardInfo& info, std::unique_ptr<Ad13xCard> card);

    int GetPCCardInfo(int socket, PCCardInfo* info) override;
    int GetIOBaseAddress(int socket, int window, std::uint16_t* base,
                         std::uint16_t* length) override;
    int ResetPCCard(int socket) override;
    int WriteCORvalue(int socket, std::uint8_t value) override;
    int ReadCORvalue(int socket, std::uint8_t* value) override;

    void ByteWriteIOPort(std::uint16_t port, std::uint8_t value) override;
    std::uint8_t ByteReadIOPort(std::uint16_t port) override;
    std::uint16_t WordReadIOPort(std::uint16_t port) override;
    void BlockWriteIOPort(std::uint16_t port, int width, const void* buffer, int count) override;
    void BlockReadIOPort(std::uint16_t port, int width, void* buffer, int count) override;

    // Each socket's card answers at its own I/O window.
    static std::uint16_t BaseOfSocket(int socket) {
        return static_cast<std::uint16_t>(0x300 + 0x20 * socket);
    }

  private:
    struct Slot {
        PCCardInfo info;
        std::unique_ptr<Ad13xCard> card;
    };
    Ad13xCard* CardAt(int socket);
    // The card whose I/O window holds the port, and the port's offset in it.
    Ad13xCard* Route(std::uint16_t port, std::uint16_t& offset);

    std::array<Slot, kPcCardSockets> slots_;
};

// Fills the record's texts, cut to fit.
void SetCardText(char (&field)[256], const std::string& text);

}  // namespace qv
