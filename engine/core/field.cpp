// The JSON side of the field lists: reading, strict writing and copying of every field type.
#include "engine/core/field.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine::detail {

// Type-erased access to one field type. Each `v`, `src` and `dst` points at the value itself, not
// at the component that holds it; field_from_codec does that step. `write` returns "" on success,
// otherwise an error text, and the codecs built here leave the value untouched when they fail.
struct codec {
  std::string type_name;
  std::function<json(const void* v)> read;
  std::function<std::string(void* v, const json& j, const ref_resolver& resolve)> write;
  std::function<void(const void* src, void* dst, const ref_remap& remap)> copy;
};

namespace {

// A number that no float can hold (1e39) would turn into infinity and spread through positions,
// sizes and timers, so it is refused like a value of the wrong type.
bool fits_float(const json& j) {
  // This test comes first because `get<double>` throws on a JSON value that is not a number or
  // boolean.
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The exact length is part of the check, so callers can index j[0] to j[n - 1] without looking
// again.
bool number_array(const json& j, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (const auto& e : j)
    if (!fits_float(e)) return false;
  return true;
}

// For values that hold no references: the remap is ignored and plain assignment is enough.
template <class T>
void assign_copy(const void* src, void* dst, const ref_remap&) {
  *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

// An unchecked cast: the pointer must really address a T. codec_of keeps this true by choosing the
// codec from the field's C++ type.
template <class T>
T& as(void* v) {
  return *static_cast<T*>(v);
}
template <class T>
const T& as(const void* v) {
  return *static_cast<const T*>(v);
}

// Builds the four parts of a codec for one plain type. Each `write` tests the JSON completely
// before it assigns, which is what keeps the old value after an error.
codec make_scalar(scalar_kind kind) {
  codec c;
  switch (kind) {
    case scalar_kind::boolean:
      c.type_name = "bool";
      c.read = [](const void* v) { return json(as<bool>(v)); };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        if (!j.is_boolean()) return "expected bool";
        as<bool>(v) = j.get<bool>();
        return "";
      };
      c.copy = &assign_copy<bool>;
      break;
    case scalar_kind::integer:
      c.type_name = "int";
      c.read = [](const void* v) { return json(as<int>(v)); };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        // Signed and unsigned JSON integers both pass, but 3.0 is stored as a floating-point
        // number and is refused.
        if (!j.is_number_integer()) return "expected int";
        // An unsigned number past the signed range would read back negative.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
          return "integer out of range";
        const auto i = j.get<long long>();
        // Catches what is left after the unsigned test, such as -2147483649, before the cast to
        // int could change it.
        if (i < INT32_MIN || i > INT32_MAX) return "integer out of range";
        as<int>(v) = static_cast<int>(i);
        return "";
      };
      c.copy = &assign_copy<int>;
      break;
    case scalar_kind::real:
      c.type_name = "float";
      // The float widens to double inside the JSON value, so a field written as 0.1 reads back as
      // about 0.100000001.
      c.read = [](const void* v) { return json(as<float>(v)); };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        // Whole numbers are welcome here: 2 becomes 2.0f. The range has its own message, so 1e39
        // is not reported as a wrong type.
        if (!j.is_number()) return "expected float";
        if (!fits_float(j)) return "number out of range for a float";
        as<float>(v) = static_cast<float>(j.get<double>());
        return "";
      };
      c.copy = &assign_copy<float>;
      break;
    case scalar_kind::text:
      c.type_name = "string";
      c.read = [](const void* v) { return json(as<std::string>(v)); };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        if (!j.is_string()) return "expected string";
        as<std::string>(v) = j.get<std::string>();
        return "";
      };
      c.copy = &assign_copy<std::string>;
      break;
    case scalar_kind::vec2:
      c.type_name = "vec2";
      c.read = [](const void* v) { return json::array({as<vec2>(v).x, as<vec2>(v).y}); };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        if (!number_array(j, 2)) return "expected vec2 as [x, y]";
        as<vec2>(v) = vec2(j[0].get<float>(), j[1].get<float>());
        return "";
      };
      c.copy = &assign_copy<vec2>;
      break;
    case scalar_kind::vec3:
      c.type_name = "vec3";
      c.read = [](const void* v) {
        const vec3& p = as<vec3>(v);
        return json::array({p.x, p.y, p.z});
      };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        if (!number_array(j, 3)) return "expected vec3 as [x, y, z]";
        as<vec3>(v) = vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return "";
      };
      c.copy = &assign_copy<vec3>;
      break;
    case scalar_kind::color:
      c.type_name = "color";
      c.read = [](const void* v) {
        const vec4& p = as<vec4>(v);
        return json::array({p.x, p.y, p.z, p.w});
      };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        if (!number_array(j, 4) && !number_array(j, 3)) return "expected color as [r, g, b, a]";
        // Three entries mean an opaque colour: [1, 0, 0] is stored as (1, 0, 0, 1). Reading gives
        // four entries back.
        as<vec4>(v) =
            vec4(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
        return "";
      };
      c.copy = &assign_copy<vec4>;
      break;
    case scalar_kind::rotation:
      c.type_name = "rotation";
      // The field holds a quaternion while JSON shows Euler degrees. Several triples describe the
      // same rotation, so a dump can show other angles than the ones that were written.
      c.read = [](const void* v) {
        const vec3 e = quat_to_euler(as<quat>(v));
        return json::array({e.x, e.y, e.z});
      };
      c.write = [](void* v, const json& j, const ref_resolver&) -> std::string {
        if (!number_array(j, 3)) return "expected rotation as Euler degrees [x, y, z]";
        as<quat>(v) = euler_to_quat(vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
        return "";
      };
      c.copy = &assign_copy<quat>;
      break;
    case scalar_kind::object_ref:
      c.type_name = "ref";
      c.read = [](const void* v) {
        object* o = as<obj_ref>(v).get();
        return o ? json(object_path(o)) : json(nullptr);
      };
      c.write = [](void* v, const json& j, const ref_resolver& resolve) -> std::string {
        // null empties the reference without asking the resolver. A path that resolves to nothing
        // is an error instead, and the old reference stays.
        if (j.is_null()) {
          as<obj_ref>(v) = obj_ref();
          return "";
        }
        if (!j.is_string()) return "expected a reference (object path or null)";
        object* o = resolve(j.get<std::string>());
        if (!o) return "refers to nothing: \"" + j.get<std::string>() + "\"";
        as<obj_ref>(v) = obj_ref(o);
        return "";
      };
      // The remap chooses the target, so a reference inside a copied tree can point into the copy.
      // It is also called with nullptr when the source is empty.
      c.copy = [](const void* src, void* dst, const ref_remap& remap) {
        as<obj_ref>(dst) = obj_ref(remap(as<obj_ref>(src).get()));
      };
      break;
  }
  return c;
}

// Codecs live for the whole process: fields hold plain pointers to them.
codec_ptr keep(codec c) { return new codec(std::move(c)); }

// The fresh value replaces the field only when every element was written, so a bad entry
// leaves the whole field as it was.
struct fresh_value {
  // Owned by this struct until `commit` takes it over. Callers hand it on with std::exchange,
  // which leaves nullptr here so that the destructor does not delete it a second time.
  void* value;
  void (*discard)(void*);
  ~fresh_value() {
    if (value) discard(value);
  }
};

}  // namespace

codec_ptr scalar_codec(scalar_kind kind) {
  // Indexed by the enum's number, so this order must match scalar_kind exactly; a new kind needs
  // its entry at the same position. The list is built once, on the first call.
  static const codec* const all[] = {
      keep(make_scalar(scalar_kind::boolean)), keep(make_scalar(scalar_kind::integer)),
      keep(make_scalar(scalar_kind::real)),    keep(make_scalar(scalar_kind::text)),
      keep(make_scalar(scalar_kind::vec2)),    keep(make_scalar(scalar_kind::vec3)),
      keep(make_scalar(scalar_kind::color)),   keep(make_scalar(scalar_kind::rotation)),
      keep(make_scalar(scalar_kind::object_ref))};
  return all[static_cast<int>(kind)];
}

// Builds a codec for a list or fixed array on top of its element's codec, so nesting works by
// itself: a list of int lists has the type name "int[][]". Each call allocates a new codec that is
// never freed, and codec_of holds the result in a static to make one per type.
codec_ptr sequence_codec(codec_ptr element, sequence_ops ops) {
  codec c;
  c.type_name = element->type_name + "[]";
  c.read = [element, ops](const void* v) {
    json a = json::array();
    void* s = const_cast<void*>(v);  // read only: `at` gives mutable pointers for writing too
    for (std::size_t i = 0; i < ops.size(v); ++i) a.push_back(element->read(ops.at(s, i)));
    return a;
  };
  c.write = [element, ops, name = c.type_name](void* v, const json& j, const ref_resolver& resolve) -> std::string {
    // A list takes any length, including zero. A fixed array needs exactly its own number of
    // entries, so a two-entry value for three ints gives "expected int[] with 3 entries".
    if (ops.growable) {
      if (!j.is_array()) return "expected " + name;
    } else if (!j.is_array() || j.size() != ops.size(v)) {
      return "expected " + name + " with " + std::to_string(ops.size(v)) + " entries";
    }
    fresh_value out{ops.fresh(v), ops.discard};
    // The elements must exist before `at` can return their addresses. A fixed array already has
    // them.
    if (ops.growable) ops.resize(out.value, j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      std::string err = element->write(ops.at(out.value, i), j[i], resolve);
      // The index goes in front of the element's own message, and nested lists add theirs in turn,
      // as in "[1]: [0]: expected int". Returning here lets `out` discard the half-filled value.
      if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
    }
    ops.commit(v, std::exchange(out.value, nullptr));
    return "";
  };
  // Writes straight into the destination, with no fresh value, because element copies cannot
  // report an error. Resizing first also drops surplus entries the destination had.
  c.copy = [element, ops](const void* src, void* dst, const ref_remap& remap) {
    if (ops.growable) ops.resize(dst, ops.size(src));
    void* s = const_cast<void*>(src);
    for (std::size_t i = 0; i < ops.size(src); ++i) element->copy(ops.at(s, i), ops.at(dst, i), remap);
  };
  return keep(std::move(c));
}

// Same scheme as the sequence codec, with keys instead of indexes. The JSON object replaces the
// whole map, so keys it does not mention disappear.
codec_ptr map_codec(codec_ptr element, map_ops ops) {
  codec c;
  c.type_name = "{string: " + element->type_name + "}";
  c.read = [element, ops](const void* v) {
    json o = json::object();
    ops.each(v, [&](const std::string& k, const void* e) { o[k] = element->read(e); });
    return o;
  };
  c.write = [element, ops, name = c.type_name](void* v, const json& j, const ref_resolver& resolve) -> std::string {
    if (!j.is_object()) return "expected " + name;
    fresh_value out{ops.fresh(), ops.discard};
    for (auto it = j.begin(); it != j.end(); ++it) {
      // `slot` inserts a default element for the key, which the element codec then fills in place.
      std::string err = element->write(ops.slot(out.value, it.key()), *it, resolve);
      if (!err.empty()) return "\"" + it.key() + "\": " + err;
    }
    ops.commit(v, std::exchange(out.value, nullptr));
    return "";
  };
  c.copy = [element, ops](const void* src, void* dst, const ref_remap& remap) {
    // Cleared first so that keys found only in the destination do not survive. Source and
    // destination must therefore be different maps.
    ops.clear(dst);
    ops.each(src, [&](const std::string& k, const void* e) { element->copy(e, ops.slot(dst, k), remap); });
  };
  return keep(std::move(c));
}

// A component reference is stored in JSON as the path of the owning object alone. The component is
// found again on that object through the class in `ops.type`.
codec_ptr component_ref_codec(component_ref_ops ops) {
  codec c;
  c.type_name = "ref";
  c.read = [ops](const void* v) {
    object* o = ops.owner(v).get();
    return o ? json(object_path(o)) : json(nullptr);
  };
  c.write = [ops](void* v, const json& j, const ref_resolver& resolve) -> std::string {
    if (j.is_null()) {
      ops.assign(v, nullptr);
      return "";
    }
    if (!j.is_string()) return "expected a reference (object path or null)";
    object* o = resolve(j.get<std::string>());
    if (!o) return "refers to nothing: \"" + j.get<std::string>() + "\"";
    component* k = find_component(o, *ops.type);
    // Also covers an object without such a component: `accepts` uses dynamic_cast, which gives
    // null for null, so the reference is refused and not silently emptied.
    if (!ops.accepts(k)) return "\"" + j.get<std::string>() + "\" has no component of the referenced kind";
    ops.assign(v, k);
    return "";
  };
  c.copy = [ops](const void* src, void* dst, const ref_remap& remap) {
    // Remaps the owner, then looks the component up on the result, because the source's component
    // belongs to the original object. The copy ends up empty if there is no owner or no matching
    // component.
    object* o = remap(ops.owner(src).get());
    ops.assign(dst, o ? find_component(o, *ops.type) : nullptr);
  };
  return keep(std::move(c));
}

// Joins a codec, which knows the type, to `access`, which finds the value inside an owner. The
// lambdas keep their own copy of `access` and a plain pointer to the codec, so the codec must
// outlive the field_info.
field_info field_from_codec(std::string name, codec_ptr codec, std::function<void*(void* owner)> access,
                            bool copied_with_owner) {
  field_info f;
  f.name = std::move(name);
  f.type = codec->type_name;
  // `access` takes a mutable owner because writing uses it too; here the value is only read.
  f.read = [codec, access](const void* o) { return codec->read(access(const_cast<void*>(o))); };
  f.write = [codec, access](void* o, const json& j, const ref_resolver& r) { return codec->write(access(o), j, r); };
  if (copied_with_owner) {
    f.copy = [codec, access](const void* s, void* d, const ref_remap& m) {
      codec->copy(access(const_cast<void*>(s)), access(d), m);
    };
  } else {
    // Does nothing, yet is still callable, so code that copies a field list needs no test for
    // statics.
    f.copy = [](const void*, void*, const ref_remap&) {};
  }
  return f;
}

}  // namespace engine::detail
