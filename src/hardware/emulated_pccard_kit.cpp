/*
 * Serves the PC Card kit's calls from a table of sockets, each empty or owning one emulated card.
 * Calls that name a socket reach its card through CardAt. Port reads and writes name an address
 * instead, which Route turns into a card and an offset within that card's window. Block transfers
 * repeat the single-port calls, so the card meets the accesses one by one and in order.
 */
#include "hardware/emulated_pccard_kit.h"

#include <cstring>
#include <string>

#include "hardware/ad13x_registers.h"

namespace qv {

void SetCardText(char (&field)[256], const std::string& text) {
    // Zeroing the whole field first ends the text and clears its tail: a text of 300 characters
    // keeps its first 255 and byte 255 stays 0.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

void EmulatedPcCardKit::InsertCard(int socket, const PCCardInfo& info,
                                   std::unique_ptr<Ad13xCard> card) {
    // With a bad socket number the card handed over is destroyed along with the parameter.
    if (socket < 0 || socket >= kPcCardSockets) return;
    // A card already in the socket is destroyed here, so pointers to it from CardAt or Route must
    // not be kept.
    slots_[socket] = {info, std::move(card)};
}

Ad13xCard* EmulatedPcCardKit::CardAt(int socket) {
    if (socket < 0 || socket >= kPcCardSockets) return nullptr;
    return slots_[socket].card.get();
}

int EmulatedPcCardKit::GetPCCardInfo(int socket, PCCardInfo* info) {
    // Tells a bad number from an empty socket; the other calls answer kPcCardNoCard for both, as
    // CardAt gives null for either.
    if (socket < 0 || socket >= kPcCardSockets) return kPcCardBadSocket;
    if (!CardAt(socket)) return kPcCardNoCard;
    *info = slots_[socket].info;
    return kPcCardOk;
}

int EmulatedPcCardKit::GetIOBaseAddress(int socket, int window, std::uint16_t* base,
                                        std::uint16_t* length) {
    if (!CardAt(socket)) return kPcCardNoCard;
    if (window != 0) return kPcCardBadSocket;
    *base = BaseOfSocket(socket);
    *length = ad13x::kPortSpan;
    return kPcCardOk;
}

int EmulatedPcCardKit::ResetPCCard(int socket) {
    Ad13xCard* card = CardAt(socket);
    if (!card) return kPcCardNoCard;
    card->Reset();
    return kPcCardOk;
}

int EmulatedPcCardKit::WriteCORvalue(int socket, std::uint8_t value) {
    Ad13xCard* card = CardAt(socket);
    if (!card) return kPcCardNoCard;
    card->WriteCor(value);
    return kPcCardOk;
}

int EmulatedPcCardKit::ReadCORvalue(int socket, std::uint8_t* value) {
    Ad13xCard* card = CardAt(socket);
    if (!card) return kPcCardNoCard;
    *value = card->Cor();
    return kPcCardOk;
}

Ad13xCard* EmulatedPcCardKit::Route(std::uint16_t port, std::uint16_t& offset) {
    for (int s = 0; s < kPcCardSockets; ++s) {
        const std::uint16_t base = BaseOfSocket(s);
        // Windows start 0x20 apart from 0x300, so port 0x320 is offset 0 of socket 1. The ports of
        // an empty socket go unanswered.
        if (slots_[s].card && port >= base && port < base + ad13x::kPortSpan) {
            offset = static_cast<std::uint16_t>(port - base);
            return slots_[s].card.get();
        }
    }
    return nullptr;
}

void EmulatedPcCardKit::ByteWriteIOPort(std::uint16_t port, std::uint8_t value) {
    std::uint16_t offset = 0;
    if (Ad13xCard* card = Route(port, offset)) card->WritePort(offset, value);
}

// An unanswered port reads as a floating bus.
std::uint8_t EmulatedPcCardKit::ByteReadIOPort(std::uint16_t port) {
    std::uint16_t offset = 0;
    Ad13xCard* card = Route(port, offset);
    return card ? card->ReadPort(offset) : 0xFF;
}

std::uint16_t EmulatedPcCardKit::WordReadIOPort(std::uint16_t port) {
    std::uint16_t offset = 0;
    Ad13xCard* card = Route(port, offset);
    if (!card) return 0xFFFF;
    return offset == ad13x::kFifoPort ? card->ReadFifo() : card->ReadPort(offset);
}

void EmulatedPcCardKit::BlockWriteIOPort(std::uint16_t port, int width, const void* buffer,
                                         int count) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    for (int i = 0; i < count; ++i) ByteWriteIOPort(port, width == 2 ? bytes[2 * i] : bytes[i]);
}

void EmulatedPcCardKit::BlockReadIOPort(std::uint16_t port, int width, void* buffer, int count) {
    if (width == 2) {
        auto* words = static_cast<std::uint16_t*>(buffer);
        // The port does not advance, so reading kFifoPort this way takes `count` words from the
        // FIFO in turn.
        for (int i = 0; i < count; ++i) words[i] = WordReadIOPort(port);
    } else {
        auto* bytes = static_cast<std::uint8_t*>(buffer);
        for (int i = 0; i < count; ++i) bytes[i] = ByteReadIOPort(port);
    }
}

}  // namespace qv
