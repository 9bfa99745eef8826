#include "app/Components.h"

#include "Popup/Evaluate/Evaluate.h"
#include "kit/ButtonScaleEffect.h"

namespace vq {
namespace {

#define COMPONENT(Class) ComponentType::Of<Class>(#Class)

// clang-format off
constexpr ComponentType kComponents[] = {
    COMPONENT(ButtonScaleEffect),
    COMPONENT(Evaluate),
};
// clang-format on

#undef COMPONENT

}  // namespace

std::span<const ComponentType> GameComponents() { return kComponents; }

}  // namespace vq
