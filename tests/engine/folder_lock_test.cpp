/*
 * Plants something other than a plain file where the lock belongs and expects the constructor to
 * fail with a message that names what it found.
 */
#include "engine/host/folder_lock.h"

#include <filesystem>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/files.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace vulo {
namespace {

using namespace tovrick::test;
namespace fs = std::filesystem;

// bind() creates the entry in the folder, and closing the socket leaves it there. The address
// starts zeroed and the copy stops one byte short, so the path stays terminated.
void makeSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
}

// The link's target does not exist, so following the link would show up as a newly created file. A
// plain open of a named pipe can block until its other end opens, which would hang the test.
TEST(FolderLock, RefusesWhatIsNoPlainFileNeitherWaitingOnItNorFollowingIt) {
    const TempDir elsewhere;
    const std::string target = elsewhere / "planted";
    const struct {
        const char* kind;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"a link", [&](const std::string& path) { fs::create_symlink(target, path); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a socket", makeSocket},
    };
    for (const auto& [kind, plant] : cases) {
        SCOPED_TRACE(kind);
        const TempDir folder;
        plant(folder / FolderLock::FILE_NAME);
        EXPECT_THAT([&] { FolderLock lock(folder.path(), "Tovrick"); },
                    Fails(fmt::format("{}/lock is {}, not a plain file. Move it away or remove it",
                                      folder.path(), kind)));
        EXPECT_FALSE(tovrick::fileExists(target));
    }
}

}  // namespace
}  // namespace vulo
