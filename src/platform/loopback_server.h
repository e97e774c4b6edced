// Loopback HTTP server on 127.0.0.1, reached only through a per-run random token in every path.
// It carries what WebKitGTK's custom schemes do badly:
// - stored videos, with byte ranges (the media player does not play from a custom scheme);
// - the bodies and byte results of the byte-carrying commands, which the scheme path moves at a
//   small fraction of the disk's speed. Only the page's origin may call them (CORS, no wildcard).
//   A cloud upload starts while its body still arrives and a cloud download reaches the page as it
//   comes; a download that fails after its reply began is reset, and the page then asks
//   "stream_failure" (with the reply's X-Stream number) for the command's failure.
//   A large upload may come as several part requests at once (X-Parts, X-Total open a transfer;
//   X-Transfer, X-Part fill one part): a part is answered 202 once its bytes are in, and the part
//   that completes the body (or any part after a failure) with the command's answer.
// - a byte result over a WebSocket (a GET upgrade of the command's address, the same token and
//   Origin checks): the page sends the arguments as one text message, the host answers with binary
//   messages of 1 MiB and a last text message with the outcome ({"ok":true} or {"ok":false,"error":
//   the failure body the HTTP road would send}), then closes. WebKit hands a whole message to the page
//   in one step, where an HTTP body comes in many small ones.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lib/command_call.h"
#include "lib/upload_parts.h"

namespace tessaron::platform {

struct HttpRequestHead;

// Hands a call to the host's dispatcher, which answers it exactly once through its resolver.
using CallSink = std::function<void(CallPtr call)>;

class LoopbackServer {
 public:
  // Nothing when no loopback port can be opened.
  static std::unique_ptr<LoopbackServer> start(std::filesystem::path assets_dir, CallSink commands);
  ~LoopbackServer();

  std::string origin() const;  // "http://127.0.0.1:<port>"
  std::string media_base() const;    // origin + "/<token>/"; a video's address is this + its asset name
  std::string command_base() const;  // origin + "/<token>/__ipc/"; a command's address is this + its name

 private:
  LoopbackServer() = default;
  void accept_loop(int listener) const;
  void serve(int client) const;
  void serve_media(int client, const HttpRequestHead& head, std::string_view name) const;
  void serve_command(int client, const HttpRequestHead& head, std::string_view encoded_name, std::string buffered) const;
  void serve_socket(int client, const HttpRequestHead& head, const std::string& name, std::string buffered) const;
  void open_transfer(int client, const HttpRequestHead& head, const std::string& name, std::uint64_t length,
                     std::string_view buffered) const;
  void serve_part(int client, const HttpRequestHead& head, std::uint64_t length, std::string_view buffered) const;
  // Why streamed replies broke off, kept for the page to ask once.
  struct BrokenReplies;
  std::shared_ptr<BrokenReplies> broken_;
  std::shared_ptr<UploadParts> parts_;
  int listener_ = -1;
  int port_ = 0;
  std::string token_;
  std::filesystem::path assets_dir_;
  CallSink commands_;
};

bool is_video_asset(std::string_view asset_name);

// The commands whose bodies or results are raw bytes: the only ones the loopback server carries.
bool is_byte_command(std::string_view name);
// The commands whose results are raw bytes: the ones a WebSocket may carry.
bool is_byte_result_command(std::string_view name);

}  // namespace tessaron::platform
