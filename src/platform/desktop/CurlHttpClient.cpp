/*
 * Runs HTTPS requests without blocking, on one libcurl multi handle that moves only when Poll is
 * called. Get starts a transfer or records its failure, and in both cases the callback waits for
 * Poll. Poll lets curl work, turns finished transfers into responses and then hands them out. curl
 * holds a pointer to each transfer's body, so the transfers live in a list, whose elements stay
 * where they are as others come and go.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace vq {
namespace {

constexpr size_t kMaxBodyBytes = 1 << 20;

// Taking less than is offered fails the transfer.
size_t AppendToBody(char* bytes, size_t /*one*/, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

void ChooseTrust(CURL* easy, const std::filesystem::path& certificates) {
  if (!certificates.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, certificates.c_str());
    return;
  }
  // Parsing the system's bundle takes several frames, whereas its folder is read one certificate at a time.
  const char* folder = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
  // The bundle is given up only when curl names a folder; otherwise it stays, or there would be
  // nothing to verify against.
  if (folder != nullptr) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

HttpClient::Response MakeResponse(CURL* easy, CURLcode result, std::string body) {
  if (result != CURLE_OK) return {false, curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and fails.
  if (status / 100 != 2) return {false, fmt::format("HTTP status {}", status)};
  return {true, std::move(body)};
}

}  // namespace

struct CurlHttpClient::Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
  Callback done;
  std::string body;
  std::optional<Response> response;  // once it has ended
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {}

CurlHttpClient::~CurlHttpClient() {
  if (multi_ == nullptr) return;
  // Handles leave the multi handle before they are freed, and it is freed last.
  for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.easy.get());
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void CurlHttpClient::Get(const std::string& url, Callback done) {
  Transfer& transfer = transfers_.emplace_back();
  transfer.done = std::move(done);
  if (!Start(transfer, url)) transfer.response = Response{false, "The request could not be started"};
}

void CurlHttpClient::Poll() {
  if (transfers_.empty()) return;
  CollectFinished();

  // Each leaves the list before its callback runs, which may start another request or throw.
  const auto has_ended = [](const Transfer& transfer) { return transfer.response.has_value(); };
  // The count is taken before any callback runs. A request that a callback starts goes to the end
  // of the list, so even if it fails at once it waits for the next Poll.
  for (auto count = std::ranges::count_if(transfers_, has_ended); count > 0; --count) {
    const auto place = std::ranges::find_if(transfers_, has_ended);
    const Transfer ended = std::move(*place);
    transfers_.erase(place);
    if (ended.done) ended.done(*ended.response);
  }
}

bool CurlHttpClient::Start(Transfer& transfer, const std::string& url) {
  // Runs again on later requests until a multi handle exists.
  if (multi_ == nullptr && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
  transfer.easy.reset(curl_easy_init());
  CURL* easy = transfer.easy.get();
  if (multi_ == nullptr || easy == nullptr) return false;

  ChooseTrust(easy, options_.trusted_certificates);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.time_out.count()));
  // Abandons a name lookup that hangs, where the default is to wait for it.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
  // These results are checked because a protocol limit that was not applied would let other
  // schemes through. The handle is added last, when all its options are set.
  return curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
         curl_multi_add_handle(multi_, easy) == CURLM_OK;
}

void CurlHttpClient::CollectFinished() {
  int remaining = 0;
  curl_multi_perform(multi_, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    Transfer& transfer = *std::ranges::find(transfers_, easy, [](const Transfer& t) { return t.easy.get(); });
    // The message is read before the handle is removed, since removal invalidates it.
    transfer.response = MakeResponse(easy, message->data.result, std::move(transfer.body));
    curl_multi_remove_handle(multi_, easy);
  }
}

}  // namespace vq
