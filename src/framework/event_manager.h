#pragma once

// An event bus of a scene, keyed by string ids. Each id declares the types of the data it carries, in order;
// an event that does not match is refused with an error. Events sent before the first frame wait for it, so
// that handlers registered while the scene wakes still hear them.

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/singleton_component.h"

namespace zirra {

using EventData = std::vector<std::any>;
using EventHandler = std::function<void(const std::string& eventId, const EventData& data)>;
// A handler is kept with an id so that it can be removed again: functions cannot be compared.
using EventHandlerId = int;

struct EarlyEvent {
    std::string eventId;
    EventData data;
};

template <class T>
class EventManager : public SingletonComponent<T> {
public:
    EventHandlerId RegisterEventHandler(const std::string& eventId, EventHandler handler) {
        eventHandlers[eventId].push_back({++lastHandlerId_, std::move(handler)});
        return lastHandlerId_;
    }
    void UnRegisterEventHandler(const std::string& eventId, EventHandlerId handler) {
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end()) return;
        auto& list = it->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == handler; });
        if (found != list.end()) list.erase(found);
    }

    void SendEvent(const std::string& eventId, EventData data) {
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end() || !Check(eventId, data)) return;
        if (!updateLoopStarted) {
            earlyEvents.push_back({eventId, std::move(data)});
            return;
        }
        // A copy: a handler may register or remove others.
        const auto handlers = it->second;
        for (const Entry& e : handlers) e.handler(eventId, data);
    }

    bool Check(const std::string& eventId, const EventData& data) const {
        auto it = eventDataTypes.find(eventId);
        if (it == eventDataTypes.end()) {
            LogError("[EventManager] Event Id does not exists in the data types dictionary, eventId: {}", eventId);
            return false;
        }
        if (it->second.size() != data.size()) {
            LogError(
                "[EventManager] Number of data items does not match number of types the event is expecting, "
                "eventId: {}",
                eventId);
            return false;
        }
        for (size_t i = 0; i < data.size(); ++i)
            if (std::type_index(data[i].type()) != it->second[i]) {
                LogError("[EventManager] Mismatched data type for event, eventId: {}", eventId);
                return false;
            }
        return true;
    }

protected:
    // The types each event id's data must have, in order.
    virtual std::map<std::string, std::vector<std::type_index>> GetEventDataTypes() = 0;

    void Awake() override {
        SingletonComponent<T>::Awake();
        eventHandlers.clear();
        earlyEvents.clear();
        updateLoopStarted = false;
        eventDataTypes = GetEventDataTypes();
    }
    void Update() override {
        if (updateLoopStarted) return;
        updateLoopStarted = true;
        auto early = std::exchange(earlyEvents, {});
        for (auto& e : early) SendEvent(e.eventId, std::move(e.data));
    }

    struct Entry {
        EventHandlerId id;
        EventHandler handler;
    };
    std::map<std::string, std::vector<std::type_index>> eventDataTypes;
    std::map<std::string, std::vector<Entry>> eventHandlers;
    std::vector<EarlyEvent> earlyEvents;
    bool updateLoopStarted = false;

private:
    EventHandlerId lastHandlerId_ = 0;
};

}  // namespace zirra
