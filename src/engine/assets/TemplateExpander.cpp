/*
 * Turns a template as written into a plain tree of nodes and clips. ExpandTemplate fills in the
 * root's parameters, then Expander walks down: it applies styles, replaces <use> and <dialog> by
 * their pieces and unrolls each <repeat>. Expand and Append call each other on the way, because a
 * piece or a repeat may contain more of the same. Names are checked last, on the finished tree, so
 * helper attributes that were not used up are reported as unknown.
 */
#include "engine/assets/TemplateExpander.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vq {
namespace {

constexpr std::string_view kParameterPrefix = "param-";
constexpr int kMaxDepth = 16;  // pieces within pieces; more means a piece uses itself

constexpr std::string_view kNodeAttributes =
    "name ref component x y w h pivot-x pivot-y scale scale-x scale-y rotation opacity active layer clip "
    "blocks on-click arg layout columns spacing spacing-x spacing-y padding";

struct TagRule {
  std::string_view tag;
  bool is_node;
  std::string_view attributes;
};

constexpr TagRule kTags[] = {
    {"node", true, ""},
    {"scroll", true, ""},
    {"image", true, "src color fill tiled"},
    {"text", true, "text key size color outline outline-color align wrap fit"},
    {"clip", false, "name armature length autoplay"},
    {"track", false, "path property keys stagger"},
    {"event", false, "time call"},
};

// Compares whole words, so "scale" does not match "scale-x".
bool Lists(std::string_view list, std::string_view word) {
  const auto words = SplitWords(list);
  return std::ranges::find(words, word) != words.end();
}

void CheckNames(const Element& element) {
  const auto* rule = std::ranges::find(kTags, element.tag, &TagRule::tag);
  if (rule == std::end(kTags)) element.Fail("unknown element");
  for (const auto& [name, value] : element.attributes) {
    if (!Lists(rule->attributes, name) && !(rule->is_node && Lists(kNodeAttributes, name))) {
      element.Fail(fmt::format("unknown attribute \"{}\"", name));
    }
  }
  for (const Element& child : element.children) CheckNames(child);
}

// Puts `value` wherever {name} stands. An attribute that this leaves empty is dropped.
void Substitute(Element& element, std::string_view name, std::string_view value) {
  const std::string mark = fmt::format("{{{}}}", name);
  // Only an attribute that is nothing but the mark is dropped, which lets a style or a reader's
  // fallback supply it. With an empty value "a{n}" becomes "a" and stays.
  if (value.empty()) std::erase_if(element.attributes, [&](const auto& pair) { return pair.second == mark; });
  for (auto& [key, text] : element.attributes) {
    // The search goes on behind the inserted value; a value that contains its own mark would
    // otherwise be replaced without end.
    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.size()) {
      text.replace(at, mark.size(), value);
    }
  }
  for (Element& child : element.children) Substitute(child, name, value);
}

// Fills in the parameters that the root declares, taking those that it finds out of `given`.
Element WithParameters(Element root, Element::Attributes& given) {
  // Walks over a copy, since the loop erases and rewrites the root's attributes.
  for (const auto& [attribute, fallback] : Element::Attributes(root.attributes)) {
    if (!attribute.starts_with(kParameterPrefix)) continue;
    root.attributes.erase(attribute);
    const std::string name = attribute.substr(kParameterPrefix.size());
    // Extracting the argument removes it from `given`; what remains there is laid over the piece
    // by Inline. With param-title declared, title="Hi" fills {title}, while x="5" stays behind as
    // an override.
    const auto argument = given.extract(name);
    Substitute(root, name, argument ? argument.mapped() : fallback);
  }
  return root;
}

class Expander {
 public:
  explicit Expander(const DocumentSource& source) : source_(source) {}

  Element Expand(Element element, int depth) {
    if (element.tag == "dialog") return ExpandDialog(std::move(element), depth);
    // The piece may itself be a <use>, so it goes through Expand again. The greater depth is what
    // stops a piece that contains itself.
    if (element.tag == "use") return Expand(Inline(std::move(element), depth), depth + 1);
    ApplyStyle(element);
    // The children are taken out and appended anew, because a repeat can put any number of
    // elements in place of one.
    for (Element& child : std::exchange(element.children, {})) Append(element, std::move(child), depth);
    return element;
  }

 private:
  // The piece that a <use> names, with the use's attributes laid over it and the use's children added.
  Element Inline(Element use, int depth) {
    if (depth > kMaxDepth) use.Fail("a piece uses itself");
    const Element* document = source_(use.String("src"));
    if (document == nullptr) use.Fail(fmt::format("no template at \"{}\"", use.String("src")));
    use.attributes.erase("src");

    Element piece = WithParameters(*document, use.attributes);
    for (const auto& [name, value] : use.attributes) {
      std::string& slot = piece.attributes[name];
      // These two add to the piece's own list instead of replacing it: "A" and "B" give "A B".
      slot = name == "component" || name == "ref" ? fmt::format("{} {}", slot, value) : value;
    }
    std::ranges::move(use.children, std::back_inserter(piece.children));
    // Faults of the piece's root are then reported at the place of use; its children keep their
    // own origins.
    piece.origin = use.origin;
    return piece;
  }

  // A dialog's body lies between the backdrop and the input cover of the shared frame.
  Element ExpandDialog(Element dialog, int depth) {
    // Counted before the dialog is moved; it is the only way to tell the body from the frame's own
    // children later.
    const auto body_size = static_cast<ptrdiff_t>(dialog.children.size());
    dialog.tag = "use";
    dialog.attributes["src"] = "ui/dialog";
    Element frame = Inline(std::move(dialog), depth);
    const auto cover = frame.children.end() - body_size - 1;
    // Inline puts the body behind the frame's children, the last of which is the cover. With a
    // body of two, backdrop, cover, b1, b2 becomes backdrop, b1, b2, cover. The frame must
    // therefore have at least one child.
    std::rotate(cover, cover + 1, frame.children.end());
    return Expand(std::move(frame), depth + 1);
  }

  void Append(Element& parent, Element child, int depth) {
    if (child.tag != "repeat") return parent.children.push_back(Expand(std::move(child), depth));
    const auto first = static_cast<int>(child.Number("from"));
    for (int i = 0; i < static_cast<int>(child.Number("count")); ++i) {
      for (Element copy : child.children) {
        // Must come before the steps are added, so that x="{i}" is a number by then. It also
        // reaches into nested repeats, where {i} thus means the outer index.
        Substitute(copy, "i", std::to_string(first + i));
        for (const std::string name : {"x", "y", "rotation"}) {
          if (!child.Has("step-" + name)) continue;
          // Counts from 0 whatever "from" says: x="10" with step-x="20" gives 10, 30, 50, so the
          // first copy stays where it was written.
          const float value = copy.Number(name) + static_cast<float>(i) * child.Number("step-" + name);
          copy.attributes[name] = fmt::format("{}", value);
        }
        // Goes through Append, not straight into the parent, since the copy may be a repeat
        // itself.
        Append(parent, std::move(copy), depth);
      }
    }
  }

  // A style supplies the attributes that the element does not give itself, and may name a further style.
  void ApplyStyle(Element& element) {
    // Taking "style" out lets the style's own "style" attribute take its place for the next round.
    // The loop ends when none is left, and the depth limit stops styles that name each other.
    for (int depth = 0; const auto wanted = element.attributes.extract("style"); ++depth) {
      const Element* sheet = source_("ui/styles");
      if (sheet == nullptr || depth > kMaxDepth) element.Fail("the styles cannot be read");
      const auto style = std::ranges::find_if(sheet->children, [&](const Element& candidate) {
        return candidate.String("name") == wanted.mapped();
      });
      if (style == sheet->children.end()) element.Fail(fmt::format("no style \"{}\"", wanted.mapped()));
      for (const auto& attribute : style->attributes) {
        // insert leaves existing attributes alone, so the element wins over its style, and a style
        // over the one it names.
        if (attribute.first != "name") element.attributes.insert(attribute);
      }
    }
  }

  const DocumentSource& source_;
};

}  // namespace

Element ExpandTemplate(const Element& document, const DocumentSource& source) {
  // The outermost template has no caller, so its parameters take the values that it declares.
  Element::Attributes no_arguments;
  Element root = Expander(source).Expand(WithParameters(document, no_arguments), 0);
  CheckNames(root);
  return root;
}

}  // namespace vq
