#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Element.h"

namespace vq {

// Gives the XML document at an address, or none.
using DocumentSource = std::function<const Element*(std::string_view address)>;

// Works <use>, <dialog>, <repeat>, parameters and styles into a plain tree, and checks every tag and
// attribute name. See docs/templates.md.
Element ExpandTemplate(const Element& document, const DocumentSource& source);

}  // namespace vq
