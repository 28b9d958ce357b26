#pragma once
// How a screen becomes its class's `instance` and whether it outlives a scene load. Every screen
// of the game follows one row of this table when it is created:
//
// | registration       | becomes `instance` when                                   |
// |--------------------|-----------------------------------------------------------|
// | Overwrite          | its isSimpleSingleton is set (a later copy replaces it)    |
// | First              | no instance is registered yet (a later copy stays out)    |
// | FirstIfSingleton   | no instance yet and its isSingleton is set                |
//
// | survival           | kept across scene loads when                              |
// |--------------------|-----------------------------------------------------------|
// | Never              | never                                                     |
// | Flag               | dontDestroyOnLoad is set (its whole tree is kept)          |
// | FlagRootOnly       | dontDestroyOnLoad is set and its object is a root          |
// | Always             | always                                                    |
//
// First-wins classes keep only the copy that registered; for Overwrite classes survival does
// not depend on registration.

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"

namespace vexlo {

enum class ScreenRegistration { Overwrite, First, FirstIfSingleton };
enum class ScreenSurvival { Never, Flag, FlagRootOnly, Always };

/// Registers `self` in `instance` by the rule; true when it registered.
template <class T> bool RegisterScreen(T*& instance, T* self, ScreenRegistration rule, bool singletonFlag)
{
    switch (rule) {
    case ScreenRegistration::Overwrite:
        if (!singletonFlag) return false;
        instance = self;
        return true;
    case ScreenRegistration::First:
        if (instance) return false;
        instance = self;
        return true;
    case ScreenRegistration::FirstIfSingleton:
        if (instance || !singletonFlag) return false;
        instance = self;
        return true;
    }
    return false;
}

/// Marks the object to outlive scene loads by the survival rule.
void ApplyScreenSurvival(vx::GameObject& object, ScreenSurvival rule, bool dontDestroyOnLoad);

/// Both steps of the convention for a screen component: register, then (for first-wins classes
/// only when it registered) apply the survival rule. True when it registered.
template <class T>
bool RegisterScreenAndSurvival(T*& instance, T* self, ScreenRegistration rule, bool singletonFlag,
                               ScreenSurvival survival, bool dontDestroyOnLoad)
{
    const bool registered = RegisterScreen(instance, self, rule, singletonFlag);
    if (registered || rule == ScreenRegistration::Overwrite)
        ApplyScreenSurvival(self->gameObject(), survival, dontDestroyOnLoad);
    return registered;
}

/// Clears `instance` when it names `self` (a destroyed screen leaves no dangling instance).
template <class T> void UnregisterScreen(T*& instance, const T* self)
{
    if (instance == self) instance = nullptr;
}

} // namespace vexlo
