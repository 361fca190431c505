/*
 * Builds the simulated machine from one configuration, then the card and USB board that sample it,
 * all sharing one clock and stall time. The devices are handed the machine, so it is created
 * first.
 */
#include "hardware/hardware_rig.h"

#include <cmath>

#include <limits>
#include "platform/float_to_int.h"

namespace qv {

PCCardInfo CardInfoOf(const HardwareConfig& config) {
    PCCardInfo info;
    info.manufacturerCode = static_cast<std::uint16_t>(config.pcCardManufacturerCode);
    info.cardCode = static_cast<std::uint16_t>(config.pcCardCardCode);
    info.thirdCode = static_cast<std::uint16_t>(config.pcCardThirdCode);
    SetCardText(info.manufacturer, config.pcCardManufacturer);
    SetCardText(info.product, config.pcCardProduct);
    SetCardText(info.version, config.pcCardVersion);
    return info;
}

HardwareRig::HardwareRig(const HardwareConfig& config, Clock& clock) {
    const std::int64_t originNs = clock.Microseconds() * 1000;
    machine_ = std::make_unique<BodymakerSimulator>(config, originNs);
    // A stallAfterS of 2.5 gives the origin plus 2,500,000,000 ns; zero or less gives the largest
    // time, so no stall comes.
    const std::int64_t stallAtNs =
        config.stallAfterS > 0 ? originNs + RoundSaturated<std::int64_t>(config.stallAfterS * 1e9)
                               : std::numeric_limits<std::int64_t>::max();
    // Tests presence, not value: socket 0 still gets a card.
    if (config.pcCardSocket)
        pcCard_.InsertCard(*config.pcCardSocket, CardInfoOf(config),
                           std::make_unique<Ad13xCard>(*machine_, clock, stallAtNs));
    // With no board configured an empty library is still made, because Library() dereferences the
    // pointer unchecked.
    library_ = config.usbBoard ? std::make_unique<EmulatedUniversalLibrary>(
                                     *config.usbBoard, config.usbName,
                                     std::make_unique<Usb1608fsBoard>(*machine_, clock, stallAtNs))
                               : std::make_unique<EmulatedUniversalLibrary>();
}

}  // namespace qv
