#pragma once
// Growth of one snake: points make it longer (a body part per pointsPerPiece), faster (per
// pointsPerSpeedIncrement) and thicker (per pointsPerScaleIncrement), up to their caps; it also
// cuts the body, turns a dead body into orbs and resets the snake to its starting values.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace vexlo {

class SnakeRefsCore;

/// Per-snake growth, body building and reset. Body parts come from the object pool and go back
/// to it when cut.
class SnakeSizeModule : public vx::Behaviour
{
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    int respawnSize = 7; // entries (head included) kept at death
    int maxLength = 500; // no part is added once the body list has this many entries
    bool pulseBodyPartsOnLengthIncrease = true;
    bool pulseBodyPartsOnLengthIncreaseOnlyLocalPlayer = true;
    float maxCameraDistance = 60;
    int pointsPerPiece = 100;
    float maxScale = 3;
    float pointsPerScaleIncrement = 100;
    float scaleIncrement = 0.1f;
    float minDistanceToHeadIncrement = 0.1f;
    float cameraZTranslationIncrement = -0.25f;
    float pointsPerSpeedIncrement = 300;
    float speedIncrement = 1;
    float speedIncrement_AI_AI_AI_AI_AI_AI = 1;
    float speedAwake = 0; // the movement speed recorded at wake; reset returns to it
    int energySpawnStartIndex = 2;
    float scalePointsCounter = 0;
    float speedPointsCounter = 0;
    float cameraTranslationCounter = 0;
    float maxLength_lengthCounter = 0;

    /// Finds the owner when the scene did not set it and records speedAwake.
    void Awake() override;

    /// Length, then speed, then thickness growth, all from the same (already AI-scaled) points.
    void IncreaseSizAndLengthUsingPoints(int64_t pointsToAdd);
    /// Adds one part per whole body part that LengthFake crosses; at maxLength only counts.
    void IncreaseLengthUsingPoints(int64_t points);
    /// +increment x (counter / pointsPerSpeedIncrement) once the counter passes a step, below the cap.
    void IncreaseSpeedUsingPoints(int64_t points);
    /// +scaleIncrement x (counter / pointsPerScaleIncrement) once the counter passes a step, below
    /// maxScale; the body spacing and (player) camera distance follow.
    void IncreaseScaleUsingPoints(int64_t points);

    /// Adds a pooled body part at the position of the current last entry.
    void AddBodyPart();
    /// Adds a pooled body part: spawned at the last entry's pose as a child of this object, then
    /// moved to `newBodyPartPosition`; it takes the snake's scale and joins both body lists.
    void AddBodyPart(const vx::Vector3& newBodyPartPosition);

    /// Entries of the body list, head included.
    int GetSnakeLength() const;
    /// The x component of the head's local scale (1 before the head exists).
    float GetSnakeScale() const;
    /// Adds `scaleToAdd` to every axis of the head's scale, applies it to the whole snake and
    /// returns the new (x) scale.
    float AddSnakeScale(float scaleToAdd);
    /// Uniform local scale on every body entry and on the owner's open-head trigger.
    void SetSnakeScale_NEVER_CALL_EXTERNALLY(float snakeScale);

    /// Starts the spawner's drop of two orbs per entry from energySpawnStartIndex on; the parts
    /// stay. Fewer entries than that drop nothing.
    void CreateEnergy();
    /// Returns the entries from `startIndexIncluded` on to the pool; beyond the end does nothing.
    void CutAllPartsFrom(int startIndexIncluded);
    /// Generic rules: a small uncounted orb per cut entry, then the cut; at 0 the snake's object
    /// is deactivated too.
    void CutAllPartsFromAndCreateEnergy(int startIndexIncluded);
    /// Death: optional orbs, cut to respawnSize, optional full reset.
    void DestroyPlayerAndCreateEnergy(bool createEnergy, bool resetSizeAndAllParams);
    /// Length counter, scale, speed, kills, points, colliders, invincibility and the AI's dodge
    /// counters back to their starting values; the size level and maxLength_lengthCounter stay.
    void ResetSnakeSizeAndAllParamsAndPoints();
    /// Scale 1, scale counter 0, spacings back to their wake values, camera offset reset.
    void ResetScale_Camera_BodyPartsDistance();

private:
    bool IsLocalPlayer() const;
    void TryPlayLengthPulse();

    std::vector<vx::Vector3> energyPositions; // reused by CreateEnergy
};

} // namespace vexlo
