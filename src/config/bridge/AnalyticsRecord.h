#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// One field of an analytics record. Numbers are sent as their decimal text.
struct AnalyticsField {
  AnalyticsField(std::string_view name, std::string_view value) : name(name), value(value) {}
  AnalyticsField(std::string_view name, std::int64_t value) : name(name), value(std::to_string(value)) {}

  std::string name;
  std::string value;
};

// In the order in which they are sent.
using AnalyticsFields = std::vector<AnalyticsField>;

// One report to the event-log server.
struct EventLogRequest {
  std::string_view host;
  std::string_view adid;        // the attribution service's device id
  std::int64_t created_at = 0;  // Unix seconds
  std::int64_t time_spend = 0;  // seconds since the previous report
  std::string_view event_name;
};

// Names and values are percent-encoded, so that none of them can add a field.
std::string EventLogUrl(const EventLogRequest& request, const AnalyticsFields& fields);

}  // namespace vq
