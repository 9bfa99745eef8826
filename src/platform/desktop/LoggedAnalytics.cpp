/*
 * Writes each event and each revenue report as one debug line; an event "level" with a parameter
 * "number" of 3 reads "Analytics: level number=3".
 */
#include "platform/desktop/LoggedAnalytics.h"

#include "engine/core/Log.h"

namespace vq {

void LoggedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  std::string line = name;
  for (const Parameter& parameter : parameters) {
    // The value is a variant, so every type it can hold must be one that fmt formats.
    std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
               parameter.value);
  }
  Log::Debug("Analytics: {}", line);
}

void LoggedAnalytics::TrackRevenue(const std::string& /*event_token*/, double amount,
                                   const std::string& currency) {
  Log::Debug("Attribution: revenue of {} {}", amount, currency);
}

}  // namespace vq
