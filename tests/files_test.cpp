/*
 * Checks reading and saving of user files, either through the commands of a test host or by
 * calling read_user_file and write_presentation directly. Reads are judged by file type, size and
 * the file a link leads to; saves by path, body, links and ownership. A save works with a
 * temporary copy whose name begins with ".~", so several tests end by looking for such names. The
 * ownership tests need root, because they act as a second user or make files that belong to one,
 * and are skipped otherwise.
 */
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "test_support.h"

#include "lib/files.h"
#include "lib/path_text.h"
#include "lib/paths.h"

namespace tessaron::testing {
namespace {

using FilesTest = HostTest;

// P, K, 3 and 4 are the zip signature a save looks for. What follows them need not be a real
// package.
const std::string kZip = std::string("PK\x03\x04", 4) + "rest of a package";

Headers path_header(const std::string& path) {
  std::string encoded;
  // unsigned char keeps bytes above 127 positive, which std::isalnum needs and which makes %02X
  // print two digits: a space becomes %20 and the byte E9 becomes %E9.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      encoded.push_back(static_cast<char>(c));
    } else {
      // Room for the percent sign, two hex digits and the closing zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      encoded += buf;
    }
  }
  return {{"x-path", encoded}};
}

// Lists the temporary copies directly inside the folder; subfolders are not searched.
std::vector<std::string> temp_files(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto name = entry.path().filename().string();
    if (name.rfind(".~", 0) == 0) out.push_back(name);
  }
  return out;
}

TEST(PathText, ExtensionsAndJoins) {
  // The extension comes back in lower case without its dot. A name ending in a dot has an empty
  // extension, while a name with no dot, or with just a leading one, has none at all. A dot in a
  // folder name does not count, and a slash at the end is ignored.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"/a/Deck.PPTX", "pptx"}, {"/a/photo.JPEG", "jpeg"}, {"/a/.pptx", std::nullopt}, {"/a/noext", std::nullopt},
      {"/a/name.", ""},         {"/a/..", std::nullopt},     {"a.b/c", std::nullopt},    {"/a/x.tar.GZ", "gz"},
      {"/a/b.pptx/", "pptx"},   {"C:\\d\\x.Pptx", "pptx"},
  };
  for (const auto& [path, ext] : cases) EXPECT_EQ(lower_extension(path), ext) << path;
  EXPECT_EQ(join_file_name("/a", "b"), "/a/b");
  EXPECT_EQ(join_file_name("/a/", "b"), "/a/b");
  EXPECT_EQ(parent_part("/a/b.pptx"), "/a");
  // The root stays "/" as a parent, so an empty result is left to mean a bare name without a
  // folder.
  EXPECT_EQ(parent_part("/b.pptx"), "/");
  EXPECT_EQ(parent_part("b.pptx"), "");
}

TEST_F(FilesTest, ReadAcceptsPresentationAndMediaTypesOnly) {
  struct Case {
    std::string name;
    std::string code;  // empty: read
    int status;
  };
  // Upper case in the extension does not matter. A file called just .pptx has no extension and is
  // refused like noext.
  const std::vector<Case> cases = {
      {"Deck.PPTX", "", 0},          {"show.ppsx", "", 0},          {"photo.jpeg", "", 0},
      {"clip.m4v", "", 0},           {"notes.txt", "UNSUPPORTED_FILE", 400},
      {"noext", "UNSUPPORTED_FILE", 400}, {".pptx", "UNSUPPORTED_FILE", 400},
  };
  for (const auto& c : cases) {
    const auto path = appdata_ / c.name;
    write_file(path, "content of " + c.name);
    auto reply = call("file_read", args({{"path", path.string()}}));
    ASSERT_TRUE(reply);
    if (c.code.empty()) {
      ASSERT_TRUE(std::holds_alternative<BytesReply>(*reply)) << c.name << describe(*reply);
      const auto& bytes = std::get<BytesReply>(*reply).bytes;
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "content of " + c.name);
    } else {
      ASSERT_TRUE(std::holds_alternative<ErrorReply>(*reply)) << c.name;
      const auto& error = std::get<ErrorReply>(*reply).error;
      EXPECT_EQ(error.code, c.code);
      EXPECT_EQ(error.status, c.status);
      EXPECT_EQ(error.message, "This file type cannot be opened");
    }
  }
}

TEST_F(FilesTest, ReadRefusesMissingOversizedAndUnusualFiles) {
  const auto missing = error_of("file_read", args({{"path", (appdata_ / "missing.pptx").string()}}));
  EXPECT_EQ(missing.code, "FILE_NOT_FOUND");
  EXPECT_EQ(missing.status, 404);

  // Sparse files: the size is refused from the status, before any byte is read.
  const auto big = appdata_ / "big.pptx";
  write_file(big, "");
  fs::resize_file(big, kFileSizeLimit + 1);
  const auto too_large = error_of("file_read", args({{"path", big.string()}}));
  EXPECT_EQ(too_large.code, "FILE_TOO_LARGE");
  EXPECT_EQ(too_large.status, 413);
  EXPECT_EQ(too_large.message, "The file is too large");

  // A pipe must neither hang nor be read: only regular files are.
  const auto fifo = appdata_ / "pipe.pptx";
  // No process writes to this pipe, and a plain blocking open for reading would wait for one for
  // ever.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(error_of("file_read", args({{"path", fifo.string()}})).code, "FILE_READ_FAILED");

  const auto folder = appdata_ / "folder.pptx";
  // The folder's name passes the type check, so the refusal has to come from what it is, and the
  // code is that of a failed read.
  fs::create_directory(folder);
  EXPECT_EQ(error_of("file_read", args({{"path", folder.string()}})).code, "FILE_READ_FAILED");
}

// A link is judged by the file it leads to, and no refusal repeats what the file holds.
TEST_F(FilesTest, ReadJudgesALinkByTheFileItLeadsTo) {
  const std::string secret = "PRIVATE KEY 1234";
  write_file(appdata_ / "secret.txt", secret);
  write_file(appdata_ / "id_key", secret);
  write_file(appdata_ / "picture.jpg", "jpeg bytes");
  // The last field tells whether the read succeeds. The order matters: chain.png leads to
  // shadow.svg, which an earlier round has made, and so in two steps to secret.txt. photo.png
  // shows that link and target may have different extensions as long as both types are allowed.
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"shadow.svg", "secret.txt", false},
      {"deck.pptx", "id_key", false},
      {"chain.png", "shadow.svg", false},
      {"photo.png", "picture.jpg", true},
  };
  for (const auto& [link, target, readable] : cases) {
    fs::create_symlink(target, appdata_ / link);
    auto reply = call("file_read", args({{"path", (appdata_ / link).string()}}));
    ASSERT_TRUE(reply);
    if (readable) {
      ASSERT_TRUE(std::holds_alternative<BytesReply>(*reply)) << link << describe(*reply);
      EXPECT_EQ(std::get<BytesReply>(*reply).bytes, to_bytes("jpeg bytes"));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<ErrorReply>(*reply)) << link << describe(*reply);
    const auto& error = std::get<ErrorReply>(*reply).error;
    EXPECT_EQ(error.code, "UNSUPPORTED_FILE") << link;
    EXPECT_EQ(error.status, 400) << link;
    // Comparing the whole message also rules out that it quotes the content of the file.
    EXPECT_EQ(error.message, "This file type cannot be opened") << link;
  }
}

TEST(FileRead, TheLimitIsInclusive) {
  TempDir dir;
  write_file(dir / "edge.pptx", std::string(1000, 'x'));
  // The second argument takes the place of the usual limit, so a file of 1000 bytes is enough to
  // test the edge: 1000 lets it through and 999 does not.
  auto exact = read_user_file((dir / "edge.pptx").string(), 1000);
  ASSERT_TRUE(exact.ok()) << exact.error().message;
  EXPECT_EQ(exact.value().size(), 1000u);
  const auto over = read_user_file((dir / "edge.pptx").string(), 999);
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error().code, "FILE_TOO_LARGE");
  // An empty file is read as zero bytes.
  write_file(dir / "empty.png", "");
  EXPECT_TRUE(read_user_file((dir / "empty.png").string()).value().empty());
}

TEST_F(FilesTest, WriteValidatesInOrder) {
  struct Case {
    std::string path;
    std::string body;
    std::string code;
    std::string message;
  };
  const auto folder = appdata_.path().string();
  // The empty path gets the message about .pptx files, so the extension is checked before the path
  // is judged invalid. "PK" and a 3 make just three bytes, too short for the signature. Where the
  // message is empty, the code alone is compared.
  const std::vector<Case> cases = {
      {folder + "/deck.ppsx", kZip, "VALIDATION_ERROR", "Only .pptx files can be saved"},
      {"", kZip, "VALIDATION_ERROR", "Only .pptx files can be saved"},
      {folder + "/deck.pptx", "", "VALIDATION_ERROR", "Not a presentation file"},
      {folder + "/deck.pptx", "PK\x03", "VALIDATION_ERROR", "Not a presentation file"},
      {folder + "/deck.pptx", "not a zip file", "VALIDATION_ERROR", "Not a presentation file"},
      {"deck.pptx", kZip, "VALIDATION_ERROR", "Invalid path"},
      {folder + "/no/such/folder/deck.pptx", kZip, "FILE_NOT_FOUND", ""},
  };
  for (const auto& c : cases) {
    const auto error = error_of("file_write", to_bytes(c.body), path_header(c.path));
    EXPECT_EQ(error.code, c.code) << c.path;
    if (!c.message.empty()) {
      EXPECT_EQ(error.message, c.message) << c.path;
    }
  }
  EXPECT_EQ(error_of("file_write", to_bytes(kZip)).message, "Missing x-path");
  // This call has a JSON body and no header either, and the body is what gets reported, so it is
  // checked first.
  EXPECT_EQ(error_of("file_write", args({{"path", "/x.pptx"}})).message, "Expected a binary body");
  // None of the refused saves may leave a target or a temporary copy behind.
  EXPECT_FALSE(fs::exists(appdata_ / "deck.pptx"));
  EXPECT_TRUE(temp_files(appdata_.path()).empty());
}

TEST(FileWrite, SizeIsJudgedBeforeTheSignatureAndTheLimitIsInclusive) {
  TempDir dir;
  Bytes exact(1000, 0);
  exact[0] = 'P', exact[1] = 'K', exact[2] = 3, exact[3] = 4;
  EXPECT_TRUE(write_presentation((dir / "deck.pptx").string(), exact, 1000).ok());
  // This body is one byte over the limit and all zeros, so it breaks the size rule and the
  // signature rule at once; the code shows which is judged first.
  const Bytes body(1001, 0);
  const auto result = write_presentation((dir / "deck.pptx").string(), body, 1000);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().code, "FILE_TOO_LARGE");
  EXPECT_EQ(result.error().message, "The presentation is too large");
  EXPECT_EQ(result.error().status, 413);
}

TEST_F(FilesTest, WriteReplacesTheTargetAndLeavesNoTemporaryFile) {
  const auto target = appdata_ / "Deck One.pptx";
  write_file(target, "old");
  ::chmod(target.c_str(), 0640);
  EXPECT_EQ(ok_json("file_write", to_bytes(kZip), path_header(target.string())), nullptr);
  EXPECT_EQ(read_file(target), kZip);
  // The file had mode 0640 before the save. The new content must come with that mode and not with
  // the one a newly created file happens to get.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(temp_files(appdata_.path()).empty());

  auto reply = call("file_read", args({{"path", target.string()}}));
  ASSERT_TRUE(reply && std::holds_alternative<BytesReply>(*reply));
  EXPECT_EQ(std::get<BytesReply>(*reply).bytes, to_bytes(kZip));
}

TEST_F(FilesTest, WriteGoesThroughALinkAndKeepsTheLink) {
  const auto real_dir = appdata_ / "real";
  fs::create_directory(real_dir);
  const auto real = real_dir / "deck.pptx";
  write_file(real, "old");
  const auto link = appdata_ / "link.pptx";
  // The link holds a relative path, which has to be resolved from the folder of the link and not
  // from the working directory.
  fs::create_symlink("real/deck.pptx", link);

  EXPECT_EQ(ok_json("file_write", to_bytes(kZip), path_header(link.string())), nullptr);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read_file(real), kZip);
  // The search covers the folder of the real file, since a copy that is to be renamed over it
  // belongs beside it.
  EXPECT_TRUE(temp_files(real_dir).empty());
}

TEST_F(FilesTest, WriteRefusesAReadOnlyTargetAndKeepsIt) {
  const auto target = appdata_ / "locked.pptx";
  write_file(target, "old");
  ::chmod(target.c_str(), 0444);
  // A rename needs write permission on the folder and not on the file it replaces. The read-only
  // mode would therefore not stop it, and the save has to check the target itself.
  const auto error = error_of("file_write", to_bytes(kZip), path_header(target.string()));
  EXPECT_EQ(error.code, "FILE_LOCKED");
  EXPECT_EQ(error.status, 500);
  EXPECT_EQ(read_file(target), "old");
}

// Links are followed only where nobody else could have planted them, and only to a .pptx file.
TEST_F(FilesTest, WriteRefusesUnsafeLinksAndTargets) {
  const auto folder = appdata_ / "own";
  // Mode 01777 makes this a folder like /tmp: all users may create files in it, and the sticky bit
  // keeps them from renaming or removing those of others.
  const auto sticky = appdata_ / "sticky";
  fs::create_directory(folder);
  fs::create_directory(sticky);
  ::chmod(sticky.c_str(), 01777);
  write_file(folder / "notes.txt", "notes");
  write_file(folder / "target.pptx", "old deck");
  ASSERT_EQ(::mkfifo((folder / "pipe.pptx").c_str(), 0600), 0);

  struct Case {
    fs::path path;
    std::string link_to;  // empty: no link is made
    std::string code;
    std::string message;
  };
  // link_to is the text stored in the link. In the case without one, the pipe itself is the
  // target. The last link leads to a proper .pptx file that could be saved directly, so the shared
  // folder it lies in is the reason for the refusal.
  const std::vector<Case> cases = {
      {folder / "deck.pptx", "notes.txt", "VALIDATION_ERROR",
       "Only .pptx files can be saved; the link leads to another file type"},
      {folder / "gone.pptx", "missing.pptx", "FILE_NOT_FOUND", "The link leads to a file that does not exist"},
      {folder / "pipe.pptx", "", "FILE_WRITE_FAILED", "The target is not a regular file"},
      {folder / "to-pipe.pptx", "pipe.pptx", "FILE_WRITE_FAILED", "The target is not a regular file"},
      {sticky / "planted.pptx", (folder / "target.pptx").string(), "FILE_LOCKED",
       "Refused to save through a link in a shared folder"},
  };
  for (const auto& c : cases) {
    if (!c.link_to.empty()) fs::create_symlink(c.link_to, c.path);
    const auto error = error_of("file_write", to_bytes(kZip), path_header(c.path.string()));
    EXPECT_EQ(error.code, c.code) << c.path;
    EXPECT_EQ(error.message, c.message) << c.path;
    if (!c.link_to.empty()) {
      // A refused save must not put a file in the place of the link.
      EXPECT_TRUE(fs::is_symlink(c.path)) << c.path;
    }
  }
  // What the links lead to is untouched as well: contents stay, the missing file is not created,
  // and the pipe is still a pipe.
  EXPECT_EQ(read_file(folder / "notes.txt"), "notes");
  EXPECT_EQ(read_file(folder / "target.pptx"), "old deck");
  EXPECT_FALSE(fs::exists(folder / "missing.pptx"));
  EXPECT_TRUE(fs::is_fifo(folder / "pipe.pptx"));
  EXPECT_TRUE(temp_files(folder).empty());
  EXPECT_TRUE(temp_files(sticky).empty());
}

// Holds a lock on a file the way a save in progress holds its temporary copy, until killed.
pid_t hold_like_a_live_save(const fs::path& file) {
  // The pipe reports when the lock is held. Without it the caller could go on before the child has
  // even made the file.
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // O_EXCL makes the child fail if the file exists already. The lock belongs to the open file
    // and goes away with the last descriptor for it, so killing the child also releases the lock.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    (void)!::write(ready[1], "x", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  // The parent has closed its own write end by now. If the child exits early, read therefore
  // returns 0 and the check fails instead of waiting for ever.
  char byte = 0;
  EXPECT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  // The caller has to kill this child and wait for it, as it never ends by itself.
  return child;
}

TEST_F(FilesTest, LeftoverSaveCopiesGoWhenTheFileIsSavedOrOpened) {
  const auto deck = appdata_ / "deck.pptx";
  write_file(deck, kZip);
  // A leftover is named ".~", the name of the target, a dot, twelve lower-case hex digits and
  // ".tmp".
  const std::vector<std::string> left_over = {".~deck.pptx.0123456789ab.tmp", ".~deck.pptx.ffffffffffff.tmp"};
  // These names miss the pattern by one point each: upper-case digits, eleven digits, another
  // deck, another ending, no leading dot. They may be somebody's files and have to survive both
  // the save and the read.
  const std::vector<std::string> not_ours = {
      ".~deck.pptx.0123456789AB.tmp", ".~deck.pptx.0123456789a.tmp", ".~other.pptx.0123456789ab.tmp",
      ".~deck.pptx.0123456789ab.part", "~deck.pptx.0123456789ab.tmp",
  };
  for (const auto& name : left_over) write_file(appdata_ / name, std::string(4096, 'x'));
  for (const auto& name : not_ours) write_file(appdata_ / name, "x");
  const std::string live = ".~deck.pptx.abcdef012345.tmp";
  // This name fits the pattern, but the lock is held, so the copy counts as in use and must
  // outlive the save below.
  const pid_t saver = hold_like_a_live_save(appdata_ / live);

  EXPECT_EQ(ok_json("file_write", to_bytes(kZip), path_header(deck.string())), nullptr);
  for (const auto& name : left_over) EXPECT_FALSE(fs::exists(appdata_ / name)) << name;
  for (const auto& name : not_ours) EXPECT_TRUE(fs::exists(appdata_ / name)) << name;
  EXPECT_TRUE(fs::exists(appdata_ / live));

  // The save is killed: its copy is a leftover now, gone at the next open.
  ::kill(saver, SIGKILL);
  ::waitpid(saver, nullptr, 0);
  // Opening the deck cleans up as well. waitpid has returned by now, so the child is gone and its
  // lock with it.
  auto reply = call("file_read", args({{"path", deck.string()}}));
  ASSERT_TRUE(reply && std::holds_alternative<BytesReply>(*reply));
  EXPECT_FALSE(fs::exists(appdata_ / live));
  for (const auto& name : not_ours) EXPECT_TRUE(fs::exists(appdata_ / name)) << name;
}

// Another user's file in a folder this user may write: the rename would replace it and take it over.
TEST(FileOwnership, WriteRefusesAFileThisUserMayNotWriteAndKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  TempDir root;
  ::chmod(root.path().c_str(), 0755);
  const auto shared = root / "shared";
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 0777);  // writable by all, no sticky bit
  const auto target = shared / "theirs.pptx";
  write_file(target, "their deck");
  ::chmod(target.c_str(), 0644);
  const auto writable = shared / "open.pptx";
  write_file(writable, "anyone may write");
  ::chmod(writable.c_str(), 0666);
  // The child joins this group, so the group bits of mode 0664 are what lets it write team.pptx;
  // owner and other users' bits would not.
  constexpr gid_t kTeam = 54321;
  const auto team = shared / "team.pptx";
  write_file(team, "the team's deck");
  ::chown(team.c_str(), 0, kTeam);
  ::chmod(team.c_str(), 0664);

  // The save runs in a child that is the other user; it reports code and status through a pipe.
  const auto save_as_nobody = [&](const fs::path& path) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // A process that has given up root with setuid cannot take it back, so the switch happens in a
    // child and the test itself stays root.
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      const gid_t groups[] = {kTeam};
      // The order matters: groups first, then the group id, then the user id. After setuid the
      // process would no longer have the right to change the other two.
      if (::setgroups(1, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      const auto result = write_presentation(path.string(), to_bytes(kZip));
      // The parent receives "ok", or code and status with a space between them, such as
      // "FILE_LOCKED 500".
      const std::string out = result ? "ok" : result.error().code.value_or("") + " " + std::to_string(result.error().status.value_or(0));
      (void)!::write(fds[1], out.data(), out.size());
      ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    // The loop ends at end of file, which comes once no write end is open. The parent must
    // therefore close its own before this point, or the loop would wait for ever after the child's
    // exit.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 3 means that changing the user failed, in which case no save took place.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return out;
  };

  // Mode 0644 with owner root lets the child read the file but not write it, although the folder's
  // own mode would allow replacing it.
  EXPECT_EQ(save_as_nobody(target), "FILE_LOCKED 500");
  EXPECT_EQ(read_file(target), "their deck");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_TRUE(temp_files(shared).empty());

  // A file this user may write is still saved, and stays its owner's and group's.
  for (const auto& [path, gid] : {std::pair{writable, gid_t{0}}, std::pair{team, kTeam}}) {
    EXPECT_EQ(save_as_nobody(path), "ok") << path;
    EXPECT_EQ(read_file(path), kZip) << path;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // A user without root rights cannot give a file away, so a new file renamed into place by the
    // child would show owner 65534 here and not 0.
    EXPECT_EQ(st.st_uid, 0u) << path;
    EXPECT_EQ(st.st_gid, gid) << path;
  }
  EXPECT_TRUE(temp_files(shared).empty());

  // In a sticky folder too, where the rename itself is refused.
  ::chmod(shared.c_str(), 01777);
  // The old text is put back first, so that finding kZip afterwards proves that this second save
  // has written it.
  write_file(team, "the team's deck");
  EXPECT_EQ(save_as_nobody(team), "ok");
  EXPECT_EQ(read_file(team), kZip);
  ASSERT_EQ(::stat(team.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_TRUE(temp_files(shared).empty());
}

TEST(FileOwnership, ASaveByAnAdministratorKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files of a second user";
  TempDir dir;
  const auto theirs = dir / "theirs.pptx";
  write_file(theirs, "their deck");
  ::chown(theirs.c_str(), 65534, 65534);
  ::chmod(theirs.c_str(), 0640);
  // This save runs as root, and a file that root creates belongs to root at first. Owner, group
  // and mode have to be carried over from the old file.
  ASSERT_TRUE(write_presentation(theirs.string(), to_bytes(kZip)).ok());
  EXPECT_EQ(read_file(theirs), kZip);
  struct stat st {};
  ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  // The mask 07777 includes the setuid, setgid and sticky bits, so none of them may have been
  // added either.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(FileOwnership, WriteRefusesALinkOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link of a second user";
  TempDir dir;
  const auto target = dir / "mine.pptx";
  write_file(target, "my deck");
  const auto link = dir / "planted.pptx";
  fs::create_symlink("mine.pptx", link);
  // lchown changes the link itself, where chown would follow it and give away the target. The
  // target still belongs to the user who saves, so the owner of the link is the one reason for the
  // refusal.
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  const auto result = write_presentation(link.string(), to_bytes(kZip));
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().code, "FILE_LOCKED");
  EXPECT_EQ(result.error().message, "Refused to save through a link that belongs to another user");
  EXPECT_EQ(read_file(target), "my deck");
}

TEST_F(FilesTest, PathsThatAreNotUtf8TravelInTheirTextForm) {
  // Neither E9 before a space nor B0 A1 is valid UTF-8, so JSON text cannot carry this name as it
  // is.
  const std::string name = "Caf\xE9 \xB0\xA1.pptx";  // Latin-1 and EUC-KR bytes
  const std::string bytes_path = appdata_.path().string() + "/" + name;
  write_file(bytes_path, kZip);
  const std::string text_path = path_to_text(bytes_path);
  // The two forms must differ, or the test would not show that the commands turn the text back
  // into the bytes of the real name.
  ASSERT_NE(text_path, bytes_path);

  EXPECT_EQ(ok_json("path_exists", args({{"path", text_path}})), true);
  auto read = call("file_read", args({{"path", text_path}}));
  ASSERT_TRUE(read && std::holds_alternative<BytesReply>(*read)) << (read ? describe(*read) : "");
  EXPECT_EQ(std::get<BytesReply>(*read).bytes, to_bytes(kZip));

  const std::string saved = appdata_.path().string() + "/\xE9t\xE9.pptx";
  EXPECT_EQ(ok_json("file_write", to_bytes(kZip), path_header(path_to_text(saved))), nullptr);
  // The file is looked up under its raw bytes; a save that had used the text form as the file name
  // would not be found here.
  EXPECT_EQ(read_file(saved), kZip);

  EXPECT_EQ(ok_json("recent_add", args({{"path", text_path}})), nullptr);
  const auto recent = ok_json("recent_list");
  ASSERT_EQ(recent.size(), 1u);
  // The list gives the path back in its text form, and "exists" shows that this form still leads
  // to the file on disk.
  EXPECT_EQ(recent[0]["path"], text_path);
  EXPECT_EQ(recent[0]["exists"], true);
}

TEST_F(FilesTest, WriteToAFolderFailsAndCleansUp) {
  const auto target = appdata_ / "taken.pptx";
  // The name passes the extension check, so the failure has to come from the target being a
  // folder.
  fs::create_directory(target);
  write_file(target / "inside", "x");
  const auto error = error_of("file_write", to_bytes(kZip), path_header(target.string()));
  EXPECT_EQ(error.code, "FILE_WRITE_FAILED");
  EXPECT_TRUE(temp_files(appdata_.path()).empty());
}

// Folders count as existing, and an empty path gives false and no error.
TEST_F(FilesTest, PathExists) {
  write_file(appdata_ / "f.pptx", "x");
  const std::vector<std::pair<std::string, bool>> cases = {
      {(appdata_ / "f.pptx").string(), true},
      {appdata_.path().string(), true},
      {(appdata_ / "missing").string(), false},
      {"", false},
  };
  for (const auto& [path, exists] : cases) EXPECT_EQ(ok_json("path_exists", args({{"path", path}})), exists) << path;
}

TEST_F(FilesTest, ConcurrentReadsAnswerIndependently) {
  const auto a = appdata_ / "a.pptx";
  const auto b = appdata_ / "b.png";
  write_file(a, "AAAA");
  write_file(b, "BB");
  std::vector<std::thread> threads;
  // Eight threads add to this counter at the same time, so it is atomic. They just count, and the
  // one check follows after the joins.
  std::atomic<int> good{0};
  for (int i = 0; i < 8; ++i) {
    // i is captured by copy because the loop goes on changing it while the threads run. The
    // captures by reference stay valid, as the threads are joined before the method ends.
    threads.emplace_back([&, i] {
      // Odd threads read a.pptx and even ones b.png. The contents differ, so a reply that reached
      // the wrong caller would not be counted.
      const auto& path = i % 2 ? a : b;
      auto reply = call("file_read", args({{"path", path.string()}}));
      if (reply && std::holds_alternative<BytesReply>(*reply) &&
          std::get<BytesReply>(*reply).bytes == to_bytes(read_file(path))) {
        ++good;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(good.load(), 8);
}

}  // namespace
}  // namespace tessaron::testing
