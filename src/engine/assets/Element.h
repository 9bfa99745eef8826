#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// A fault in a template; its message begins with the file and the line.
struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One element of a template.
struct Element {
  using Attributes = std::map<std::string, std::string, std::less<>>;

  std::string tag;
  Attributes attributes;
  std::vector<Element> children;
  std::string origin;  // "file:line"

  [[nodiscard]] bool Has(std::string_view name) const { return attributes.contains(name); }
  [[nodiscard]] std::string_view String(std::string_view name, std::string_view fallback = {}) const;
  [[nodiscard]] bool Flag(std::string_view name, bool fallback = false) const;
  // "12", or a share of `whole` with an optional offset: "100%", "50%-20".
  [[nodiscard]] float Number(std::string_view name, float fallback = 0, float whole = 0) const;

  [[noreturn]] void Fail(std::string_view problem) const;
};

// The words of a text that blanks separate.
std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');

// Reads an XML document; `file` is for the messages.
Element ParseXml(std::string_view xml, std::string_view file);

}  // namespace vq
