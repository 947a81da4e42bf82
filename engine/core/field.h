#pragma once
// The field list of a component class: one declaration per public field serves the scene loader,
// the state dump, template copies and the tests.
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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

template <class T> struct is_std_vector : std::false_type {};
template <class T, class A> struct is_std_vector<std::vector<T, A>> : std::true_type {};
template <class T> struct is_std_array : std::false_type {};
template <class T, std::size_t N> struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T> struct is_string_map : std::false_type {};
template <class T, class C, class A> struct is_string_map<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct is_comp_ref : std::false_type {};
template <class T> struct is_comp_ref<comp_ref<T>> : std::true_type {};

/// JSON conversion for each field type, strict about types: an integer field takes only whole numbers.
template <class T>
struct codec {
  static std::string type_name() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, vec2>) return "vec2";
    else if constexpr (std::is_same_v<T, vec3>) return "vec3";
    else if constexpr (std::is_same_v<T, vec4>) return "color";
    else if constexpr (std::is_same_v<T, quat>) return "rotation";
    else if constexpr (std::is_same_v<T, obj_ref> || is_comp_ref<T>::value) return "ref";
    else if constexpr (is_std_vector<T>::value || is_std_array<T>::value)
      return codec<typename T::value_type>::type_name() + "[]";
    else if constexpr (is_string_map<T>::value) return "{string: " + codec<typename T::mapped_type>::type_name() + "}";
    else static_assert(sizeof(T) == 0, "unsupported field type");
  }

  static json read(const T& v) {
    if constexpr (std::is_same_v<T, vec2>) return json::array({v.x, v.y});
    else if constexpr (std::is_same_v<T, vec3>) return json::array({v.x, v.y, v.z});
    else if constexpr (std::is_same_v<T, vec4>) return json::array({v.x, v.y, v.z, v.w});
    else if constexpr (std::is_same_v<T, quat>) {
      const vec3 e = quat_to_euler(v);
      return json::array({e.x, e.y, e.z});
    } else if constexpr (std::is_same_v<T, obj_ref> || is_comp_ref<T>::value) {
      object* o = nullptr;
      if constexpr (std::is_same_v<T, obj_ref>) o = v.get();
      else o = v.owner().get();
      return o ? json(object_path(o)) : json(nullptr);
    } else if constexpr (is_std_vector<T>::value || is_std_array<T>::value) {
      json a = json::array();
      for (const auto& e : v) a.push_back(codec<typename T::value_type>::read(e));
      return a;
    } else if constexpr (is_string_map<T>::value) {
      json o = json::object();
      for (const auto& [k, e] : v) o[k] = codec<typename T::mapped_type>::read(e);
      return o;
    } else {
      return json(v);
    }
  }

  // A number that no float can hold (1e39) would turn into infinity and spread through positions,
  // sizes and timers, so it is refused like a value of the wrong type.
  static bool fits_float(const json& j) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
  }

  static bool number_array(const json& j, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& e : j)
      if (!fits_float(e)) return false;
    return true;
  }

  static std::string write(T& v, const json& j, const ref_resolver& resolve) {
    const std::string expected = "expected " + type_name();
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return expected;
      v = j.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
      if (!j.is_number_integer()) return expected;
      // An unsigned number past the signed range would read back negative.
      if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
        return "integer out of range";
      const auto i = j.get<long long>();
      if (i < INT32_MIN || i > INT32_MAX) return "integer out of range";
      v = static_cast<int>(i);
    } else if constexpr (std::is_same_v<T, float>) {
      if (!j.is_number()) return expected;
      if (!fits_float(j)) return "number out of range for a float";
      v = static_cast<float>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return expected;
      v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, vec2>) {
      if (!number_array(j, 2)) return expected + " as [x, y]";
      v = vec2(j[0].get<float>(), j[1].get<float>());
    } else if constexpr (std::is_same_v<T, vec3>) {
      if (!number_array(j, 3)) return expected + " as [x, y, z]";
      v = vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    } else if constexpr (std::is_same_v<T, vec4>) {
      if (!number_array(j, 4) && !number_array(j, 3)) return expected + " as [r, g, b, a]";
      v = vec4(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
    } else if constexpr (std::is_same_v<T, quat>) {
      if (!number_array(j, 3)) return expected + " as Euler degrees [x, y, z]";
      v = euler_to_quat(vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    } else if constexpr (std::is_same_v<T, obj_ref> || is_comp_ref<T>::value) {
      if (j.is_null()) {
        v = T();
        return "";
      }
      if (!j.is_string()) return "expected a reference (object path or null)";
      object* o = resolve(j.get<std::string>());
      if (!o) return "refers to nothing: \"" + j.get<std::string>() + "\"";
      if constexpr (std::is_same_v<T, obj_ref>) {
        v = obj_ref(o);
      } else {
        using C = std::remove_pointer_t<decltype(v.get())>;
        auto* c = dynamic_cast<C*>(find_component(o, typeid(C)));
        if (!c) return "\"" + j.get<std::string>() + "\" has no component of the referenced kind";
        v = T(c);
      }
    } else if constexpr (is_std_vector<T>::value) {
      if (!j.is_array()) return expected;
      T out(j.size());
      for (std::size_t i = 0; i < j.size(); ++i) {
        std::string err = codec<typename T::value_type>::write(out[i], j[i], resolve);
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
      }
      v = std::move(out);
    } else if constexpr (is_std_array<T>::value) {
      if (!j.is_array() || j.size() != v.size()) return expected + " with " + std::to_string(v.size()) + " entries";
      T out = v;
      for (std::size_t i = 0; i < j.size(); ++i) {
        std::string err = codec<typename T::value_type>::write(out[i], j[i], resolve);
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
      }
      v = std::move(out);
    } else if constexpr (is_string_map<T>::value) {
      if (!j.is_object()) return expected;
      T out;
      for (auto it = j.begin(); it != j.end(); ++it) {
        std::string err = codec<typename T::mapped_type>::write(out[it.key()], *it, resolve);
        if (!err.empty()) return "\"" + it.key() + "\": " + err;
      }
      v = std::move(out);
    }
    return "";
  }

  static void copy(const T& src, T& dst, const ref_remap& remap) {
    if constexpr (std::is_same_v<T, obj_ref>) {
      dst = obj_ref(remap(src.get()));
    } else if constexpr (is_comp_ref<T>::value) {
      using C = std::remove_pointer_t<decltype(src.get())>;
      object* o = remap(src.owner().get());
      dst = o ? T(dynamic_cast<C*>(find_component(o, typeid(C)))) : T();
    } else if constexpr (is_std_vector<T>::value || is_std_array<T>::value) {
      if constexpr (is_std_vector<T>::value) dst.resize(src.size());
      for (std::size_t i = 0; i < src.size(); ++i) codec<typename T::value_type>::copy(src[i], dst[i], remap);
    } else if constexpr (is_string_map<T>::value) {
      dst.clear();
      for (const auto& [k, e] : src) codec<typename T::mapped_type>::copy(e, dst[k], remap);
    } else {
      dst = src;
    }
  }
};

}  // namespace detail

/// A field of class C held in the data member `member`.
template <class C, class T>
field_info make_field(std::string name, T C::*member) {
  field_info f;
  f.name = std::move(name);
  f.type = detail::codec<T>::type_name();
  f.read = [member](const void* o) { return detail::codec<T>::read(static_cast<const C*>(o)->*member); };
  f.write = [member](void* o, const json& j, const ref_resolver& r) {
    return detail::codec<T>::write(static_cast<C*>(o)->*member, j, r);
  };
  f.copy = [member](const void* s, void* d, const ref_remap& m) {
    detail::codec<T>::copy(static_cast<const C*>(s)->*member, static_cast<C*>(d)->*member, m);
  };
  return f;
}

/// A process-wide static of type T, for the statics registry.
template <class T>
field_info make_static_field(std::string name, T* variable) {
  field_info f;
  f.name = std::move(name);
  f.type = detail::codec<T>::type_name();
  f.read = [variable](const void*) { return detail::codec<T>::read(*variable); };
  f.write = [variable](void*, const json& j, const ref_resolver& r) { return detail::codec<T>::write(*variable, j, r); };
  f.copy = [](const void*, void*, const ref_remap&) {};
  return f;
}

}  // namespace engine
