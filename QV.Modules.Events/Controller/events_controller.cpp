/*
 * Matches broadcasts to listeners by event key and callback type. Only AddListener and
 * RemoveListener change the table, and they keep each list non-empty and of one signature, so the
 * first listener can stand for the whole list wherever a signature is checked or printed.
 * Listeners are shared objects, so a removal marked on one is also seen by the copies that running
 * broadcasts walk.
 */
#include "QV.Modules.Events/Controller/events_controller.h"

#include <algorithm>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Modules.Events/Controller/events_exceptions.h"

namespace QV::Modules::Events {

using QV::Core::Format;
using QV::Core::QVDebug;

// Reads front() directly, so it must be given a list from the table, never an empty one. Both
// callers run it before touching the list, so a refused callback leaves everything as it was.
void EventsController::CheckSignature(const QVEvent& event, const Listeners& listeners, const QVCallbackBase& callback,
                                      std::string_view change, std::string_view changed) {
    const QVCallbackBase& current = listeners.front()->callback;
    if (current.Signature() == callback.Signature()) return;
    throw ListenerException(Format("Attempting to {0} listener with inconsistent signature for event type {1} - {2}. "
                                   "Current listeners have type {3} and listener being {4} has type {5}",
                                   change, event.GetLayerId(0), event.GetLayerId(1), current.SignatureName(), changed,
                                   callback.SignatureName()));
}

void EventsController::AddListener(const QVEvent& event, const QVCallbackBase& callback) {
    if (event.IsNone()) return;
    auto found = eventTable.find(event);
    if (found == eventTable.end()) {
        // The first listener fixes the event's signature: after a QVCallback<int>, adding a
        // QVCallback<std::string> throws until the last int listener has been removed.
        eventTable.emplace(event, Listeners{std::make_shared<Listener>(Listener{callback})});
        return;
    }
    Listeners& listeners = found->second;
    CheckSignature(event, listeners, callback, "add", "added");
    listeners.push_back(std::make_shared<Listener>(Listener{callback}));
}

void EventsController::RemoveListener(const QVEvent& event, const QVCallbackBase& callback) {
    // Every form ignores a none event, as adding does: nothing can have been added for it.
    if (event.IsNone()) return;
    auto found = eventTable.find(event);
    if (found == eventTable.end()) {
        throw ListenerException(Format(
            "Attempting to remove listener for type \"{0} - {1}\" but QVEventsSystem doesn't know about this event type.",
            event.GetLayerId(0), event.GetLayerId(1)));
    }
    Listeners& listeners = found->second;
    CheckSignature(event, listeners, callback, "remove", "removed");
    // Searching from the back finds the latest addition: with A, B, A in the list, removing A
    // takes the third entry and leaves A, B.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const auto& listener) { return listener->callback.SameListener(callback); });
    if (last == listeners.rend()) return;
    (*last)->removed = true;
    // base() of a reverse iterator points one past its element, hence the step. For the last of
    // three entries, last.base() is end(), while std::next(last).base() is index 2. The flag is
    // set beforehand because erasing invalidates `last`.
    listeners.erase(std::next(last).base());
    // Dropping the empty entry keeps front() valid elsewhere and frees the event to take a new
    // signature. `listeners` refers into that entry, so it must not be used afterwards.
    if (listeners.empty()) eventTable.erase(found);
}

void EventsController::Deliver(const QVEvent& event, const std::type_info& signature, const Invoker& invoke) {
    const auto found = eventTable.find(event);
    if (found == eventTable.end()) {
        // Designer events are often broadcast with nobody listening (a screen not built yet): a note for
        // debug runs, not a warning for every player's terminal.
        if (QVDebug::IsDebug()) {
            QVDebug::LogWarningFormat("Broadcasting message \"{0} - {1}\" but no listener found.", event.GetLayerId(0),
                                      event.GetLayerId(1));
        }
        return;
    }
    // Broadcast's invoker casts Target() to the function type belonging to `signature`, so this
    // comparison must come before any listener is invoked.
    if (found->second.front()->callback.Signature() != signature) {
        throw BroadcastException(
            Format("Broadcasting message \"{0} - {1}\" but listeners have a different signature than the broadcaster.",
                   event.GetLayerId(0), event.GetLayerId(1)));
    }
    // Listeners may add and remove listeners (and clear the event) while they run: walk a copy.
    const Listeners listeners = found->second;
    // With A, B, C in the copy, if A removes B, the shared flag makes the loop skip B. If A adds
    // D, D is not in this copy and first runs in the next broadcast.
    for (const auto& listener : listeners) {
        if (!listener->removed) invoke(listener->callback);
    }
}

// Prints one line per event, in no fixed order because the table is an unordered map.
void EventsController::PrintEventTable() const {
    QVDebug::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [event, listeners] : eventTable) {
        QVDebug::Log("\t\t\t" + event.ToString() + "\t\t" + listeners.front()->callback.SignatureName());
    }
    QVDebug::Log("\n");
}

}  // namespace QV::Modules::Events
