/*
 * Builds the server's side of a WebSocket connection as plain bytes and reads the client's frames,
 * keeping no state between calls. parse_client_frame() looks at a buffer the caller fills:
 * NeedMore asks for the same bytes again with more behind them, Frame tells in used how many to
 * drop, and Breach gives the code for close_frame(). Fragments come back one by one, with fin as
 * sent, so joining them is the caller's work.
 */
#include "lib/websocket_frames.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>

namespace tessaron::websocket {

namespace {

constexpr std::string_view kHandshakeGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

bool is_base64_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool known_opcode(std::uint8_t op) {
  return op <= 0x2 || (op >= 0x8 && op <= 0xA);
}

}  // namespace

std::optional<std::string> accept_key(std::string_view key) {
  // 16 bytes are 22 base64 characters and "==".
  if (key.size() != 24 || !key.ends_with("==") || !std::all_of(key.begin(), key.begin() + 22, is_base64_char)) return std::nullopt;
  const std::string joined = std::string(key) + std::string(kHandshakeGuid);
  unsigned char digest[SHA_DIGEST_LENGTH];
  unsigned int digest_length = 0;
  if (EVP_Digest(joined.data(), joined.size(), digest, &digest_length, EVP_sha1(), nullptr) != 1) return std::nullopt;
  // Base64 of 20 bytes takes 4 * 7 = 28 characters; the extra byte is for the NUL that
  // EVP_EncodeBlock appends and does not count in n.
  unsigned char encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
  const int n = EVP_EncodeBlock(encoded, digest, int(digest_length));
  return std::string(reinterpret_cast<const char*>(encoded), std::size_t(n));
}

std::string frame_head(Opcode opcode, std::uint64_t length) {
  std::string head;
  head += char(0x80 | std::uint8_t(opcode));
  if (length < 126) {
    head += char(length);
  } else if (length <= 0xFFFF) {
    // 126 and 127 announce a 2-byte or 8-byte length, high byte first: 300 is sent as 126, 1, 44.
    head += char(126);
    head += char(length >> 8);
    head += char(length & 0xFF);
  } else {
    head += char(127);
    for (int shift = 56; shift >= 0; shift -= 8) head += char((length >> shift) & 0xFF);
  }
  return head;
}

std::string close_frame(std::uint16_t code) {
  std::string frame = frame_head(Opcode::Close, 2);
  frame += char(code >> 8);
  frame += char(code & 0xFF);
  return frame;
}

ParsedFrame parse_client_frame(std::string_view data, std::size_t max_payload) {
  ParsedFrame parsed;
  auto breach = [&](std::uint16_t code) {
    parsed.state = ParsedFrame::State::Breach;
    parsed.close_code = code;
    return parsed;
  };
  if (data.size() < 2) return parsed;
  const auto first = std::uint8_t(data[0]);
  const auto second = std::uint8_t(data[1]);
  const std::uint8_t op = first & 0x0F;
  const bool fin = first & 0x80;
  if ((first & 0x70) != 0 || !known_opcode(op)) return breach(kProtocolError);
  if (!(second & 0x80)) return breach(kProtocolError);  // a client's frames are always masked
  const bool control = op >= 0x8;
  std::uint64_t length = second & 0x7F;
  std::size_t at = 2;
  // A control frame's length must fit the first field, so 126 and 127 are refused before they are
  // read as extended lengths.
  if (control && (!fin || length > 125)) return breach(kProtocolError);
  if (length == 126 || length == 127) {
    const std::size_t bytes = length == 126 ? 2 : 8;
    if (data.size() < at + bytes) return parsed;
    length = 0;
    for (std::size_t i = 0; i < bytes; ++i) length = (length << 8) | std::uint8_t(data[at + i]);
    at += bytes;
  }
  // Checked before the payload is awaited, so an oversized frame is refused on its head, and
  // before the sum below, which a 64-bit length could wrap.
  if (length > max_payload) return breach(kMessageTooBig);
  if (data.size() < at + 4 + length) return parsed;
  const std::string_view mask = data.substr(at, 4);
  at += 4;
  parsed.frame.opcode = Opcode(op);
  parsed.frame.fin = fin;
  parsed.frame.payload.assign(data.substr(at, std::size_t(length)));
  for (std::size_t i = 0; i < parsed.frame.payload.size(); ++i) parsed.frame.payload[i] = char(parsed.frame.payload[i] ^ mask[i % 4]);
  // Head, mask and payload together: a 300-byte payload uses 4 + 4 + 300 = 308 bytes.
  parsed.used = at + std::size_t(length);
  parsed.state = ParsedFrame::State::Frame;
  return parsed;
}

}  // namespace tessaron::websocket
