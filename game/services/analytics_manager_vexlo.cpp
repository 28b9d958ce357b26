/*
 * Turns the progress a game ended at into a band number and stores that band as a once-per-device
 * milestone; the other two hooks do nothing.
 */
#include "game/services/analytics_manager_vexlo.h"

#include "game/services/design_events_zarnik.h"

#include <string>

namespace vexlo {

void AnalyticsManagerVexlo::LogGameStartLumaro() {}

void AnalyticsManagerVexlo::LogGameEndLumaro(int) {}

int AnalyticsManagerVexlo::ProgressBand(float progressPercentageInHundreds)
{
    // Written so that NaN fails both tests and lands in band 0.
    if (!(progressPercentageInHundreds > 0)) return 0;
    if (!(progressPercentageInHundreds < 100)) return kLastBand;
    // The cast drops the fraction: 47 / 5 = 9.4 gives band 9, and 99 / 5 = 19.8 gives band 19.
    const int band = int(progressPercentageInHundreds / kBandPercent);
    return band < kLastBand ? band : kLastBand;
}

bool AnalyticsManagerVexlo::LogGameEndOurs(float progressPercentageInHundreds)
{
    const std::string id = kBandPrefix + std::to_string(ProgressBand(progressPercentageInHundreds));
    return DesignEventsZarnik::NewDesignEventFirstTimeOnly(id, id, 1);
}

} // namespace vexlo
