#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vq::Log {

enum class Level { Debug, Warning, Error, Off };

// Lines below this level are dropped. It starts at Warning, or at Debug when VARNOQUEST_DEBUG is set.
void SetLevel(Level level);

// Hears every warning and error, so that a harness can count them. An empty function stops that.
void SetObserver(std::function<void(Level, std::string_view)> observer);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace vq::Log
