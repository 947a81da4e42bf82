#pragma once
// References to objects and components that cannot dangle: they go empty when the object dies.
#include <memory>

namespace engine {

class object;
class component;

/// A reference to an object; empty once the object has been destroyed.
class obj_ref {
 public:
  obj_ref() = default;
  obj_ref(const std::shared_ptr<object>& o) : ptr_(o) {}  // NOLINT: implicit on purpose
  obj_ref(object* o);                                     // NOLINT: empty for nullptr
  /// The object, or nullptr if none was set or it has been destroyed.
  object* get() const;
  object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const obj_ref& other) const { return get() == other.get(); }

 private:
  std::weak_ptr<object> ptr_;
};

/// A reference to the component of type T on some object; empty once that object has been destroyed.
template <class T>
class comp_ref {
 public:
  comp_ref() = default;
  comp_ref(T* c);  // NOLINT: implicit on purpose
  T* get() const { return owner_.get() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const obj_ref& owner() const { return owner_; }

 private:
  obj_ref owner_;
  T* ptr_ = nullptr;
};

}  // namespace engine
