#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace darov {

/// Base of everything that a Weak handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

    /// Empties every handle ahead of destruction.
    void expireHandles() { life_.reset(); }

private:
    template <class>
    friend class Weak;

    std::shared_ptr<void> life_ = std::make_shared<char>();
};

/// A pointer that knows when its object is gone. Using it then throws, which ends the sequence that did so.
template <class T>
class Weak {
public:
    Weak() = default;

    /// `object` may be more derived than T, so T can be a plain interface.
    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Weak(U* object) : object_(object) {
        if (object) life_ = object->life_;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Weak<U>& other) : object_(other.get()), life_(other.life_) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return !life_.expired(); }

    T* operator->() const {
        if (life_.expired()) throw std::logic_error("a handle was used without its object");
        return object_;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool operator==(const Weak<U>& other) const {
        return get() == other.get();
    }

private:
    template <class>
    friend class Weak;

    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace darov
