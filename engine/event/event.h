#pragma once
// Static multicast events: listeners are called in the order they were added; raising an
// event without listeners does nothing.
//
// During a raise a listener may add or remove listeners, itself included: a listener added
// during the raise is first called by the next raise; a listener removed before its turn is
// not called; nobody is called twice. Raises may nest.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vx {

using ListenerId = uint64_t;

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the id removes it. `owner` (optional) allows RemoveOwner.
    ListenerId Add(Listener listener, const void* owner = nullptr)
    {
        ListenerId id = nextId++;
        (raising > 0 ? pending : entries).push_back(Entry{id, owner, std::move(listener), true});
        return id;
    }

    /// Removes one listener; unknown or stale ids are ignored.
    void Remove(ListenerId id)
    {
        for (auto* list : {&entries, &pending})
            for (Entry& e : *list)
                if (e.id == id && e.alive) {
                    Kill(e);
                    SettleIfIdle();
                    return;
                }
    }

    /// Removes every listener added with this owner.
    void RemoveOwner(const void* owner)
    {
        if (!owner) return;
        for (auto* list : {&entries, &pending})
            for (Entry& e : *list)
                if (e.owner == owner && e.alive) Kill(e);
        SettleIfIdle();
    }

    void Raise(Args... args)
    {
        ++raising;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
            if (entries[i].alive) entries[i].fn(args...);
        if (--raising == 0) Settle();
    }

    size_t Count() const
    {
        size_t n = 0;
        for (const auto* list : {&entries, &pending})
            for (const Entry& e : *list) n += e.alive;
        return n;
    }

    void Clear()
    {
        for (auto* list : {&entries, &pending})
            for (Entry& e : *list) Kill(e);
        SettleIfIdle();
    }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Listener fn;
        bool alive;
    };

    // Marks only: the lists are compacted once the walk that found the entry is over.
    void Kill(Entry& e)
    {
        e.alive = false;
        dirty = true;
    }

    void SettleIfIdle()
    {
        if (raising == 0) Settle();
    }

    void Settle()
    {
        if (dirty) {
            std::vector<Entry> kept;
            kept.reserve(entries.size());
            for (Entry& e : entries)
                if (e.alive) kept.push_back(std::move(e));
            entries.swap(kept);
            dirty = false;
        }
        for (Entry& e : pending)
            if (e.alive) entries.push_back(std::move(e));
        pending.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    ListenerId nextId = 1;
    int raising = 0;
    bool dirty = false;
};

} // namespace vx
