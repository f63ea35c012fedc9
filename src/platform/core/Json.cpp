#include "platform/core/Json.h"

#include "platform/core/Printable.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

using nlohmann::ordered_json;

struct JsonBuilder {
    static JsonValue From(const ordered_json& j, const std::string& where) {
        JsonValue v;
        v.where_ = where;
        switch (j.type()) {
            case ordered_json::value_t::null:
                break;
            case ordered_json::value_t::boolean:
                v.kind_ = JsonValue::Kind::Bool;
                v.bool_ = j.get<bool>();
                break;
            case ordered_json::value_t::number_integer:
            case ordered_json::value_t::number_unsigned:
                v.kind_ = JsonValue::Kind::Number;
                v.number_ = j.get<double>();
                v.integral_ = true;
                break;
            case ordered_json::value_t::number_float:
                v.kind_ = JsonValue::Kind::Number;
                v.number_ = j.get<double>();
                break;
            case ordered_json::value_t::string:
                v.kind_ = JsonValue::Kind::String;
                v.string_ = j.get<std::string>();
                break;
            case ordered_json::value_t::array: {
                v.kind_ = JsonValue::Kind::Array;
                size_t i = 0;
                for (auto& e : j)
                    v.items_.push_back(From(e, where + "[" + std::to_string(i++) + "]"));
                break;
            }
            case ordered_json::value_t::object:
                v.kind_ = JsonValue::Kind::Object;
                for (auto& [k, e] : j.items())
                    v.members_.emplace_back(
                        k,
                        From(e, where + (where.find(':') == std::string::npos ? ": " : ".") + k));
                break;
            default:
                break;
        }
        return v;
    }

    static ordered_json To(const JsonValue& v) {
        switch (v.kind_) {
            case JsonValue::Kind::Null:
                return nullptr;
            case JsonValue::Kind::Bool:
                return v.bool_;
            case JsonValue::Kind::Number:
                if (v.integral_ ||
                    (std::floor(v.number_) == v.number_ && std::fabs(v.number_) < 9e15))
                    return static_cast<int64_t>(v.number_);
                return v.number_;
            case JsonValue::Kind::String:
                return v.string_;
            case JsonValue::Kind::Array: {
                ordered_json a = ordered_json::array();
                for (auto& e : v.items_) a.push_back(To(e));
                return a;
            }
            case JsonValue::Kind::Object: {
                ordered_json o = ordered_json::object();
                for (auto& [k, e] : v.members_) o[k] = To(e);
                return o;
            }
        }
        return nullptr;
    }
};

JsonValue JsonValue::Array() {
    JsonValue v;
    v.kind_ = Kind::Array;
    return v;
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.kind_ = Kind::Object;
    return v;
}

JsonValue JsonValue::Parse(std::string_view text, std::string source) {
    ordered_json j;
    // The parser tells the depth of each value as it goes: stop before building a deep tree.
    const auto limite = [&source](int depth, ordered_json::parse_event_t, ordered_json&) {
        if (depth > kMaxDepth)
            throw JsonError(source + ": nested deeper than " + std::to_string(kMaxDepth) +
                            " levels; game data never is");
        return true;
    };
    try {
        j = ordered_json::parse(text.begin(), text.end(), limite);
    } catch (const JsonError&) {
        throw;
    } catch (const std::exception& e) {
        throw JsonError(source + ": not valid JSON (" + e.what() + ")");
    }
    return JsonBuilder::From(j, source);
}

JsonValue JsonValue::ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw JsonError(path + ": cannot be read");
    std::ostringstream s;
    s << f.rdbuf();
    const auto slash = path.find_last_of('/');
    return Parse(s.str(), slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string JsonValue::Dump(int indent) const {
    return JsonBuilder::To(*this).dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

void JsonValue::Fail(const std::string& what) const {
    throw JsonError((where_.empty() ? std::string("value") : where_) + " " + what);
}

bool JsonValue::AsBool() const {
    if (kind_ != Kind::Bool) Fail("must be true or false");
    return bool_;
}

double JsonValue::AsNumber() const {
    if (kind_ != Kind::Number) Fail("must be a number");
    return number_;
}

float JsonValue::AsFloat() const {
    const double n = AsNumber();
    if (!std::isfinite(n) || std::fabs(n) > std::numeric_limits<float>::max())
        Fail("must be a number a float holds, not " + ShortNumber(n));
    return static_cast<float>(n);
}

int JsonValue::AsInt() const {
    const double n = AsNumber();
    if (std::floor(n) != n || n < -2147483648.0 || n > 2147483647.0) Fail("must be a whole number");
    return static_cast<int>(n);
}

int64_t JsonValue::AsInt64() const {
    const double n = AsNumber();
    if (std::floor(n) != n || std::fabs(n) > 9.2e18) Fail("must be a whole number");
    return static_cast<int64_t>(n);
}

const std::string& JsonValue::AsString() const {
    if (kind_ != Kind::String) Fail("must be a text");
    return string_;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (auto& [k, v] : members_)
        if (k == key) return &v;
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    if (kind_ != Kind::Object) Fail("must be an object");
    if (const JsonValue* v = Find(key)) return *v;
    Fail("has no member '" + std::string(key) + "'");
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : members_) out.push_back(k);
    return out;
}

void JsonValue::Set(std::string key, JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Object;
    if (kind_ != Kind::Object) Fail("must be an object");
    for (auto& [k, v] : members_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    members_.emplace_back(std::move(key), std::move(value));
}

int JsonValue::GetInt(std::string_view key, int fallback) const {
    const JsonValue* v = Find(key);
    return v ? v->AsInt() : fallback;
}

float JsonValue::GetFloat(std::string_view key, float fallback) const {
    const JsonValue* v = Find(key);
    return v ? v->AsFloat() : fallback;
}

std::string JsonValue::GetString(std::string_view key, std::string fallback) const {
    const JsonValue* v = Find(key);
    return v ? v->AsString() : fallback;
}

size_t JsonValue::Size() const {
    if (kind_ == Kind::Array) return items_.size();
    if (kind_ == Kind::Object) return members_.size();
    return 0;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    if (kind_ != Kind::Array) Fail("must be a list");
    if (index >= items_.size())
        Fail("has " + std::to_string(items_.size()) + " entries; entry " + std::to_string(index) +
             " is missing");
    return items_[index];
}

void JsonValue::Push(JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Array;
    if (kind_ != Kind::Array) Fail("must be a list");
    items_.push_back(std::move(value));
}

const std::vector<JsonValue>& JsonValue::Items() const {
    if (kind_ != Kind::Array) Fail("must be a list");
    return items_;
}

}  // namespace platform
