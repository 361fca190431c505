// hardware.ini over arbitrary text: a file is read or refused with a message
// naming it, never a fault; what is read writes back to a text that reads the
// same, and drives the simulated bodymaker and the emulated card through a
// few strokes without fault.

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "hardware/hardware_config.h"
#include "hardware/hardware_rig.h"
#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = qv::ParseHardwareConfig(text, "hardware.ini");
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        if (message->find("hardware.ini") == std::string::npos) __builtin_trap();
        return 0;
    }
    const qv::HardwareConfig& config = std::get<qv::HardwareConfig>(parsed);
    const std::string written = qv::HardwareConfigText(config);
    const auto again = qv::ParseHardwareConfig(written, "hardware.ini");
    if (!std::holds_alternative<qv::HardwareConfig>(again) ||
        qv::HardwareConfigText(std::get<qv::HardwareConfig>(again)) != written)
        __builtin_trap();

    qv::VirtualClock clock;
    qv::HardwareRig rig(config, clock);
    qv::CardInfoOf(config);
    const qv::BodymakerSimulator& machine = rig.Machine();
    // Three strokes at 250 cpm, 97 instants each.
    for (std::int64_t t = 0; t < 720'000'000; t += 7'422'680) {
        machine.CrankAngle(t);
        machine.Content(t);
        for (int channel = 0; channel < 4; ++channel) machine.ChannelVolts(channel, t);
    }
    return 0;
}
