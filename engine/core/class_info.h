#pragma once
// What the engine knows about one component class: its name, how to make one, its public fields and
// the operations that by-name messages, buttons and animation events can reach.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/field.h"

namespace engine {

class component;

/// An operation reachable by name. `takes_int` operations receive the message's integer argument.
struct operation_info {
  std::string name;
  bool takes_int = false;
  std::function<void(component&, int)> call;
};

struct class_info {
  std::string name;
  const std::type_info* type = nullptr;
  std::function<std::unique_ptr<component>()> make;
  std::vector<field_info> fields;
  std::vector<operation_info> operations;

  /// The field of that name, or nullptr.
  const field_info* field(std::string_view field_name) const;
  /// The operation of that name taking (or not taking) an integer, or nullptr.
  const operation_info* operation(std::string_view op_name, bool with_int) const;
};

/// Fills a class_info in a component class's `describe` function.
template <class T>
class class_builder {
 public:
  explicit class_builder(class_info& info) : info_(info) {}
  /// A field of T, or of a base of T that several classes share. It goes at the end of the list, or
  /// where `after` put the insertion point.
  template <class M, class B>
  class_builder& field(std::string name, M B::*member) {
    static_assert(std::is_base_of_v<B, T>, "a field of the class or of one of its bases");
    auto made = make_field<T, M>(std::move(name), static_cast<M T::*>(member));
    if (insert_at_ >= info_.fields.size()) {
      info_.fields.push_back(std::move(made));
      insert_at_ = info_.fields.size();
    } else {
      info_.fields.insert(info_.fields.begin() + static_cast<std::ptrdiff_t>(insert_at_++), std::move(made));
    }
    return *this;
  }
  /// The fields that follow go right after the field `name`, already declared: a class lists its own
  /// fields among the ones a family of classes declares for all its members, in the order its scenes
  /// and state dumps have always shown them. Throws std::logic_error for a name not declared yet.
  class_builder& after(std::string_view name) {
    for (std::size_t i = 0; i < info_.fields.size(); ++i) {
      if (info_.fields[i].name == name) {
        insert_at_ = i + 1;
        return *this;
      }
    }
    throw std::logic_error("class " + info_.name + " has no field " + std::string(name) + " to add fields after");
  }
  /// Further fields go at the end of the list again.
  class_builder& at_end() {
    insert_at_ = info_.fields.size();
    return *this;
  }
  /// An operation without argument: `op("ji_zhong", &T::ji_zhong)` (a member of T or of a base).
  template <class B>
  class_builder& op(std::string name, void (B::*fn)()) {
    static_assert(std::is_base_of_v<B, T>, "an operation of the class or of one of its bases");
    info_.operations.push_back({std::move(name), false, [fn](component& c, int) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  /// An operation with one integer argument.
  template <class B>
  class_builder& op_int(std::string name, void (B::*fn)(int)) {
    static_assert(std::is_base_of_v<B, T>, "an operation of the class or of one of its bases");
    info_.operations.push_back({std::move(name), true, [fn](component& c, int v) { (static_cast<T&>(c).*fn)(v); }});
    return *this;
  }

 private:
  class_info& info_;
  std::size_t insert_at_ = static_cast<std::size_t>(-1);
};

/// The explicit list of component classes a program knows; scene data names classes from it.
class class_registry {
 public:
  /// Adds class T under `name`; T::describe(class_builder<T>&) declares its fields and operations.
  template <class T>
  void add(std::string name) {
    class_info& info = T::static_info();
    if (info.name.empty()) {
      info.name = std::move(name);
      info.type = &typeid(T);
      info.make = [] { return std::make_unique<T>(); };
      class_builder<T> b(info);
      T::describe(b);
    }
    add_info(&info);
  }
  /// The class of that name, or nullptr.
  const class_info* find(std::string_view name) const;
  const std::vector<const class_info*>& all() const { return classes_; }
  /// Names a tag the program looks objects up by, so asking for it where no object carries it yet is
  /// not taken for a typo.
  void declare_tag(std::string tag) { tags_.insert(std::move(tag)); }
  /// Whether the program declared that tag.
  bool tag_declared(std::string_view tag) const { return tags_.find(tag) != tags_.end(); }
  /// Names an animator parameter the program sets on animators whose content need not list it.
  void declare_parameter(std::string name) { parameters_.insert(std::move(name)); }
  /// Whether the program declared that animator parameter.
  bool parameter_declared(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

 private:
  void add_info(const class_info* info);
  std::vector<const class_info*> classes_;
  std::set<std::string, std::less<>> tags_;
  std::set<std::string, std::less<>> parameters_;
};

}  // namespace engine
