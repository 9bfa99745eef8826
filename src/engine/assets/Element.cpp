/*
 * Turns XML into a tree of Elements and reads their attributes as text, flags and numbers.
 * ParseXml hands the parsed document to Convert, which copies it into strings of its own, so
 * nothing depends on the parser afterwards. Each element records its file and line, which Fail
 * puts before its message.
 */
#include "engine/assets/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace vq {
namespace {

// Reads a number off the front of `text`.
bool TakeNumber(std::string_view& text, float& number) {
  // from_chars does not accept a leading plus, which an offset such as "50%+20" needs.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return error == std::errc{};
}

std::string Origin(std::string_view xml, std::string_view file, ptrdiff_t offset) {
  return fmt::format("{}:{}", file, 1 + std::ranges::count(xml.substr(0, static_cast<size_t>(offset)), '\n'));
}

Element Convert(const pugi::xml_node& source, std::string_view xml, std::string_view file) {
  Element element{.tag = source.name(), .origin = Origin(xml, file, source.offset_debug())};
  for (const pugi::xml_attribute& attribute : source.attributes()) {
    element.attributes[attribute.name()] = attribute.value();
  }
  for (const pugi::xml_node& child : source.children()) {
    // By default pugixml drops comments and blank text, so what arrives here is real text between
    // elements.
    if (child.type() != pugi::node_element) element.Fail("stray text");
    element.children.push_back(Convert(child, xml, file));
  }
  return element;
}

}  // namespace

// The view points into the attribute or the fallback, and must not outlive either.
std::string_view Element::String(std::string_view name, std::string_view fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? fallback : found->second;
}

bool Element::Flag(std::string_view name, bool fallback) const {
  const std::string_view text = String(name, fallback ? "true" : "false");
  if (text != "true" && text != "false") Fail(fmt::format("{} must be true or false", name));
  return text == "true";
}

// With whole = 300, "50%-20" reads 50, scales it to 150, then adds the offset -20 and gives 130.
// Without a percent sign `whole` plays no part. A missing attribute gives the fallback unscaled;
// leftover characters fail.
float Element::Number(std::string_view name, float fallback, float whole) const {
  if (!Has(name)) return fallback;
  std::string_view text = String(name);
  float number = 0;
  float offset = 0;
  bool good = TakeNumber(text, number);
  if (good && text.starts_with('%')) {
    number *= whole / 100;
    text.remove_prefix(1);
    good = text.empty() || TakeNumber(text, offset);
  }
  if (!good || !text.empty()) Fail(fmt::format("{}=\"{}\" is not a number", name, String(name)));
  return number + offset;
}

void Element::Fail(std::string_view problem) const {
  throw TemplateError(fmt::format("{}: <{}>: {}", origin, tag, problem));
}

// Runs of separators yield no empty words, so "a  b " gives two. The words are views into `text`,
// which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t length = std::min(text.find(separator), text.size());
    if (length > 0) words.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return words;
}

Element ParseXml(std::string_view xml, std::string_view file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    throw TemplateError(fmt::format("{}: {}", Origin(xml, file, result.offset), result.description()));
  }
  return Convert(document.document_element(), xml, file);
}

}  // namespace vq
