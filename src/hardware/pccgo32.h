#pragma once
// The PC Card kit calls the acquisition code makes, as an interface: the
// emulated kit serves them by default, a driver for a real card can take its
// place.

#include <cstdint>

namespace qv {

inline constexpr int kPcCardSockets = 8;

// The card information record as the kit fills it.
struct PCCardInfo {
    std::uint32_t status = 0;
    std::uint16_t manufacturerCode = 0;
    std::uint16_t cardCode = 0;
    std::uint16_t thirdCode = 0;
    char manufacturer[256] = {};
    char product[256] = {};
    char version[256] = {};
    char extra[256] = {};
};
static_assert(sizeof(PCCardInfo) == 1036);

// Status of the kit's calls.
inline constexpr int kPcCardOk = 0;
inline constexpr int kPcCardNoCard = 1;
inline constexpr int kPcCardBadSocket = 2;

class PcCardKit {
  public:
    virtual ~PcCardKit() = default;

    // kPcCardOk when a card is present in the socket; fills the record.
    virtual int GetPCCardInfo(int socket, PCCardInfo* info) = 0;
    // The I/O window `window` of the socket's card.
    virtual int GetIOBaseAddress(int socket, int window, std::uint16_t* base,
                                 std::uint16_t* length) = 0;
    virtual int ResetPCCard(int socket) = 0;
    // The card's configuration option register.
    virtual int WriteCORvalue(int socket, std::uint8_t value) = 0;
    virtual int ReadCORvalue(int socket, std::uint8_t* value) = 0;

    virtual void ByteWriteIOPort(std::uint16_t port, std::uint8_t value) = 0;
    virtual std::uint8_t ByteReadIOPort(std::uint16_t port) = 0;
    virtual std::uint16_t WordReadIOPort(std::uint16_t port) = 0;
    // width 1: `count` bytes, width 2: `count` 16-bit words, to or from one port.
    virtual void BlockWriteIOPort(std::uint16_t port, int width, const void* buffer, int count) = 0;
    virtual void BlockReadIOPort(std::uint16_t port, int width, void* buffer, int count) = 0;
};

}  // namespace qv
