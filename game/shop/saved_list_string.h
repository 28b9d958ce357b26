#pragma once
// SavedListString: a list of strings handed out in turn, whose position survives restarts.

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace vexlo {

/// The position `indexSaved` is stored as an int under `uniqueID` (it reaches the disk with the
/// game's next save). Items rotate in order, one per GetNextItem, and resume after a restart;
/// a list that shrank below the saved position is clamped to its last item.
class SavedListString : public vx::Behaviour
{
public:
    std::string uniqueID;
    bool loadAwake = true;
    bool autoSave = true;
    int indexSaved = 0;
    std::vector<std::string> list;

    void Awake() override;

    /// indexSaved = the stored position, or 0 when none is stored.
    void LoadData();
    /// The item at the (clamped) position; "" with a logged error when the list is empty.
    std::string GetCurrentItem();
    /// The current item, then the position moves to the next one (saved when autoSave). An
    /// empty list gives "" with a logged error and the position does not move.
    std::string GetNextItem();
    /// Moves the position on by one, wrapping at the end (saved when autoSave).
    void UpdateIndex();
    void SaveData();
    /// Debug: forgets the stored position and starts again at the first item.
    void DeleteData_dddddddddddddddddddddddddddd();
};

} // namespace vexlo
