#pragma once
// TimeyTracker: named wall-clock records that survive restarts, answering "has this much time
// passed since the record started?" (the longer start waits 120 s after the first menu).

#include "game/util/tracked_time_object.h"

#include "engine/timer/timer.h"

#include <map>
#include <string>
#include <vector>

namespace vexlo {

/// A data asset that lives for the whole process. Records are created on first query with the
/// current time and are written only by SaveAllData (under `timeyTrackerUniqueID`). A looped
/// real-time timer, started at the first scene load and kept across loads, adds
/// `updateIntervalSeconds` to every record's accumulated time at each tick.
class TimeyTracker
{
public:
    static inline TimeyTracker* instance = nullptr;

    std::string timeyTrackerUniqueID = "TimeyTrackerUniqueID";
    bool autoLoad = true;
    std::vector<TrackedTimeObject> trackedTimeObjectsList;
    /// uniqueID -> index into trackedTimeObjectsList (indices stay valid: records are only added).
    std::map<std::string, size_t> trackedTimeObjectsDict;
    float updateIntervalSeconds = 10;
    vx::TimerHandle timerRef;

    /// The asset is enabled (once per process, or after Reset): becomes `instance` and loads
    /// when `autoLoad`. Later calls do nothing.
    void OnEnable();
    /// A scene finished loading (its TimeyTrackerReferencor reports it): starts the looped
    /// accumulation timer unless one is running and not paused.
    void OnSceneLoaded();

    /// Replaces the records by the saved list (none when nothing valid is saved).
    void LoadAllDataAndUpdateDict();
    void SaveAllData();

    /// The record named `uniqueID`, created with the current time (unsaved) when missing.
    TrackedTimeObject& GetTrackedTimeObject(const std::string& uniqueID);
    /// Adds `record`, or replaces the record with its id.
    void TrackTimeObject(const TrackedTimeObject& record);
    void SetStartTimeNoSave(const std::string& uniqueID);
    void SetStartTimeNoSave(const std::string& uniqueID, uint64_t startTime_dateData);
    /// True when now is at or after the record's start plus `durationInSeconds`.
    bool HasTimePassed(const std::string& uniqueID, float durationInSeconds);
    void SetAccumilatedTimeNoSave(const std::string& uniqueID, float accumilatedTimeSeconds);
    /// True when the record's accumulated seconds exceed `durationInSeconds`.
    bool HasAccumilatedTimePassed(const std::string& uniqueID, float durationInSeconds);
    /// The accumulation tick: every record gains `updateIntervalSeconds`; nothing is saved.
    void OnUpdateAccumilatedTime();

    /// Forgets the records and the timer and is disabled again, as in a fresh process (tests).
    void Reset();

private:
    bool enabled = false;
};

} // namespace vexlo
