#pragma once
// A small streaming JSON writer for the command-line tool. Floats are written
// in their shortest form that reads back to the same float32 (or float64).

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv::cli {

class JsonWriter {
  public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(std::string_view s);
    JsonWriter& Value(const char* s) { return Value(std::string_view(s)); }
    JsonWriter& Value(const std::string& s) { return Value(std::string_view(s)); }
    JsonWriter& Value(bool b);
    JsonWriter& Value(std::int64_t n);
    JsonWriter& Value(int n) { return Value(static_cast<std::int64_t>(n)); }
    JsonWriter& Value(float f);
    JsonWriter& Value(double d);
    JsonWriter& Null();

    // Key and value in one call.
    template <typename T>
    JsonWriter& Field(std::string_view key, const T& value) {
        Key(key);
        return Value(value);
    }

    // Ends the output with a newline.
    void Finish() { out_ << '\n'; }

  private:
    void Separate();

    std::ostream& out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

std::string JsonEscape(std::string_view s);

}  // namespace qv::cli
