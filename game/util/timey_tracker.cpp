/*
 * Keeps named time records in a list, with a map from id to list index for lookup. Queries and
 * setters go through GetTrackedTimeObject, which creates a missing record starting now, so even a
 * question can add one. A repeating timer raises the accumulated seconds in memory, and
 * SaveAllData writes the list out.
 */
#include "game/util/timey_tracker.h"

#include "game/util/unified_date_time.h"

#include "engine/log/log.h"
#include "engine/storage/save_game.h"

namespace vexlo {

void TimeyTracker::OnEnable()
{
    if (enabled) return;
    enabled = true;
    instance = this;
    if (autoLoad) LoadAllDataAndUpdateDict();
}

void TimeyTracker::Reset()
{
    // The timer belongs to a runtime that may already be gone: forget it without touching it.
    timerRef = {};
    enabled = false;
    trackedTimeObjectsList.clear();
    trackedTimeObjectsDict.clear();
    if (instance == this) instance = nullptr;
}

void TimeyTracker::LoadAllDataAndUpdateDict()
{
    vx::Log::Info("loading all timey data...");
    trackedTimeObjectsList.clear();
    if (vx::SaveGame::Exists(timeyTrackerUniqueID))
        trackedTimeObjectsList = vx::SaveGame::LoadList<TrackedTimeObject>(timeyTrackerUniqueID);
    // The old indices refer to the replaced list, so the map is rebuilt from nothing.
    trackedTimeObjectsDict.clear();
    for (size_t i = 0; i < trackedTimeObjectsList.size(); ++i)
        trackedTimeObjectsDict[trackedTimeObjectsList[i].uniqueID] = i; // a repeated id: the last wins
}

void TimeyTracker::SaveAllData()
{
    vx::SaveGame::SaveList(timeyTrackerUniqueID, trackedTimeObjectsList);
}

void TimeyTracker::OnSceneLoaded()
{
    // A running timer is left alone on later scene loads, because restarting it would throw away
    // the part of the interval already waited.
    if (!vx::Timer::IsDone(timerRef) && !vx::Timer::IsPaused(timerRef)) return;
    vx::Timer::Cancel(timerRef);
    // The callback holds a plain this pointer, so the tracker must outlive the timer.
    timerRef = vx::Timer::Register(
        updateIntervalSeconds, [this] { OnUpdateAccumilatedTime(); }, {}, true, true, nullptr);
}

void TimeyTracker::OnUpdateAccumilatedTime()
{
    // The configured interval is added, not a measured time: at 10 s, three ticks add 30.
    for (size_t i = trackedTimeObjectsList.size(); i-- > 0;)
        trackedTimeObjectsList[i].accumulatedTimeSeconds += updateIntervalSeconds;
}

// The returned reference points into the vector. Adding another record can move the storage, so
// finish with it before the next add or load.
TrackedTimeObject& TimeyTracker::GetTrackedTimeObject(const std::string& uniqueID)
{
    auto it = trackedTimeObjectsDict.find(uniqueID);
    if (it != trackedTimeObjectsDict.end()) return trackedTimeObjectsList[it->second];
    TrackTimeObject(TrackedTimeObject{uniqueID, UnifiedDateTime::Now(), 0});
    return trackedTimeObjectsList[trackedTimeObjectsDict[uniqueID]];
}

void TimeyTracker::TrackTimeObject(const TrackedTimeObject& record)
{
    auto it = trackedTimeObjectsDict.find(record.uniqueID);
    if (it != trackedTimeObjectsDict.end()) {
        trackedTimeObjectsList[it->second] = record;
        return;
    }
    // The size before push_back is the index the new record will get, so this line has to come
    // first.
    trackedTimeObjectsDict[record.uniqueID] = trackedTimeObjectsList.size();
    trackedTimeObjectsList.push_back(record);
}

void TimeyTracker::SetStartTimeNoSave(const std::string& uniqueID)
{
    SetStartTimeNoSave(uniqueID, UnifiedDateTime::Now());
}

void TimeyTracker::SetStartTimeNoSave(const std::string& uniqueID, uint64_t startTime_dateData)
{
    GetTrackedTimeObject(uniqueID).startTime_dateData = startTime_dateData;
}

bool TimeyTracker::HasTimePassed(const std::string& uniqueID, float durationInSeconds)
{
    const uint64_t start = GetTrackedTimeObject(uniqueID).startTime_dateData;
    const uint64_t due = UnifiedDateTime::AddSeconds(start, double(durationInSeconds));
    // Comparing ticks leaves out the kind bits, which sit above the time and would otherwise
    // decide the result. A start of 12:00:00 with 120 s turns true at 12:02:00.
    return UnifiedDateTime::Ticks(UnifiedDateTime::Now()) >= UnifiedDateTime::Ticks(due);
}

void TimeyTracker::SetAccumilatedTimeNoSave(const std::string& uniqueID, float accumilatedTimeSeconds)
{
    GetTrackedTimeObject(uniqueID).accumulatedTimeSeconds = accumilatedTimeSeconds;
}

bool TimeyTracker::HasAccumilatedTimePassed(const std::string& uniqueID, float durationInSeconds)
{
    // The comparison is strict: counting from 0 in steps of 10, a duration of 30 is not passed at
    // 30 but at 40.
    return GetTrackedTimeObject(uniqueID).accumulatedTimeSeconds > durationInSeconds;
}

} // namespace vexlo
