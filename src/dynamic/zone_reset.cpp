/*
 * Relearns one gauge position's measurement zone from a single burst of samples and stores it in
 * the set-up being edited. The hardware type picks the path: a background scan polled to its end
 * for USB, or one block read from the PC card. Both paths end in raw words that are split into
 * scans and analysed, with a conversion to volts to match the source. The hardware must be found
 * before a burst is taken, and `edited` is written only after the analysis succeeds.
 */
#include "dynamic/zone_reset.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "acquisition/card_search.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/usb_acquisition.h"
#include "dynamic/zone_analysis.h"
#include "model/field_text.h"
#include "platform/binio.h"

namespace qv {

namespace {

// The background scan of one burst; nullopt when it cannot be started or
// does not finish in time.
std::optional<std::vector<std::uint16_t>> UsbBurst(MeasurementParts app) {
    const Settings& s = app.settings;
    AcquisitionState& acq = app.acquisition;
    UniversalLibrary& ul = *acq.library;
    std::vector<std::uint16_t> buffer(kZoneBurstSamples);
    std::int32_t rate = UsbScanRate(s.FastBodymaker != 0);
    if (ul.cbAInScan(s.BoardNumber, 0, 3, kZoneBurstSamples, &rate, kUsbRangeCode, buffer.data(),
                     kCbBackground) != 0)
        return std::nullopt;
    // The scan call may have changed `rate` to the one it achieved, so the time is worked out
    // after it. Four channels share the buffer: at 1000 scans per second, 16384 / 4 = 4096 scans
    // take 4096 ms.
    const std::int64_t burstMs = kZoneBurstSamples / 4 * 1000 / std::max(rate, 1);
    const std::int64_t deadline = app.clock.Milliseconds() + burstMs + kUsbWaitLimitMs;
    short status = kCbRunning;
    std::int32_t count = 0, index = 0;
    bool done = false;
    while (!done) {
        ul.cbGetIOStatus(s.BoardNumber, &status, &count, &index, kCbAnalogInput);
        done = status != kCbRunning;
        // Checked after the status, so a scan found finished on a late poll still counts.
        if (!done && app.clock.Milliseconds() > deadline) break;
        if (!done) app.clock.Sleep(5);
    }
    // Needed on a timeout too: the scan fills `buffer` in the background, and the buffer is freed
    // on return.
    ul.cbStopIOBackground(s.BoardNumber, kCbAnalogInput);
    if (!done) return std::nullopt;
    return buffer;
}

// Needs the card that CreateCard has set up. The result is a copy, so the shared block buffer
// stays with the acquisition state.
std::optional<std::vector<std::uint16_t>> CardBurst(MeasurementParts app) {
    AcquisitionState& acq = app.acquisition;
    AllocateBlockBuffer(acq);
    if (!acq.card->TakeOneBlock(acq.BlockBuffer)) return std::nullopt;
    return acq.BlockBuffer;
}

}  // namespace

FixedDialog ZoneResetDialog(const std::string& positionName) {
    return FixedDialog{kZoneResetDialogId,
                       "Measurement Zone",
                       {"The 'Measurement Zone' for ", positionName, "has been reset"},
                       {"OK"},
                       0,
                       0,
                       DialogIcon::None};
}

FixedDialog ZoneNotResetDialog() {
    return FixedDialog{
        kZoneNotResetDialogId,
        "Measurement Zone",
        {"'Measurement Zone' was not reset.\n\nTo do so, place the Gauge Ring in the bodymaker and "
         "run it in Continuous mode, not feeding in cups. Run the bodymaker for a few seconds "
         "before selecting the <Reset> button"},
        {"OK"},
        0,
        0,
        DialogIcon::None};
}

std::string ZoneFieldText(int zoneFrom, int zoneTo) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), " %3d  to  %3d", zoneFrom, zoneTo);
    return text.data();
}

bool ResetMeasurementZone(MeasurementParts app, int position, SetupFile& edited) {
    const Settings& s = app.settings;
    AcquisitionState& acq = app.acquisition;
    const bool usb = s.HardwareType == 1;
    std::optional<std::vector<std::uint16_t>> burst;
    if (usb) {
        if (!CheckUsbHardware(acq, app.ui, s.BoardNumber, s.FastBodymaker != 0, true)) {
            ShowHardwareNotDetected(app.ui);
            return false;
        }
        burst = UsbBurst(app);
    } else {
        acq.CardUseMode = 3;
        if (!CreateCard(acq, app.clock, s.FastBodymaker != 0, edited.InRangeVolts)) {
            ShowHardwareNotDetected(app.ui);
            return false;
        }
        burst = CardBurst(app);
    }

    std::optional<ZoneLearned> learned;
    if (burst) {
        const RawFormat format = usb ? RawFormat::Usb : RawFormat::PcCard;
        const std::vector<ScanSample> scans = BurstScans(*burst, format);
        auto toVolts = [&](std::uint16_t count) -> double {
            // 12-bit counts over 10 V: 2048 gives 5.0 V.
            if (!usb) return count * 10.0 / 4096;
            float volts = 0.0f;
            acq.library->cbToEngUnits(s.BoardNumber, kUsbRangeCode, count, &volts);
            return volts;
        };
        learned = AnalyseZoneBurst(scans, format, edited.SpecialDataCapture != 0, toVolts);
    }
    // A failed burst and a burst without a usable zone both end here, with `edited` unchanged.
    if (!learned) {
        app.ui.Ask(ZoneNotResetDialog());
        return false;
    }
    GaugePosition& p = edited.Positions[position == 1 ? 1 : 0];
    app.ui.Ask(ZoneResetDialog(FieldText(p.Name)));
    // The threshold belongs to the whole set-up, so resetting one position changes it for the
    // other as well.
    edited.InRangeVolts = learned->InRangeVolts;
    p.ZoneWidth = static_cast<std::int16_t>(learned->ZoneWidth);
    // The zone is centred on 180 degrees plus the position's offset: offset 4 and width 120 give
    // 124 to 244. The width is even, so halving it loses nothing.
    p.ZoneFrom = static_cast<std::int16_t>(p.ZoneOffset + 180 - learned->ZoneWidth / 2);
    p.ZoneTo = static_cast<std::int16_t>(p.ZoneFrom + learned->ZoneWidth);
    p.RecognitionRatio = learned->RecognitionRatio;
    return true;
}

}  // namespace qv
