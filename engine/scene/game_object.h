#pragma once
// GameObject: a named, tagged, layered node of the scene that owns its components. The first
// component is always its Transform. Objects are created through World (or Instantiate) and
// destroyed with Destroy(), which takes effect at the end of the frame.

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace vx {

class World;
struct Scene;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return objectName; }
    void SetName(std::string n) { objectName = std::move(n); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string t) { objectTag = std::move(t); }
    /// No temporary string: tags are compared on every contact.
    bool CompareTag(std::string_view t) const { return objectTag == t; }
    int layer() const { return objectLayer; }
    /// The ComponentPhase bits of every component ever attached (removals do not clear them):
    /// a quick "does anything here override this hook".
    uint8_t ComponentHooks() const { return componentHooks; }
    /// False when no component of that ComponentKind was ever attached (a hint: true does not
    /// mean one is still there).
    bool MayHave(ComponentKind kind) const { return (componentKinds & kind) != 0; }
    /// The first live component of that kind, found without a type test; null when none.
    Component* FirstOfKind(ComponentKind kind) const
    {
        if (!MayHave(kind)) return nullptr;
        for (const auto& c : components)
            if ((c->Kinds() & kind) && !c->destroyed) return c.get();
        return nullptr;
    }
    void SetLayer(int l);

    Transform& transform() const { return *transformComponent; }
    World& world() const { return *ownerWorld; }
    int sceneHandle() const { return sceneId; }

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const { return activeInHierarchyFlag; }
    /// Activation is synchronous: Awake (first time) and OnEnable of this object's and its
    /// newly active descendants' components run inside this call (unless a build batch is
    /// open; then at its end). Deactivation delivers OnDisable and stops their routines.
    void SetActive(bool value);

    bool IsDestroyed() const { return destroyQueued; }
    uint64_t GetInstanceID() const { return instanceId; }

    /// Adds a component; on an active object outside a build batch its Awake and OnEnable
    /// run before this returns.
    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned), PhasesOf<T>());
        return ref;
    }

    template <class T> T* GetComponent() const
    {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchyFlag) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transformComponent->Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchyFlag) return;
        GetComponents<T>(out);
        for (Transform* child : transformComponent->Children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* g = this; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);
    void AttachComponent(std::unique_ptr<Component> component, uint8_t phases);
    void RefreshActiveInHierarchy();

    World* ownerWorld;
    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    uint8_t componentHooks = 0; // ComponentPhase bits of every component ever attached
    uint8_t componentKinds = 0; // ComponentKind bits of every component ever attached
    int sceneId = 0;
    uint64_t instanceId = 0;
    bool activeSelfFlag = true;
    bool activeInHierarchyFlag = true;
    bool destroyQueued = false;
    bool keepAcrossLoads = false;
    bool pendingWake = false; // created inside an open build batch
    size_t worldIndex = 0;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

inline Transform& Component::transform() const { return owner->transform(); }
inline const std::string& Component::name() const { return owner->name(); }
inline const std::string& Component::tag() const { return owner->tag(); }
inline bool Component::CompareTag(std::string_view t) const { return owner->CompareTag(t); }
inline bool Component::isActiveAndEnabled() const
{
    return !destroyed && owner->activeInHierarchy() && IsEnabledFlag();
}
template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

} // namespace vx
