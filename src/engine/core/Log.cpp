/*
 * Formats log lines and sends them to stderr through one logger, made at first use. Write filters
 * each line twice, because the observer hears warnings and errors whatever the output level is.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace vq::Log {
namespace {

struct Output {
  Output() {
    logger.set_pattern("%H:%M:%S.%e %l: %v");
    // Lets every line through, as Write does the filtering.
    logger.set_level(spdlog::level::debug);
  }

  spdlog::logger logger{"varnoquest", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  Level level = std::getenv("VARNOQUEST_DEBUG") != nullptr ? Level::Debug : Level::Warning;
  std::function<void(Level, std::string_view)> observer;
};

Output& TheOutput() {
  static Output output;
  return output;
}

}  // namespace

void SetLevel(Level level) { TheOutput().level = level; }

void SetObserver(std::function<void(Level, std::string_view)> observer) {
  TheOutput().observer = std::move(observer);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  Output& output = TheOutput();
  // Debug lines never reach the observer, so a dropped one need not be formatted.
  if (level == Level::Debug && level < output.level) return;
  const std::string line = fmt::vformat(format, args);
  if (output.observer && level != Level::Debug) output.observer(level, line);
  if (level < output.level) return;
  // Indexed by Level, so the order must match; Off has no entry.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
  output.logger.log(kLevels.at(static_cast<size_t>(level)), line);
}

}  // namespace vq::Log
