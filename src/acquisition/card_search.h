#pragma once
// Finding the AD13x card: the socket search, the model table and the
// identification of a genuine AD132 or AD136.

#include <optional>
#include <string>

#include "acquisition/acquisition_state.h"
#include "platform/clock.h"

namespace qv {

// The model names a socket search accepts, index = model number (0 "none").
inline constexpr const char* kCardModels[] = {"none",  "AD125", "AD126", "AD135", "AD136",
                                              "AD132", "AD121", "AD131", "MF225", "MF226",
                                              "MF235", "MF236", "MF232", "MF221", "MF231"};
inline constexpr int kElanManufacturerCode = 349;

// The model a product text names: the alphanumeric word after its ':' (or the
// text itself, cut at 39 characters, when there is none), when it is one of
// the models; nothing otherwise.
std::optional<std::string> ModelOfProduct(const std::string& productText);

// True for the information record of an identified AD132 or AD136.
bool IsIdentifiedCard(const PCCardInfo& info);

// Destroys the previous card object, searches sockets 0..7 and builds the card
// in the first that qualifies, configured for CardUseMode (1 triggered
// blocks, 2 and 3 free-running, otherwise not at all). Sets CardIdentified
// for an identified card. False when no socket qualifies.
bool CreateCard(AcquisitionState& acquisition, Clock& clock, bool fastBodymaker,
                float inRangeVolts);

// The probe at main-window creation: CardPresent.
bool ProbeCard(AcquisitionState& acquisition, Clock& clock, bool fastBodymaker, float inRangeVolts);

// After a creation: the block buffer of the use mode, zero-filled.
void AllocateBlockBuffer(AcquisitionState& acquisition);

}  // namespace qv
