#include "remote/service_client.h"

#include <cstdlib>

#include <curl/curl.h>

#include "text/utf8.h"

namespace tessaron {

std::string service_base_url() {
  const char* value = std::getenv("TESSARON_API_URL");
  std::string url = (value != nullptr && is_valid_utf8(value)) ? std::string(value) : std::string(kDefaultServiceUrl);
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

Result<std::unique_ptr<ServiceClient>> build_service_client() {
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) return error_from_http("http client");
  auto client = std::make_unique<ServiceClient>();
  client->base_url = service_base_url();
  return client;
}

void cancel_pending_sign_in(ServiceClient& client) {
  std::shared_ptr<CancelSignal> signal;
  if (auto slot = client.pending_sign_in.lock()) signal = std::exchange(**slot, nullptr);
  if (signal) signal->fire();
}

}  // namespace tessaron
