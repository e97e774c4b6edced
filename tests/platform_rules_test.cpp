// The window layer's parsers and rules, each against a table of cases.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../config/app_config.h"
#include "platform/asset_paths.h"
#include "platform/http_request_head.h"
#include "platform/navigation_rules.h"
#include "platform/percent_decoding.h"

namespace tessaron::platform {
namespace {

// Fields after ok matter only for accepted heads; the refused cases leave them empty and the loop
// moves on before reading them. Header order is part of the expectation, and blanks around a value
// are dropped: "Content-Length:  12 " has to give "12", and "X-Empty:" an empty string rather than
// a refusal.
TEST(RequestHead, ParsesOrRefuses) {
  struct Case {
    std::string head;
    bool ok;
    std::string method, target;
    std::vector<std::pair<std::string, std::string>> headers;
  };
  // Each head is written without the blank line that closes it, and its last line has no line
  // break, so this is the form parse_request_head is expected to take.
  const std::vector<Case> cases = {
      {"GET /a HTTP/1.1", true, "GET", "/a", {}},
      {"POST /t/__ipc/file_read HTTP/1.1\r\nOrigin: tessaron://localhost\r\nContent-Length:  12 \r\nX-Empty:",
       true, "POST", "/t/__ipc/file_read", {{"Origin", "tessaron://localhost"}, {"Content-Length", "12"}, {"X-Empty", ""}}},
      {"OPTIONS * HTTP/1.0", true, "OPTIONS", "*", {}},
      {"GET /a HTTP/2", false, "", "", {}},
      {"GET /a", false, "", "", {}},
      {"GET  /a HTTP/1.1", false, "", "", {}},        // empty target between two blanks
      {"G(T /a HTTP/1.1", false, "", "", {}},         // a method with a separator
      {"GET /a HTTP/1.1\r\n x: folded", false, "", "", {}},
      {"GET /a HTTP/1.1\r\nName : v", false, "", "", {}},  // blank before the colon
      {"GET /a HTTP/1.1\r\n: v", false, "", "", {}},
      {"GET /a HTTP/1.1\r\nno colon", false, "", "", {}},
      {"", false, "", "", {}},
  };
  for (const auto& c : cases) {
    const auto head = parse_request_head(c.head);
    // This has to stop the test on a mismatch, since the lines below read through head and would
    // otherwise do so on an empty result.
    ASSERT_EQ(head.has_value(), c.ok) << c.head;
    if (!head) continue;
    EXPECT_EQ(head->method, c.method);
    EXPECT_EQ(head->target, c.target);
    // The loop below walks both lists with one index, so unequal sizes must end the test here.
    ASSERT_EQ(head->headers.size(), c.headers.size()) << c.head;
    for (size_t i = 0; i < c.headers.size(); ++i) {
      EXPECT_EQ(head->headers[i].first, c.headers[i].first);
      EXPECT_EQ(head->headers[i].second, c.headers[i].second);
    }
  }
  // Two headers whose names differ only in letter case count as the same name for a lookup, and
  // the earlier one, "a", wins.
  const auto head = parse_request_head("GET / HTTP/1.1\r\ncontent-TYPE: a\r\nContent-Type: b");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->header("Content-Type"), "a");  // the first one, any letter case
  EXPECT_TRUE(head->has_header("CONTENT-type"));
  EXPECT_FALSE(head->has_header("Range"));
  // A missing header reads as an empty string, just like one sent without a value, so callers that
  // care about the difference have to ask has_header.
  EXPECT_EQ(head->header("Range"), "");
}

// Digits alone make a length: signs, blanks, exponents and hex are refused, while leading zeros
// are fine ("007" is 7). The cut is by digit count, not by overflow: 18 digits pass, and the
// 19-digit number is refused although it would still fit in 64 bits.
TEST(RequestHead, ContentLength) {
  const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> cases = {
      {"0", 0},          {"524288001", 524288001}, {"007", 7},          {"", std::nullopt},
      {"+2", std::nullopt}, {"-1", std::nullopt},  {" 2", std::nullopt}, {"2 ", std::nullopt},
      {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"123456789012345678", 123456789012345678ull},
      {"1234567890123456789", std::nullopt},  // too long to be a length we would ever accept
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parse_content_length(text), value) << text;
}

// The prefix is 18 characters long, and a target shorter than that stays Undecided whether or not
// it matches so far: "POST /0123" and "POST /zzzz" get the same verdict. A blank that ends the
// target early settles it as Wrong, because the missing characters can no longer come.
TEST(RequestHead, StartIsJudgedOnlyOnceTheWholeTokenCouldHaveArrived) {
  const std::string prefix = "/0123456789abcdef/";
  // The method is judged sooner than the target: a leading blank or a character no method may hold
  // is Wrong at once, and so is a run of 19 letters with no blank, which keeps a peer from staying
  // Undecided forever.
  const std::vector<std::pair<std::string, RequestStart>> cases = {
      {"", RequestStart::Undecided},
      {"PO", RequestStart::Undecided},
      {"POST", RequestStart::Undecided},
      {"POST /", RequestStart::Undecided},
      {"POST /0123", RequestStart::Undecided},
      {"POST /zzzz", RequestStart::Undecided},  // a wrong first character is not told apart early
      {"POST /0123456789abcdef/__ipc/file_read HTTP/1.1", RequestStart::Ours},
      {"GET /0123456789abcdef/", RequestStart::Ours},
      {"GET /0123456789abcdeF/", RequestStart::Wrong},
      {"GET /0123456789abcdefX", RequestStart::Wrong},
      {"GET /x HTTP/1.1\r\n", RequestStart::Wrong},  // the target ended before the token
      {"GET /01 ", RequestStart::Wrong},
      {" GET /", RequestStart::Wrong},
      {"G@T /", RequestStart::Wrong},
      {"\r\n", RequestStart::Wrong},
      {"VERYLONGMETHODNAMEX", RequestStart::Wrong},
      {"\x16\x03\x01\x02\x00", RequestStart::Wrong},  // a TLS hello
  };
  for (const auto& [text, verdict] : cases) EXPECT_EQ(classify_request_start(text, prefix), verdict) << text;
}

// Both ends of a range are inclusive, so a file of ten bytes ends at 9. A suffix counts from the
// end: "-3" starts at 10 - 3 = 7 and gives 7 to 9, and "-30" is clamped to the whole file. An end
// past the file, as in "2-99", is clamped to 9.
TEST(ByteRanges, AgainstAFileOfTenBytes) {
  struct Case {
    std::string header;
    std::uint64_t size;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> range;
    // True for a well-formed range that has no byte in the file, such as a start at 10 of 10 or a
    // suffix of an empty file. Malformed headers, several ranges, "-0" and a start too large to
    // hold leave it false with no range.
    bool unsatisfiable;
  };
  const std::vector<Case> cases = {
      {"bytes=0-0", 10, {{0, 0}}, false},     {"bytes=2-5", 10, {{2, 5}}, false},
      {"bytes=2-", 10, {{2, 9}}, false},      {"bytes=2-99", 10, {{2, 9}}, false},
      {"bytes=-3", 10, {{7, 9}}, false},      {"bytes=-30", 10, {{0, 9}}, false},
      {"bytes=10-", 10, std::nullopt, true},  {"bytes=10-12", 10, std::nullopt, true},
      {"bytes=-1", 0, std::nullopt, true},    {"bytes=-0", 10, std::nullopt, false},
      {"bytes=5-2", 10, std::nullopt, false}, {"bytes=0-1,3-4", 10, std::nullopt, false},
      {"bytes=a-b", 10, std::nullopt, false}, {"bytes= 1-2", 10, std::nullopt, false},
      {"items=1-2", 10, std::nullopt, false}, {"", 10, std::nullopt, false},
      {"bytes=-", 10, std::nullopt, false},   {"bytes=1", 10, std::nullopt, false},
      {"bytes=99999999999999999999-", 10, std::nullopt, false},
  };
  for (const auto& c : cases) {
    // Starting from the opposite of the expected value proves that parse_range sets the flag on
    // every path, including those that return no range.
    bool unsatisfiable = !c.unsatisfiable;
    const auto range = parse_range(c.header, c.size, unsatisfiable);
    EXPECT_EQ(unsatisfiable, c.unsatisfiable) << c.header;
    // Once both sides agree on having a value, the check of range below also covers reading
    // c.range.
    ASSERT_EQ(range.has_value(), c.range.has_value()) << c.header;
    if (range) {
      EXPECT_EQ(range->first, c.range->first) << c.header;
      EXPECT_EQ(range->last, c.range->second) << c.header;
    }
  }
}

// One bad escape refuses the whole text, at the end ("100%", "%4") as well as in the middle. In
// "a%%41" the first percent sign is followed by another one, which is no hex digit, so the later
// "%41" does not rescue it. A plus sign stays a plus sign, and decoded bytes need not form valid
// UTF-8.
TEST(PercentDecoding, StrictAboutBrokenEscapes) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"", ""},
      {"plain", "plain"},
      {"a%20b", "a b"},
      {"%2F%2f", "//"},
      {"%C3%A4", "\xC3\xA4"},
      {"%00", std::string(1, '\0')},
      {"%E9t%E9", "\xE9t\xE9"},  // bytes that are not UTF-8 come through as they are
      {"+", "+"},
      {"100%", std::nullopt},
      {"%4", std::nullopt},
      {"%G0", std::nullopt},
      {"a%%41", std::nullopt},
  };
  for (const auto& [text, decoded] : cases) {
    // Starts as false, so the good cases pass only if percent_decode sets it. The text returned
    // for a refused input is left unchecked, and callers must not rely on it.
    bool ok = false;
    const std::string out = percent_decode(text, ok);
    EXPECT_EQ(ok, decoded.has_value()) << text;
    if (decoded) {
      EXPECT_EQ(out, *decoded) << text;
    }
  }
}

// An accepted URL path is one slash followed by the absolute file path, which therefore brings its
// own leading slash, encoded or not. The decoded path must name a file directly in the folder,
// with a stem of 32 lower-case characters here and a known extension; ".jpeg" and upper-case
// letters are refused.
TEST(AssetPaths, OnlyAStoredNameDirectlyInTheFolder) {
  const std::filesystem::path assets = "/data/kr.tessaron.slides/assets";
  const std::string name = std::string(32, 'a') + ".png";
  // Encodes slashes and nothing else. A "%2F" already in the argument therefore stays a working
  // escape, which the "/..%2F" case uses to hide a parent step behind an encoded separator.
  const auto enc = [](std::string s) {
    std::string out;
    for (char c : s) out += c == '/' ? std::string("%2F") : std::string(1, c);
    return out;
  };
  // A doubled separator is tolerated, but any "." or ".." step is refused even when the path would
  // end up in the right folder. The last cases spoil a good path with a decoded NUL byte, a broken
  // escape or a missing leading slash.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"/" + enc(assets.string() + "/" + name), true},
      {"/" + assets.string() + "/" + name, true},  // separators need not be encoded
      {"/" + enc(assets.string() + "//" + name), true},
      {"/" + enc(assets.string() + "/./" + name), false},  // only the plain spelling
      {"/" + enc(assets.string() + "/../" + name), false},
      {"/" + enc(assets.string() + "/..%2F" + name), false},
      {"/" + enc(assets.string() + "/x/../" + name), false},
      {"/" + enc(assets.string() + "/../assets/" + name), false},  // back into the folder, still refused
      {"/" + enc(assets.string() + "/sub/" + name), false},
      {"/" + enc("/data/kr.tessaron.slides/" + name), false},
      {"/" + enc(assets.string() + "/" + std::string(32, 'A') + ".png"), false},
      {"/" + enc(assets.string() + "/" + std::string(32, 'a') + ".jpeg"), false},
      {"/" + enc(assets.string() + "/slides.db"), false},
      {"/" + enc("assets/" + name), false},  // relative
      {"/" + enc(assets.string() + "/" + name) + "%00", false},
      {"/" + enc(assets.string() + "/" + name) + "%", false},
      {enc(assets.string() + "/" + name), false},  // no leading slash
      {"", false},
  };
  for (const auto& [url_path, allowed] : cases) {
    const auto file = asset_file_for(url_path, assets);
    EXPECT_EQ(file.has_value(), allowed) << url_path;
    if (file) {
      // Filesystem paths compare element by element, so this holds for the doubled-separator case
      // too, whichever spelling comes back.
      EXPECT_EQ(*file, assets / name);
    }
  }
}

TEST(NavigationRules, ThePageStaysOnItsOrigin) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"tessaron://localhost/index.html", true}, {"tessaron://localhost/", true},
      {"about:blank", true},                     {"about:srcdoc", true},
      {"tessaron://localhost", false},           {"tessaron://localhost.evil/", false},
      {"tessaron://localhostx/index.html", false}, {"TESSARON://localhost/index.html", false},
      {"https://tessaron.kr/", false},           {"asset://localhost/x", false},
      {"about:blank#x", false},                  {"", false},
  };
  for (const auto& [uri, allowed] : cases) EXPECT_EQ(is_page_navigation(uri), allowed) << uri;
}

// A click opens outside only if several things hold together: it is a link click with button 1,
// something asks for a new window (a target, ctrl or shift), neither alt nor meta is held, and the
// scheme is an accepted one in any letter case.
TEST(NavigationRules, WhichLinkClicksOpenInTheSystemBrowser) {
  struct Case {
    const char* what;
    LinkClick click;
    bool opens;
  };
  // The baseline is a left click on a link with no modifier, which stays in the page on its own,
  // as the "plain click" case shows.
  const auto click = [](const char* uri) {
    LinkClick c;
    c.uri = uri;
    c.link_clicked = true;
    c.button = 1;
    return c;
  };
  // Takes the click by value and returns the altered copy, so each case spells out only how it
  // departs from the baseline.
  auto with = [](LinkClick c, auto change) {
    change(c);
    return c;
  };
  // The refused cases, apart from the plain click, also set new_window or ctrl. Without that they
  // would be refused for lack of a reason to open, and would say nothing about alt, the button or
  // the scheme.
  const std::vector<Case> cases = {
      {"target _blank", with(click("https://example.com/"), [](auto& c) { c.new_window = true; }), true},
      {"ctrl click", with(click("http://example.com/"), [](auto& c) { c.ctrl = true; }), true},
      {"shift click on mailto", with(click("mailto:a@b.c"), [](auto& c) { c.shift = true; }), true},
      {"tel, upper-case scheme", with(click("TEL:123"), [](auto& c) { c.new_window = true; }), true},
      {"plain click", click("https://example.com/"), false},
      {"alt held", with(click("https://example.com/"), [](auto& c) { c.new_window = c.alt = true; }), false},
      {"meta held", with(click("https://example.com/"), [](auto& c) { c.ctrl = c.meta = true; }), false},
      {"middle button", with(click("https://example.com/"), [](auto& c) { c.new_window = true, c.button = 2; }), false},
      {"not a link click", with(click("https://example.com/"), [](auto& c) { c.new_window = true, c.link_clicked = false; }), false},
      {"file scheme", with(click("file:///etc/passwd"), [](auto& c) { c.new_window = true; }), false},
      {"javascript scheme", with(click("javascript:alert(1)"), [](auto& c) { c.ctrl = true; }), false},
      {"no scheme", with(click("/relative"), [](auto& c) { c.ctrl = true; }), false},
      {"scheme with a bad character", with(click("ht_tp://x/"), [](auto& c) { c.ctrl = true; }), false},
  };
  for (const auto& c : cases) EXPECT_EQ(opens_externally(c.click), c.opens) << c.what;
}

// The match is on whole host labels: a subdomain needs a dot before the domain, so
// "eviltessaron.kr" fails, and empty labels as in "a..tessaron.kr" fail as well. User names and
// ports are refused even on the right host, and the domain appearing in the path counts for
// nothing.
TEST(OpenerAddresses, HttpsOnTheServiceDomainAndItsSubdomainsOnly) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://tessaron.kr/pricing", true},
      {"https://www.tessaron.kr/", true},
      {"HTTPS://Docs.Tessaron.KR/a?b#c", true},
      {"https://a.b.tessaron.kr/x", true},
      {"https://tessaron.kr", false},  // a path is required
      {"https://tessaron.kr?x=1", false},
      {"http://tessaron.kr/pricing", false},
      {"https://tessaron.kr.evil.example/x", false},
      {"https://eviltessaron.kr/x", false},
      {"https://evil.example/.tessaron.kr/", false},
      {"https://user@tessaron.kr/", false},
      {"https://tessaron.kr:8443/", false},
      {"https://.tessaron.kr/", false},
      {"https://a..tessaron.kr/", false},
      {"file:///etc/passwd", false},
      {"https:///tessaron.kr/", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(config::is_openable_url(url), allowed) << url;
}

// Runs once without a loopback server and once with one. The picture directive must be the same
// text both times, so the loopback address may appear elsewhere in the policy but not here.
TEST(ContentSecurityPolicy, PicturesFromThePageItsOwnSchemesAndHttpsOnly) {
  // Never a plain-http address, not even the loopback server's.
  for (const std::string& loopback : {std::string(), std::string("http://127.0.0.1:4000")}) {
    const std::string policy = config::content_security_policy(loopback);
    const auto start = policy.find("img-src ");
    // Without this stop a missing directive would hand npos to substr, which throws.
    ASSERT_NE(start, std::string::npos) << policy;
    // If the directive were the last one, end would be npos; the length computed below is then
    // larger than what remains, and substr simply takes the rest.
    const auto end = policy.find(';', start);
    EXPECT_EQ(policy.substr(start, end - start), "img-src 'self' data: blob: asset: asset://localhost https:") << policy;
  }
}

}  // namespace
}  // namespace tessaron::platform
