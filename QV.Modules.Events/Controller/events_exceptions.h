#pragma once
// Misuse of the event hub: a listener added or removed with the wrong signature or for an
// unknown event (ListenerException), a broadcast whose arguments do not fit the listeners
// (BroadcastException). Both leave the hub unchanged.

#include <stdexcept>

namespace QV::Modules::Events {

class ListenerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BroadcastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace QV::Modules::Events
