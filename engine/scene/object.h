#pragma once
// Base of scene objects and components, and Ref<T>, the weak handle every reference to them
// goes through. A destroyed object counts as none: a Ref to it tests false and yields nullptr.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/reflected.h"

namespace engine {

class Object : public Reflected, public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process; never reused.
    std::uint64_t InstanceId() const { return instanceId_; }
    // True once the end-of-frame destruction has run for this object.
    bool IsDestroyed() const { return destroyed_; }

protected:
    friend class World;
    void MarkDestroyed() { destroyed_ = true; }
    // False when a destruction batch has already taken the object (a batch destroys all it takes).
    bool TakeIntoDestruction() { return !std::exchange(takenIntoDestruction_, true); }

private:
    std::uint64_t instanceId_;
    bool destroyed_ = false;
    bool takenIntoDestruction_ = false;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a Ref may be assigned none
    Ref(T* object) { Reset(object); }  // NOLINT: raw engine pointers convert to handles
    template <typename U>
    Ref(const Ref<U>& other) : weak_(other.weak_), raw_(other.raw_) {}  // NOLINT: derived to base

    T* Get() const {
        if (raw_ == nullptr || weak_.expired()) return nullptr;
        return static_cast<const Object*>(raw_)->IsDestroyed() ? nullptr : raw_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* object = nullptr) {
        raw_ = object;
        if (object) weak_ = static_cast<Object*>(object)->weak_from_this();
        else weak_.reset();
    }

    // Same target, comparing what each handle was given (a destroyed target still equals itself).
    template <typename U>
    bool operator==(const Ref<U>& other) const { return static_cast<const void*>(raw_) == static_cast<const void*>(other.raw_); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename U>
    friend class Ref;
    std::weak_ptr<Object> weak_;
    T* raw_ = nullptr;
};

}  // namespace engine
