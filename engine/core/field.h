#pragma once
// The field list of a component class: one declaration per public field serves the scene loader,
// the state dump, template copies and the tests.
//
// This header stays free of the JSON library on purpose: every component includes it. A field type
// is described here by a few plain functions over its C++ value (size, element, resize...); the JSON
// reading and writing that those descriptions drive lives in field.cpp, compiled once.
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

using json = nlohmann::json;

/// Turns a reference path into an object (nullptr if nothing is there).
using ref_resolver = std::function<object*(const std::string& path)>;
/// Re-points a reference during a copy (references into the copied tree go to the copy).
using ref_remap = std::function<object*(object*)>;

/// What the field list knows about one public field.
struct field_info {
  std::string name;
  std::string type;  // shown in error messages: "int", "float", "bool", "string", "vec3", "ref", "int[]"...
  std::function<json(const void* owner)> read;
  /// Writes a JSON value into the field; returns an error text, or "" on success.
  std::function<std::string(void* owner, const json& value, const ref_resolver& resolve)> write;
  std::function<void(const void* src, void* dst, const ref_remap& remap)> copy;
};

std::string object_path(const object* o);  // defined with object; used to dump references
component* find_component(object* o, const std::type_info& type);

namespace detail {

/// How one field type converts to and from JSON and copies; one per type for the whole process.
struct codec;
using codec_ptr = const codec*;

enum class scalar_kind { boolean, integer, real, text, vec2, vec3, color, rotation, object_ref };
/// The codec of a plain value.
codec_ptr scalar_codec(scalar_kind kind);

/// A list (std::vector, growable) or a fixed array (std::array) of one element type.
struct sequence_ops {
  bool growable = false;
  std::size_t (*size)(const void* seq) = nullptr;
  void (*resize)(void* seq, std::size_t n) = nullptr;  // growable only
  void* (*at)(void* seq, std::size_t i) = nullptr;
  void* (*fresh)(const void* current) = nullptr;  // a new value to fill before it replaces the field
  void (*commit)(void* field, void* fresh) = nullptr;
  void (*discard)(void* fresh) = nullptr;
};
codec_ptr sequence_codec(codec_ptr element, sequence_ops ops);

/// A map from strings to one element type.
struct map_ops {
  void (*each)(const void* map, const std::function<void(const std::string&, const void*)>& visit) = nullptr;
  void* (*slot)(void* map, const std::string& key) = nullptr;  // inserts a default value if missing
  void (*clear)(void* map) = nullptr;
  void* (*fresh)() = nullptr;
  void (*commit)(void* field, void* fresh) = nullptr;
  void (*discard)(void* fresh) = nullptr;
};
codec_ptr map_codec(codec_ptr element, map_ops ops);

/// A reference to a component of one class.
struct component_ref_ops {
  const std::type_info* type = nullptr;
  const obj_ref& (*owner)(const void* ref) = nullptr;
  bool (*accepts)(component* c) = nullptr;     // the component is of the referenced class
  void (*assign)(void* ref, component* c) = nullptr;  // nullptr empties the reference
};
codec_ptr component_ref_codec(component_ref_ops ops);

/// A field reached through `access`; statics are never copied with an object.
field_info field_from_codec(std::string name, codec_ptr codec, std::function<void*(void* owner)> access,
                            bool copied_with_owner);

template <class T> struct is_std_vector : std::false_type {};
template <class T, class A> struct is_std_vector<std::vector<T, A>> : std::true_type {};
template <class T> struct is_std_array : std::false_type {};
template <class T, std::size_t N> struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T> struct is_string_map : std::false_type {};
template <class T, class C, class A> struct is_string_map<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct is_comp_ref : std::false_type {};
template <class T> struct is_comp_ref<comp_ref<T>> : std::true_type {};

template <class T>
void* fresh_of(const void* current) {
  if constexpr (is_std_array<T>::value) return new T(*static_cast<const T*>(current));
  else return new T();
}
template <class T>
void commit_of(void* field, void* fresh) {
  *static_cast<T*>(field) = std::move(*static_cast<T*>(fresh));
  delete static_cast<T*>(fresh);
}
template <class T>
void discard_of(void* fresh) {
  delete static_cast<T*>(fresh);
}

/// The codec of field type T, built on first use.
template <class T>
codec_ptr codec_of() {
  if constexpr (std::is_same_v<T, bool>) return scalar_codec(scalar_kind::boolean);
  else if constexpr (std::is_same_v<T, int>) return scalar_codec(scalar_kind::integer);
  else if constexpr (std::is_same_v<T, float>) return scalar_codec(scalar_kind::real);
  else if constexpr (std::is_same_v<T, std::string>) return scalar_codec(scalar_kind::text);
  else if constexpr (std::is_same_v<T, vec2>) return scalar_codec(scalar_kind::vec2);
  else if constexpr (std::is_same_v<T, vec3>) return scalar_codec(scalar_kind::vec3);
  else if constexpr (std::is_same_v<T, vec4>) return scalar_codec(scalar_kind::color);
  else if constexpr (std::is_same_v<T, quat>) return scalar_codec(scalar_kind::rotation);
  else if constexpr (std::is_same_v<T, obj_ref>) return scalar_codec(scalar_kind::object_ref);
  else if constexpr (is_std_vector<T>::value || is_std_array<T>::value) {
    using E = typename T::value_type;
    static const codec_ptr c = sequence_codec(
        codec_of<E>(),
        {is_std_vector<T>::value, [](const void* s) { return static_cast<const T*>(s)->size(); },
         [](void* s, std::size_t n) {
           if constexpr (is_std_vector<T>::value) static_cast<T*>(s)->resize(n);
           else (void)s, (void)n;
         },
         [](void* s, std::size_t i) -> void* { return &(*static_cast<T*>(s))[i]; }, &fresh_of<T>, &commit_of<T>,
         &discard_of<T>});
    return c;
  } else if constexpr (is_string_map<T>::value) {
    static const codec_ptr c = map_codec(
        codec_of<typename T::mapped_type>(),
        {[](const void* m, const std::function<void(const std::string&, const void*)>& visit) {
           for (const auto& [k, e] : *static_cast<const T*>(m)) visit(k, &e);
         },
         [](void* m, const std::string& key) -> void* { return &(*static_cast<T*>(m))[key]; },
         [](void* m) { static_cast<T*>(m)->clear(); }, [] { return fresh_of<T>(nullptr); }, &commit_of<T>,
         &discard_of<T>});
    return c;
  } else if constexpr (is_comp_ref<T>::value) {
    using C = std::remove_pointer_t<decltype(std::declval<T>().get())>;
    static const codec_ptr c = component_ref_codec(
        {&typeid(C), [](const void* r) -> const obj_ref& { return static_cast<const T*>(r)->owner(); },
         [](component* k) { return dynamic_cast<C*>(k) != nullptr; },
         [](void* r, component* k) { *static_cast<T*>(r) = k ? T(dynamic_cast<C*>(k)) : T(); }});
    return c;
  } else {
    static_assert(sizeof(T) == 0, "unsupported field type");
  }
}

}  // namespace detail

/// A field of class C held in the data member `member`.
template <class C, class T>
field_info make_field(std::string name, T C::*member) {
  return detail::field_from_codec(
      std::move(name), detail::codec_of<T>(), [member](void* o) -> void* { return &(static_cast<C*>(o)->*member); },
      true);
}

/// A process-wide static of type T, for the statics registry.
template <class T>
field_info make_static_field(std::string name, T* variable) {
  return detail::field_from_codec(std::move(name), detail::codec_of<T>(), [variable](void*) -> void* { return variable; },
                                  false);
}

}  // namespace engine
