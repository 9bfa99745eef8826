/*
 * Builds node trees from template elements, for Instantiate and Node::Clone. TemplateBuilder first
 * creates every node with its components, then ties refs, click handlers and clip events to
 * components by name, and checks that each declared field was filled. Only then does it insert the
 * tree under its parent and wake it. A throw in the earlier steps therefore leaves the parent's
 * tree untouched, and unique_ptr frees the half-built nodes. The order also means that Awake can
 * rely on the bound fields.
 */
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include <charconv>
#include <climits>
#include <map>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipReader.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace vq {
namespace {

// "#rrggbb" or "#rrggbbaa".
Color ReadColor(const Element& element, std::string_view name) {
  const std::string_view text = element.String(name, "#ffffff");
  const char* const end = text.data() + text.size();
  uint32_t value = 0;
  // The length is tested first, so text[0] exists. from_chars stops at the first character that is
  // not a hex digit, so "#12345g" ends early and is refused.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    element.Fail(fmt::format("\"{}\" is not a colour", text));
  }
  // With eight digits the last two are the alpha: "#ff000080" gives the colour ff0000 and an alpha
  // of 128/255, about 0.5.
  return text.size() == 7 ? Color::Hex(value)
                          : Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

// The place of the attribute's value among the choices; the first is the default.
int ReadChoice(const Element& element, std::string_view name,
               std::initializer_list<std::string_view> choices) {
  // The result is an index into the caller's own array, so both must keep the same order: "left"
  // among centre, left, right gives 1, and a missing attribute gives 0.
  const auto* found = std::ranges::find(choices, element.String(name, *choices.begin()));
  if (found == choices.end()) element.Fail(fmt::format("{} cannot be \"{}\"", name, element.String(name)));
  return static_cast<int>(found - choices.begin());
}

std::unique_ptr<Image> ReadImage(const Element& element) {
  auto image = std::make_unique<Image>();
  if (element.Has("src")) {
    image->SetSprite(Catalogue::Instance().FindSprite(element.String("src")));
    if (image->GetSprite() == nullptr)
      element.Fail(fmt::format("no picture at \"{}\"", element.String("src")));
  }
  // A colour alone makes it plain; with a src, the colour is only the tint.
  image->SetPlain(!element.Has("src") && element.Has("color"));
  image->SetTint(ReadColor(element, "color"));
  image->SetFill(element.Number("fill", 1));
  image->SetTiled(element.Flag("tiled"));
  return image;
}

std::unique_ptr<Text> ReadText(const Element& element) {
  auto text = std::make_unique<Text>();
  text->SetStyle({
      .size = element.Number("size", TextStyle{}.size),
      .color = ReadColor(element, "color"),
      .outline = element.Number("outline"),
      .outline_color = ReadColor(element, "outline-color"),
      .align = std::array{TextStyle::Align::Centre, TextStyle::Align::Left, TextStyle::Align::Right}.at(
          ReadChoice(element, "align", {"centre", "left", "right"})),
      .wrap = element.Flag("wrap"),
      .shrink = ReadChoice(element, "fit", {"none", "shrink"}) == 1,
  });
  text->SetText(std::string(element.String("text")));
  if (element.Has("key")) text->SetKey(std::string(element.String("key")));
  return text;
}

std::unique_ptr<Layout> ReadLayout(const Element& element) {
  // In the order of the choices below: a column is a grid one cell wide, a row is a grid that
  // never reaches its last column, and only "grid" uses the attribute.
  const std::array columns{1, INT_MAX, static_cast<int>(element.Number("columns", 1))};
  // Serves both directions, unless spacing-x or spacing-y overrides it.
  const float spacing = element.Number("spacing");
  return std::make_unique<Layout>(Layout::Grid{
      .columns = columns.at(ReadChoice(element, "layout", {"column", "row", "grid"})),
      .spacing = {element.Number("spacing-x", spacing), element.Number("spacing-y", spacing)},
      .padding = element.Number("padding"),
  });
}

// A picture given one side only keeps its shape, unless it is made to stretch.
Vec2 ReadSize(const Element& element, Vec2 room, const Sprite* sprite) {
  const Vec2 natural = sprite != nullptr ? sprite->size : Vec2{};
  Vec2 size{element.Number("w", natural.x, room.x), element.Number("h", natural.y, room.y)};
  // Sliced and tiled pictures are made to fill any shape, so their sides stay independent. This
  // also returns before the divisions when there is no sprite and the natural size is zero.
  if (sprite == nullptr || sprite->slice != Sprite::Slice{} || element.Flag("tiled")) return size;
  // A picture of 200 x 100 with w 100 gets the height 100 * 100 / 200 = 50. With neither side
  // given, both lines give back the natural size.
  if (!element.Has("h")) size.y = size.x * natural.y / natural.x;
  if (!element.Has("w")) size.x = size.y * natural.x / natural.y;
  return size;
}

}  // namespace

// Turns elements into nodes: first the whole tree, then the names that tie it together.
class TemplateBuilder {
 public:
  // `original` is the node being cloned, if any.
  static Node& Build(const Element& source, Node& parent, const Node* original) {
    TemplateBuilder builder(original);
    // A clone is measured against the original's parent, so sizes that depend on the room come out
    // alike wherever the copy is put. A detached original has no such parent, and the new one
    // serves.
    const Node* model_parent = original != nullptr ? original->Parent() : nullptr;
    auto root = builder.Create(source, (model_parent != nullptr ? *model_parent : parent).Size());
    const std::vector<Node*> nodes = root->Subtree();
    // All nodes are connected before any is checked, because a field is filled by a node further
    // down the tree.
    for (Node* node : nodes) builder.Connect(*node);
    for (const Node* node : nodes) builder.CheckFields(*node);

    // Added to every built root, whether it comes from Instantiate or Clone, so a lookup by name
    // must include it.
    root->name_ += "(Clone)";
    Node& placed = parent.Insert(std::move(root), INT_MAX);
    placed.Wake();
    return placed;
  }

 private:
  explicit TemplateBuilder(const Node* original) : original_(original) {}

  std::unique_ptr<Node> Create(const Element& element, Vec2 room) {
    const auto refs = SplitWords(element.String("ref"));
    // Without a name, the last ref serves: ref="a b" names the node "b".
    auto node = std::make_unique<Node>(std::string(element.String("name", refs.empty() ? "" : refs.back())));
    // Kept for the life of the node, since Clone builds from it again. The element must therefore
    // outlive the node.
    node->source_ = &element;
    // Comes before the size, which may depend on the picture of the attached Image.
    AttachComponents(*node, element);

    const Image* image = node->TryGet<Image>();
    const float scale = element.Number("scale", 1);
    node->size_ = ReadSize(element, room, image != nullptr ? image->GetSprite() : nullptr);
    node->position_ = {element.Number("x", 0, room.x), element.Number("y", 0, room.y)};
    node->pivot_ = {element.Number("pivot-x", 0.5f), element.Number("pivot-y", 0.5f)};
    node->scale_ = {element.Number("scale-x", scale), element.Number("scale-y", scale)};
    node->rotation_ = element.Number("rotation");
    node->opacity_ = element.Number("opacity", 1);
    node->layer_ = static_cast<int>(element.Number("layer"));
    node->active_ = element.Flag("active", true);
    node->clips_ = element.Flag("clip");
    node->takes_pointer_ = element.Flag("blocks");

    for (const Element& child : element.children) {
      // Clips are data for the ClipPlayer, not nodes. The other children take this node's size as
      // their room, so it must be set before this loop.
      if (child.tag != "clip") node->Insert(Create(child, node->size_), INT_MAX);
    }
    return node;
  }

  static void AttachComponents(Node& node, const Element& element) {
    if (element.tag == "image") node.Attach(ReadImage(element));
    if (element.tag == "text") node.Attach(ReadText(element));
    if (element.tag == "scroll") node.Attach(std::make_unique<ScrollView>());
    if (element.Has("layout")) node.Attach(ReadLayout(element));
    if (element.Has("on-click")) node.Attach(std::make_unique<Button>());
    // One player serves all the clips of the element.
    if (std::ranges::count(element.children, "clip", &Element::tag) > 0) {
      node.Attach(std::make_unique<ClipPlayer>());
    }
    for (const std::string_view name : SplitWords(element.String("component"))) {
      auto component = ComponentRegistry::Instance().Create(name);
      if (!component) element.Fail(fmt::format("unknown component \"{}\"", name));
      // Only components from the registry get a class name, so the engine's own widgets above keep
      // an empty one.
      node.Attach(std::move(component)).class_name_ = name;
    }
  }

  void Connect(Node& node) {
    const Element& element = *node.source_;
    for (const std::string_view name : SplitWords(element.String("ref"))) AssignField(node, name);
    if (auto* button = node.TryGet<Button>()) {
      const std::string name(element.String("on-click"));
      // The owner goes along with the action, because the action itself holds only a bare pointer
      // to it.
      auto [owner, action] = FindHandler(node, element, name);
      button->SetHandler(name, std::move(action), owner);
      button->SetArg(std::string(element.String("arg")));
    }
    if (auto* player = node.TryGet<ClipPlayer>()) {
      ReadClips(element, *player, [&](const Element& event) -> std::function<void()> {
        auto [owner, action] = FindHandler(node, event, event.String("call"));
        // In a clone the owner may lie outside the new tree and be destroyed first, so it is held
        // as a Ref and the event then does nothing. The node can be a plain reference, as it owns
        // the player.
        return [&node, owner = Ref(owner), action] {
          if (owner) action({node, {}});
        };
      });
    }
  }

  // A reference goes to the nearest component above the node that declares it.
  void AssignField(Node& node, std::string_view name) {
    // Starts above the node, so a component cannot refer to its own node this way. The tree has no
    // parent yet, which keeps the search within the template.
    for (const Node* above = node.parent_; above != nullptr; above = above->parent_) {
      for (const auto& component : above->components_) {
        auto& fields = BinderOf(*component).fields_;
        const auto field = std::ranges::find(fields, name, &Binder::FieldSlot::name);
        if (field == fields.end()) continue;
        try {
          // Pick throws when the node lacks the wanted component; the catch turns that into an
          // error that names the ref.
          field->assign(node);
        } catch (const std::logic_error&) {
          node.source_->Fail(fmt::format("\"{}\" is not of the kind that its component needs", name));
        }
        field->filled = true;
        return;
      }
    }
    // When a part of a template is cloned, the component that declares the ref may be above the
    // original. That is no error: its field goes on pointing to the original.
    if (original_ == nullptr) node.source_->Fail(fmt::format("no component has the reference \"{}\"", name));
  }

  // Looks from the node upwards, and then from the original's parent upwards.
  std::pair<Component*, Binder::Action> FindHandler(const Node& node, const Element& asker,
                                                    std::string_view name) {
    const Node* const original_parent = original_ != nullptr ? original_->parent_ : nullptr;
    // Unlike a ref, a handler may belong to the node itself. For a clone the second start reaches
    // owners outside the copied part; without an original it is null and its loop does not run.
    for (const Node* start : {&node, original_parent}) {
      for (const Node* above = start; above != nullptr; above = above->parent_) {
        for (const auto& component : above->components_) {
          const auto& handlers = BinderOf(*component).handlers_;
          const auto handler = std::ranges::find(handlers, name, &Binder::HandlerSlot::name);
          if (handler != handlers.end()) return {component.get(), handler->action};
        }
      }
    }
    asker.Fail(fmt::format("no component has the handler \"{}\"", name));
  }

  void CheckFields(const Node& node) {
    for (const auto& component : node.components_) {
      for (const Binder::FieldSlot& field : BinderOf(*component).fields_) {
        // One node is enough for a list, but a list that no node names fails here just as a single
        // field does.
        if (field.filled) continue;
        node.source_->Fail(fmt::format("{} needs the reference \"{}\"", component->class_name_, field.name));
      }
    }
  }

  Binder& BinderOf(Component& component) {
    const auto [entry, is_new] = binders_.try_emplace(&component);
    // Bind runs once for each component in a build, since the slots remember what has been filled.
    // A second Binder would lose those marks. The map does not move its entries as it grows, so
    // the references handed out stay good.
    if (is_new) component.Bind(entry->second);
    return entry->second;
  }

  const Node* original_;
  std::map<const Component*, Binder> binders_;
};

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  // An unknown name gives null, which AttachComponents reports against the element.
  const auto type = std::ranges::find(types_, name, &ComponentType::name);
  return type == types_.end() ? nullptr : type->create();
}

Node& Instantiate(const Element& source, const Ref<Node>& parent) {
  return TemplateBuilder::Build(source, *parent, nullptr);
}

Node& Instantiate(std::string_view address, const Ref<Node>& parent) {
  const Element* source = Catalogue::Instance().FindTemplate(address);
  if (source == nullptr) throw TemplateError(fmt::format("no template at \"{}\"", address));
  return Instantiate(*source, parent);
}

Node& Node::Clone(const Ref<Node>& parent) const {
  // Nodes made by AddChild have no element to build from.
  if (source_ == nullptr) throw std::logic_error(DebugName() + " was not built from a template");
  return TemplateBuilder::Build(*source_, *parent, this);
}

}  // namespace vq
