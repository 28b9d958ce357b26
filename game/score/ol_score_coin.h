#pragma once
// Collectible coins of the score kit. A coin counts once until the level state is reset: the
// first trigger contact from an object tagged targetTag adds its points to the score (a streak
// coin first grows the streak and multiplies by it), bursts its particles, plays its sound,
// shows an "X<points>" pop-up in front of the camera and deactivates the coin.

#include "engine/event/event.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace vx {
class AudioSource;
class ParticleEmitter;
} // namespace vx

namespace vexlo {

/// What both coins share: the collection rule and the reset.
class OLScoreCoinBase : public vx::Behaviour
{
public:
    std::string targetTag = "Player";
    bool showScoreUp = true;
    vx::Vector3 offsetFromCamera{0, 0, 10};
    bool isCollected = false;
    /// Burst at the coin's position when collected (optional).
    vx::ParticleEmitter* collectParticles = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(vx::Collider& mine, vx::Collider& other) override;
    /// Collects when not yet collected and `tag` is targetTag; the points gained, 0 otherwise.
    int64_t TryCollect(const std::string& tag);

protected:
    /// The points this coin is worth now (a streak coin grows the streak here).
    virtual int64_t Gain() = 0;
    virtual vx::AudioSource* Sound() const = 0;

private:
    vx::ListenerId resetListener = 0;
};

class OLScoreCoin : public OLScoreCoinBase
{
public:
    int pointsToAdd = 1;
    vx::AudioSource* sfxAudioSource = nullptr;

protected:
    int64_t Gain() override;
    vx::AudioSource* Sound() const override { return sfxAudioSource; }
};

class OLScoreStreakCoin : public OLScoreCoinBase
{
public:
    int pointsToAdd = 3;
    vx::AudioSource* optionalAudioSource = nullptr;

protected:
    int64_t Gain() override;
    vx::AudioSource* Sound() const override { return optionalAudioSource; }
};

} // namespace vexlo
