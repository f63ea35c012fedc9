#pragma once
/// A plain JSON value for game data: scene values (assets/scenes/*.json) and stored records.
/// Reading keeps member order. Every access error names the source and the member path, e.g.
/// "jogo.json: tempoDeJogo must be a number", so a bad file is easy to mend.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(bool b) : kind_(Kind::Bool), bool_(b) {}
    JsonValue(int v) : kind_(Kind::Number), number_(v), integral_(true) {}
    JsonValue(int64_t v) : kind_(Kind::Number), number_(static_cast<double>(v)), integral_(true) {}
    JsonValue(double v) : kind_(Kind::Number), number_(v) {}
    JsonValue(const char* s) : kind_(Kind::String), string_(s) {}
    JsonValue(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
    static JsonValue Array();
    static JsonValue Object();

    /// Deeper nesting than this is refused when parsing: game data is never that deep, and a
    /// file nested a hundred thousand levels would overflow the stack of whoever walks it.
    static constexpr int kMaxDepth = 64;

    /// Parses text; `source` names it in messages. Throws JsonError.
    static JsonValue Parse(std::string_view text, std::string source = "json");
    /// Reads and parses a file. Throws JsonError naming the file.
    static JsonValue ReadFile(const std::string& path);
    /// Compact text, members in insertion order, UTF-8 kept as is (bad sequences replaced).
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const;
    double AsNumber() const;
    /// A number that a float holds (1e300 is refused: it would become infinity).
    float AsFloat() const;
    /// A whole number that fits in 32 bits.
    int AsInt() const;
    int64_t AsInt64() const;
    const std::string& AsString() const;

    // Objects.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const JsonValue* Find(std::string_view key) const;
    /// The member, or an error naming it when missing.
    const JsonValue& operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    void Set(std::string key, JsonValue value);
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;

    // Arrays.
    size_t Size() const;
    const JsonValue& operator[](size_t index) const;
    void Push(JsonValue value);
    const std::vector<JsonValue>& Items() const;

    /// Where this value sits, for messages ("jogo.json: niveis[2]").
    const std::string& Where() const { return where_; }

  private:
    [[noreturn]] void Fail(const std::string& what) const;
    friend struct JsonBuilder;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    bool integral_ = false;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
    std::string where_;
};

}  // namespace platform
