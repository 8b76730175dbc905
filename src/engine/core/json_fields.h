// json_fields.h: reads plain records (structs of public fields with defaults) from JSON without
// exceptions. It includes nlohmann/json.hpp, so include it only from the .cpp files that parse
// records, never from a header.
// Usage: next to each record, in its own namespace (found by argument-dependent lookup):
//   void ReadRecord(const nlohmann::json& object, BaseData& base) {
//     ReadField(object, "type", base.type);
//     ReadField(object, "position", base.position);  // a nested record: its own ReadRecord
//   }
//   nlohmann::json document;
//   if (ParseObject(text, document).empty()) ReadRecord(document, level);
// A field keeps its current value (its default) when the key is missing, null or of the wrong
// type. Accepted per field type:
//   bool:            true or false only
//   other integers:  integer numbers that fit the field (not 1.5, "3" or true)
//   float, double:   any number that fits the field
//   std::string:     strings only
//   std::vector<T>:  arrays whose every entry is accepted as T; one bad entry keeps the whole
//                    default, so a list is never half read
//   records:         objects, read by the record's ReadRecord; its missing keys keep the nested
//                    defaults
// Keys the record does not read are ignored.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace detail {

template <class T>
concept JsonRecord = requires(const nlohmann::json& object, T& record) { ReadRecord(object, record); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

// Stores value in out and returns true when value is acceptable for T; otherwise leaves out
// untouched (records may be partly read, which keeps their per-field defaults) and returns false.
template <class T>
bool ReadJsonValue(const nlohmann::json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (!std::in_range<T>(number)) return false;
      out = static_cast<T>(number);
    } else if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (!std::in_range<T>(number)) return false;
      out = static_cast<T>(number);
    } else {
      return false;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) return false;
    T items;
    items.reserve(value.size());
    for (const nlohmann::json& entry : value) {
      typename T::value_type item{};
      if (!ReadJsonValue(entry, item)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else {
    static_assert(JsonRecord<T>, "ReadField: declare ReadRecord(const nlohmann::json&, T&) for this type");
    if (!value.is_object()) return false;
    ReadRecord(value, out);
  }
  return true;
}

}  // namespace detail

// Parses text that must hold one JSON object into document; returns what is wrong with it
// ("it is not valid JSON", "it is not a JSON object"), or an empty string. The phrases finish
// log lines that name the file.
inline std::string ParseObject(std::string_view text, nlohmann::json& document) {
  document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    return "it is not valid JSON";
  }
  if (!document.is_object()) {
    return "it is not a JSON object";
  }
  return {};
}

// Reads object[key] into field when the value is acceptable for the field's type (see above).
// A non-object leaves the field alone too.
template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& field) {
  if (!object.is_object()) {
    return;
  }
  const auto found = object.find(key);
  if (found != object.end()) {
    detail::ReadJsonValue(*found, field);
  }
}

}  // namespace engine
