#pragma once
// Components: the game's code attached to scene objects. The runtime calls the life-cycle
// hooks below; see runtime.h for the frame order and world.h for the life-cycle contract.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vx {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
struct RoutineHandle;

/// A stable, generation-checked reference to a component: harmless once the target is gone.
struct ComponentHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ComponentHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

/// Bits telling which per-frame hooks a component's class overrides, so the runtime only
/// walks the components that need each phase.
enum ComponentPhase : uint8_t {
    PhaseUpdate = 1,
    PhaseFixedUpdate = 2,
    PhaseLateUpdate = 4,
    // Not frame phases: the stay callbacks, which the physics delivers only to the classes
    // that override them (a stay event per touching pair per step adds up).
    PhaseTriggerStay = 8,
    PhaseCollisionStay = 16,
    // The other contact hooks, so that an object none of whose components hears a kind of
    // contact is passed over without walking its components.
    PhaseTriggerContact = 32,   // OnTriggerEnter or OnTriggerExit
    PhaseCollisionContact = 64, // OnCollisionEnter or OnCollisionExit
};

/// Bits naming the few component kinds that hot walks look up on every object (the UI tree
/// walk runs several times a frame): an object remembers the kinds ever attached to it, so a
/// walk skips the type test where the kind was never there.
enum ComponentKind : uint8_t {
    KindCanvas = 1,
    KindCanvasGroup = 2,
    KindGraphic = 4,
};

/// Base of everything attached to a GameObject. Not enable-able by itself (see Behaviour).
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    /// Unique for the life of the process; never reused.
    uint64_t GetInstanceID() const { return instanceId; }
    ComponentHandle handle() const { return selfHandle; }

    /// True once Destroy() was called on this component or its object (the object is still
    /// readable until the end of the frame).
    bool IsDestroyed() const { return destroyQueued; }

    /// Active in hierarchy and, for a Behaviour, enabled.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Life-cycle hooks (see world.h for the order guarantees).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics messages, delivered after the physics step. A trigger message names both sides:
    // `mine` is the collider of this object (or of a child under this object's body) that took
    // part, `other` the collider it met, so an object with several colliders knows which one
    // touched. A collision names them as Collision::thisCollider and Collision::collider.
    virtual void OnTriggerEnter(Collider& /*mine*/, Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*mine*/, Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*mine*/, Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// Enabled flag; plain components are always enabled.
    virtual bool IsEnabledFlag() const { return true; }
    /// The ComponentPhase bits of the hooks this component's class overrides.
    uint8_t OverriddenHooks() const { return phases; }
    /// The ComponentKind bits of this component's class.
    uint8_t Kinds() const { return kinds; }

protected:
    /// Set by the constructors of the kinds above.
    uint8_t kinds = 0;

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;

    GameObject* owner = nullptr;
    uint64_t instanceId = 0;
    ComponentHandle selfHandle;
    uint8_t phases = 0;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool enabledNotified = false; // OnEnable delivered and OnDisable not yet
    bool destroyQueued = false;
    bool destroyed = false;
};

/// A component that can be enabled and disabled and that owns routines.
class Behaviour : public Component {
public:
    bool enabled() const { return enabledSelf; }
    /// Disabling stops only the per-frame hooks (and delivers OnDisable); routines go on.
    void SetEnabled(bool value);
    bool IsEnabledFlag() const override { return enabledSelf; }

    /// Starts a routine owned by this behaviour; it is stepped once per frame after Update
    /// and stopped when this object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

private:
    bool enabledSelf = true;
};

/// Which phases a concrete component type overrides, found at compile time.
template <class T> constexpr uint8_t PhasesOf()
{
    uint8_t p = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) p |= PhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        p |= PhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        p |= PhaseLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)>)
        p |= PhaseTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), decltype(&Component::OnCollisionStay)>)
        p |= PhaseCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)>)
        p |= PhaseTriggerContact;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Component::OnCollisionEnter)> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), decltype(&Component::OnCollisionExit)>)
        p |= PhaseCollisionContact;
    return p;
}

} // namespace vx
