// The few pieces of the WebSocket wire form the loopback command server needs to send a byte reply
// as whole messages: the handshake's accept key, the server's frame heads, and the client's frames
// read with the rules a server must hold them to (masked, no reserved bits, bounded).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron::websocket {

enum class Opcode : std::uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// The Sec-WebSocket-Accept value for a client's Sec-WebSocket-Key; nothing when the key is not
// 16 bytes in base64.
std::optional<std::string> accept_key(std::string_view client_key);

// The head of one whole, unmasked server frame whose payload is `length` bytes.
std::string frame_head(Opcode opcode, std::uint64_t length);
// A whole close frame with its status code.
std::string close_frame(std::uint16_t code);

// Close codes the server sends.
inline constexpr std::uint16_t kNormalClosure = 1000;
inline constexpr std::uint16_t kProtocolError = 1002;
inline constexpr std::uint16_t kPolicyViolation = 1008;
inline constexpr std::uint16_t kMessageTooBig = 1009;

struct ClientFrame {
  Opcode opcode = Opcode::Continuation;
  bool fin = false;
  std::string payload;  // unmasked
};

struct ParsedFrame {
  enum class State { NeedMore, Frame, Breach } state = State::NeedMore;
  ClientFrame frame;                          // when state is Frame
  std::size_t used = 0;                       // bytes of the input the frame took
  std::uint16_t close_code = kProtocolError;  // when state is Breach
};

// Reads one client frame from the front of `data`. A frame that is unmasked, sets reserved bits,
// uses an unknown opcode, is a fragmented or oversized control frame, or whose payload is over
// `max_payload` is a breach, known as soon as its head shows it.
ParsedFrame parse_client_frame(std::string_view data, std::size_t max_payload);

}  // namespace tessaron::websocket
