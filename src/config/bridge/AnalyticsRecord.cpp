/*
 * Builds the address of one event report: the fixed fields come first, then the caller's fields in
 * their order, with text percent-encoded byte by byte.
 */
#include "config/bridge/AnalyticsRecord.h"

#include <fmt/core.h>

namespace vq {
namespace {

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      encoded += c;
    } else {
      // The cast keeps a byte above 0x7F from being formatted as a negative number. A space
      // becomes %20, and the byte 0xC3 becomes %C3.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace

std::string EventLogUrl(const EventLogRequest& request, const AnalyticsFields& fields) {
  std::string url = fmt::format(
      "https://{0}/logEvent?app_name=varnoquest&adid={1}&gps_adid={1}&os_name=android&created_at={2}"
      "&time_spend={3}&event_name={4}",
      request.host, PercentEncode(request.adid), request.created_at, request.time_spend,
      PercentEncode(request.event_name));
  for (const auto& [name, value] : fields) {
    url += fmt::format("&{}={}", name == "event" ? "event_name" : PercentEncode(name), PercentEncode(value));
  }
  return url;
}

}  // namespace vq
