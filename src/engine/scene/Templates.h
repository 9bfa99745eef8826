#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace vq {

// A class that templates may name in component="...".
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();

  template <class T>
  static constexpr ComponentType Of(std::string_view name) {
    return {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
  }
};

class ComponentRegistry : public Service<ComponentRegistry> {
 public:
  ComponentRegistry() = default;

  void Add(std::span<const ComponentType> types) { types_.insert(types_.end(), types.begin(), types.end()); }
  // None for an unknown name.
  [[nodiscard]] std::unique_ptr<Component> Create(std::string_view name) const;

 private:
  std::vector<ComponentType> types_;
};

// Builds a copy of a template as the last child of `parent`, named with "(Clone)", bound and awake.
// When something does not resolve it throws TemplateError, and nothing is left behind.
Node& Instantiate(const Element& source, const Ref<Node>& parent);
Node& Instantiate(std::string_view address, const Ref<Node>& parent);

}  // namespace vq
