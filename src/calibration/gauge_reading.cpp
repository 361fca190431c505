/*
 * Turns sensor means into a horizontal and a vertical alignment, then into the texts of two boxes.
 * The arithmetic does not look at gain or status; the text step decides whether its result is
 * shown.
 */
#include "calibration/gauge_reading.h"

#include "calibration/adapt_datums.h"
#include "calibration/calibration_dialogs.h"

namespace qv {

GaugeReading CalibrationReading(const SensorMeans& r, const GaugeCalibration& c, float gain,
                                std::int16_t wearBarPosition, int method) {
    const WearBarShares shares = SharesOf(wearBarPosition);
    const double w = c.wearBarCompensation;
    const double g = gain;
    GaugeReading out;
    // At gain 0.113, 0.226 V above the datum is 2 thou, before fixture and wear bar come off.
    out.horizontal = (r.Dh() - c.horizontalDatum) / g - (method == 0 ? c.fixtureHorizontal : 0.0) -
                     (method != 2 ? w * shares.horizontal : 0.0);
    out.vertical = -(r.Dv() - c.verticalDatum) / g - (method == 0 ? c.fixtureVertical : 0.0) -
                   (method != 2 ? w * shares.vertical : 0.0);
    return out;
}

GaugeReadingTexts CalibrationReadingTexts(const GaugeReading& reading, float gain,
                                          const char* statusText, bool metric) {
    // Tested first, because dividing by a zero gain gives infinity or NaN.
    if (gain == 0.0f) return {"Error", "Gain = 0"};
    if (statusText && *statusText) return {statusText, statusText};
    return {ThouOrMicronsText(reading.vertical, metric),
            ThouOrMicronsText(reading.horizontal, metric)};
}

}  // namespace qv
