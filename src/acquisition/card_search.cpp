/*
 * Searches the sockets for a card and builds the card object for the first one that fits.
 * CreateCard filters by manufacturer code, gets the model from the product text through
 * ModelOfProduct, and then configures the card for the use mode already stored in the acquisition
 * state. The stricter test of IsIdentifiedCard sets a flag only, and does not decide whether the
 * card is used.
 */
#include "acquisition/card_search.h"

#include <cctype>
#include <cstring>

namespace qv {

namespace {

// Stops at the end of the field when it holds no terminating zero.
std::string TextOf(const char (&field)[256]) {
    return std::string(field, strnlen(field, sizeof field));
}

struct Identity {
    const char* manufacturer;
    const char* product;
};
constexpr Identity kIdentified[] = {
    {"ELAN DIGITAL SYSTEMS LTD, c1997.", "DATA ACQUISITION CARD: AD132"},
    {"ELAN DIGITAL SYSTEMS LTD, c1996.", "DATA ACQUISITION CARD: AD136"},
};

}  // namespace

std::optional<std::string> ModelOfProduct(const std::string& productText) {
    std::string word;
    const auto colon = productText.find(':');
    if (colon != std::string::npos) {
        // For "DATA ACQUISITION CARD: AD132" the blank after the colon is skipped and the word is
        // "AD132", entry 5 of the model table.
        std::size_t i = colon + 1;
        while (i < productText.size() && std::isspace(static_cast<unsigned char>(productText[i])))
            ++i;
        while (i < productText.size() && std::isalnum(static_cast<unsigned char>(productText[i])))
            word += productText[i++];
    }
    // Also reached when a colon is followed by no letter or digit.
    if (word.empty()) word = productText.substr(0, 39);
    // Model 0 ("none") names no card.
    for (std::size_t m = 1; m < std::size(kCardModels); ++m)
        if (word == kCardModels[m]) return word;
    return std::nullopt;
}

// The codes, the version and one manufacturer and product pair must all match; a manufacturer text
// from one pair with a product text from the other is refused.
bool IsIdentifiedCard(const PCCardInfo& info) {
    if (info.manufacturerCode != kElanManufacturerCode || info.cardCode != 19525 ||
        info.thirdCode != 260)
        return false;
    if (TextOf(info.version) != "1.04") return false;
    for (const auto& id : kIdentified)
        if (TextOf(info.manufacturer) == id.manufacturer && TextOf(info.product) == id.product)
            return true;
    return false;
}

bool CreateCard(AcquisitionState& acquisition, Clock& clock, bool fastBodymaker,
                float inRangeVolts) {
    acquisition.card.reset();
    PcCardKit* kit = acquisition.pcCardKit;
    if (!kit) return false;
    for (int socket = 0; socket < kPcCardSockets; ++socket) {
        PCCardInfo info;
        if (kit->GetPCCardInfo(socket, &info) != kPcCardOk ||
            info.manufacturerCode != kElanManufacturerCode)
            continue;
        const auto model = ModelOfProduct(TextOf(info.product));
        if (!model) continue;
        // Both stay 0 if the kit does not fill them in.
        std::uint16_t base = 0, length = 0;
        kit->GetIOBaseAddress(socket, 0, &base, &length);
        acquisition.card = std::make_unique<DaqCard>(*kit, clock, socket, base, length, *model,
                                                     acquisition.socketMemory[socket]);
        PCCardInfo again;
        if (kit->GetPCCardInfo(socket, &again) == kPcCardOk && IsIdentifiedCard(again))
            acquisition.CardIdentified = true;
        // CardUseMode must be set before the creation, as it is read only here; the voltage
        // matters for mode 1 alone.
        if (acquisition.CardUseMode == 1)
            acquisition.card->ConfigureBlockCapture(fastBodymaker, inRangeVolts);
        if (acquisition.CardUseMode == 2 || acquisition.CardUseMode == 3)
            acquisition.card->ConfigureContinuous(acquisition.CardUseMode, fastBodymaker);
        return true;
    }
    return false;
}

bool ProbeCard(AcquisitionState& acquisition, Clock& clock, bool fastBodymaker,
               float inRangeVolts) {
    acquisition.CardPresent = CreateCard(acquisition, clock, fastBodymaker, inRangeVolts);
    return acquisition.CardPresent;
}

// Sized by the use mode at the time of the call, so a change of mode needs a new call.
void AllocateBlockBuffer(AcquisitionState& acquisition) {
    acquisition.BlockBuffer.assign(BlockBufferWords(acquisition.CardUseMode), 0);
}

}  // namespace qv
