// build/tessaron-service: accounts, sessions, storage and web decks for Tessaron Slides editors.
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/signal_set.hpp>

#include "service/ai_service.h"
#include "lib/file_lock.h"
#include "service/fair_pool.h"
#include "service/http_server.h"
#include "service/options.h"
#include "service/process_memory.h"
#include "service/routes_avatar.h"
#include "service/service_context.h"
#include "service/storage.h"
#ifdef TESSARON_TEST_HOOKS
#include "service/ai_test_control.h"
#include "service/test_control.h"
#endif

namespace asio = boost::asio;
using namespace tessaron::service;

namespace {

// One line per request, without query strings, bodies or headers (they can carry secrets).
void log_request(const ServiceRequest& request, const ServiceResponse& response, std::chrono::milliseconds took) {
  // One mutex for all threads that log; being static, it outlives each call.
  static std::mutex mutex;
  std::string path = request.path.substr(0, 200);
  for (char& c : path) {
    // Control characters become "?", so a line break inside a path cannot split one request over
    // two log lines.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  std::string method = request.method.substr(0, 16);
  const std::string line = iso_time(now_ms()) + " " + request.remote + " " + method + " " + path + " " +
                           std::to_string(response.status) + " " + std::to_string(response.file ? response.file->size() : response.body.size()) + "B " +
                           std::to_string(took.count()) + "ms\n";
  // The line is built before the lock is taken, so threads wait for each other only during the
  // write.
  std::lock_guard<std::mutex> lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Reads one line from standard input. On a terminal it prompts on stderr and turns echo off for
// the read, then puts the saved settings back; piped input is read without a prompt. Input that
// ends at once gives an empty password, which is passed on as it is.
std::string read_password() {
  const bool terminal = isatty(STDIN_FILENO);
  termios saved{};
  if (terminal) {
    std::fputs("password: ", stderr);
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string password;
  std::getline(std::cin, password);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The Enter typed by the user was not echoed either, so the cursor is moved to a new line
    // here.
    std::fputs("\n", stderr);
  }
  // getline drops only "\n", so a line piped with "\r\n" endings would otherwise leave "\r" as the
  // password's last character.
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return password;
}

// Returns the process's exit code: 1 with the reason on stderr when the account is refused, 0 once
// it is added. The address printed is the one in the stored record, not the one typed.
int add_user(Accounts& accounts, const ServiceOptions& options) {
  const std::string password = read_password();
  auto added = accounts.add_user(*options.add_user, options.user_name, password, options.quota_bytes);
  if (auto* problem = std::get_if<std::string>(&added)) {
    std::fprintf(stderr, "could not add the account: %s\n", problem->c_str());
    return 1;
  }
  std::printf("added %s\n", std::get<UserRecord>(added).email.c_str());
  return 0;
}

// Null without a certificate, and main then announces http. With one, the older protocols are
// switched off, which leaves TLS 1.2 and later. A certificate or key that cannot be loaded throws,
// and main reports that in the same place as a failure to listen.
std::shared_ptr<asio::ssl::context> tls_context(const ServiceOptions& options) {
  if (options.tls_cert.empty()) return nullptr;
  auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
  tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                   asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
  tls->use_certificate_chain_file(options.tls_cert);
  tls->use_private_key_file(options.tls_key, asio::ssl::context::pem);
  return tls;
}

}  // namespace

// Exit codes are 2 for options that cannot be read, 1 for a failure while starting and 0
// otherwise. The order of the locals matters: hooks and routes refer to objects declared above
// them, and destruction runs in reverse, so the database closes before the lock on its folder is
// released.
int main(int argc, char** argv) {
  tune_allocator(std::max(2u, std::thread::hardware_concurrency()));
  const std::string program = argc > 0 ? argv[0] : "tessaron-service";
  // argc may be 0, and then there is no program name to skip; argv + 1 would lie past argv + argc.
  auto parsed = parse_options(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n%s", problem->c_str(), usage_text(program).c_str());
    return 2;
  }
  const ServiceOptions options = std::get<ServiceOptions>(parsed);
  if (options.help) {
    std::fputs(usage_text(program).c_str(), stdout);
    return 0;
  }

  const std::filesystem::path data = options.data_dir.empty() ? default_data_dir() : options.data_dir;
  if (const auto problem = prepare_data_folder(data)) {
    std::fprintf(stderr, "cannot use the data folder: %s\n", problem->c_str());
    return 1;
  }
  // One service per data folder: a second one would sweep the first one's uploads in flight (their
  // bytes land before their records commit). Adding an account goes beside a running service.
  std::optional<tessaron::FileLock> one_service;
  if (!options.add_user) {
    const std::filesystem::path file = data / "service.lock";
    one_service.emplace(file);
    // EWOULDBLOCK means that somebody else holds the lock; any other failure to take it is
    // reported below with the system's own reason.
    if (one_service->error() == EWOULDBLOCK) {
      std::fprintf(stderr,
                   "cannot use the data folder: another service is using %s (it holds %s); stop it first, or give "
                   "another folder with --data\n",
                   data.c_str(), file.c_str());
      return 1;
    }
    if (!one_service->held()) {
      std::fprintf(stderr, "cannot use the data folder: cannot lock %s: %s\n", file.c_str(),
                   std::strerror(one_service->error()));
      return 1;
    }
  }
  std::unique_ptr<Database> db;
  try {
    db = Database::open(data / "service.db");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cannot open the database in %s: %s\n", data.c_str(), error.what());
    return 1;
  }
  Lifetimes lifetimes;
  // The option is in seconds and the lifetime in milliseconds: 900 becomes 900000.
  lifetimes.access_ms = options.access_ttl_seconds * 1000;
  Accounts accounts(*db, options.scrypt, lifetimes);
  // Adding an account ends here, before any thread, route or socket of the service exists.
  if (options.add_user) return add_user(accounts, options);
  // Expired tokens go on a thread of their own, never on a request's way.
  accounts.start_sweeping(std::chrono::minutes(1));

  Storage storage(*db, data / "files");
  WebDecks decks(*db);
  AvatarStore avatars(*db);
  KnownSessions known_sessions;
  ServiceContext context{accounts, storage, decks, &avatars};
  context.known_sessions = &known_sessions;
  Router router;
  add_auth_routes(router, context);
  add_desktop_sign_in_routes(router, context);
  add_storage_routes(router, context);
  add_web_deck_routes(router, context);
  AiService ai(*db, options.ai);
  add_ai_routes(router, context, ai);
  ai.start_worker();
  context.before_deck_read = [&ai](const UserRecord& user, const std::string& id) { ai.advance_job(user, id); };
  add_avatar_routes(router, context, avatars);

  asio::io_context io;
  // hardware_concurrency() may return 0 when the count is unknown, so at least two cores are
  // assumed. With 8 cores there are 16 quick workers, 4 server threads and 4 password threads; the
  // quick workers reach their cap of 32 at 16 cores.
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  const unsigned worker_threads = std::min(32u, cores * 2);
  // Quick requests (reads, listings, profile) shared by principal: one account's backlog waits behind
  // its own requests, never in front of another's.
  FairPool quick_workers(worker_threads, quick_shares(worker_threads));
  // The server's own short jobs: judging a head before its body is read, giving memory back.
  const unsigned server_threads = std::max(2u, cores / 2);
  asio::thread_pool workers(server_threads);
  // Password hashing takes a core each: half of them, so quick requests keep the rest. Shared by
  // address and by the account a sign-in names, successes too, so no flood stands before a sign-in.
  const unsigned password_threads = std::max(1u, cores / 2);
  FairPool password_workers(password_threads, password_shares(password_threads));
  // Model calls mostly wait on the model; they get threads of their own so sign-ins never queue behind them.
  constexpr unsigned kModelThreads = kModelRouteThreads;
  asio::thread_pool model_workers(kModelThreads);

  ServerHooks hooks;
  hooks.body_limit = [&router](std::string_view method, std::string_view path) { return router.body_limit(method, path); };
  hooks.body_to_file = [&router](std::string_view method, std::string_view path) {
    return router.body_place(method, path) == BodyPlace::File;
  };
  // This hook and fair_pool divide the routes by cost and must agree: a model route gets a pool
  // here and no choice there, while the other costs get null here and a fair queue there.
  hooks.pool = [&](std::string_view method, std::string_view path) -> asio::thread_pool* {
    return router.cost(method, path) == RouteCost::Model ? &model_workers : nullptr;
  };
  hooks.fair_pool = [&](const ServiceRequest& request) -> std::optional<FairChoice> {
    switch (router.cost(request.method, request.path)) {
      case RouteCost::Model:
        return std::nullopt;
      case RouteCost::Slow: {
        // A slow request counts against the address it comes from and, when it names an email to
        // sign in with, against that account as well. Guesses at one account from many addresses
        // therefore still share one allowance.
        FairChoice choice{&password_workers, address_principal(request.remote), std::nullopt};
        if (const auto email = sign_in_email(request)) choice.also = sign_in_principal(*email);
        return choice;
      }
      case RouteCost::Quick:
        break;
    }
    return FairChoice{&quick_workers, request_principal(context, request), std::nullopt};
  };
  hooks.principal = [&context](const ServiceRequest& request) { return request_principal(context, request); };
  // Decides from the head alone who a request is counted against. Routes open to all go by
  // address; routes for signed-in users are authenticated first, and a failed check gives back the
  // refusal as the response instead of a principal.
  hooks.admit = [&router, &context](const ServiceRequest& head) -> std::variant<Principal, ServiceResponse> {
    if (!router.signed_in_only(head.method, head.path)) return address_principal(head.remote);
    auto user = authenticate(context, head);
    if (auto* refusal = std::get_if<ServiceResponse>(&user)) return *refusal;
    return account_principal(std::get<UserRecord>(user).id);
  };
#ifdef TESSARON_TEST_HOOKS
  TestControl control(context);
  control.add_routes(router);
  add_ai_test_routes(router, context, ai);
  hooks.handle = [&router, &control, &context](ServiceRequest& request) {
    const WorkingFor scope(request_principal(context, request));
    return control.handle(router, request);
  };
#else
  hooks.handle = [&router, &context](ServiceRequest& request) {
    // The scope needs its name: an unnamed temporary would be destroyed at the end of this line,
    // before the request is handled.
    const WorkingFor scope(request_principal(context, request));
    return router.handle(request);
  };
#endif
  hooks.log = log_request;

  ServerLimits limits;
  limits.body_folder = incoming_folder(data);
  // Descriptors beyond the connections: the database, stored files and model calls of busy workers.
  const std::size_t reserve = 32 + worker_threads + server_threads + password_threads + kModelThreads;
  limits.max_connections = connections_within_open_file_limit(options.max_connections, reserve);
  if (limits.max_connections < options.max_connections) {
    std::fprintf(stderr, "at most %zu connections: the open-file limit leaves no descriptors for more\n",
                 limits.max_connections);
  }
  std::unique_ptr<HttpServer> server;
  try {
    // make_address() reads numeric addresses only and looks up no names, so "localhost" is
    // translated by hand; another host name throws and ends in the message below.
    const std::string host = options.host == "localhost" ? "127.0.0.1" : options.host;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host), options.port);
    server = std::make_unique<HttpServer>(io, workers, endpoint, tls_context(options), limits, hooks);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cannot listen on %s port %u: %s\n", options.host.c_str(), options.port, error.what());
    return 1;
  }
  server->start();
  // Asks the socket instead of the options, because with port 0 the system picks the port.
  const auto bound = server->local_endpoint();
  // An IPv6 address needs brackets in a URL to keep its colons apart from the port's: "::1" is
  // printed as "[::1]".
  const std::string address = bound.address().is_v6() ? "[" + bound.address().to_string() + "]" : bound.address().to_string();
  std::printf("listening on %s://%s:%u\n", options.tls_cert.empty() ? "http" : "https", address.c_str(), bound.port());
#ifdef TESSARON_TEST_HOOKS
  std::printf("test control token %s\n", control.token().c_str());
#endif
  if (accounts.user_count() == 0) {
    std::printf("no accounts yet; add the first one with: %s --data %s --add-user you@example.com\n", program.c_str(),
                data.c_str());
  }
  // When stdout is a pipe or a file it is buffered in blocks, and a program waiting for the
  // "listening on" line would not see it while run() blocks.
  std::fflush(stdout);

  asio::signal_set signals(io, SIGINT, SIGTERM);
  // stop() makes run() return on both network threads. The pending wait also counts as work, so
  // run() does not return early when no connection is open.
  signals.async_wait([&io](const boost::system::error_code&, int) { io.stop(); });
  std::vector<std::thread> network;
  // The loop runs once: one extra thread and the main thread both run io, so handlers can run on
  // two threads at the same time.
  for (unsigned i = 1; i < 2; ++i) network.emplace_back([&io] { io.run(); });
  io.run();
  for (auto& thread : network) thread.join();
  // The network threads have been joined by now, so they hand no further work to the pools being
  // stopped.
  password_workers.stop();
  quick_workers.stop();
  // Both pools are told to stop before either is joined, so they wind down side by side; jobs not
  // yet started are dropped, and join() waits for those already running.
  for (asio::thread_pool* pool : {&workers, &model_workers}) pool->stop();
  for (asio::thread_pool* pool : {&workers, &model_workers}) pool->join();
  return 0;
}
