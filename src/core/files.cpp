#include "core/files.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/error.h"

namespace tovrick {
namespace {

class File {
public:
    File(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~File() {
        if (isOpen()) ::close(_descriptor);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    [[nodiscard]] bool isOpen() const { return _descriptor >= 0; }

    [[nodiscard]] bool readAll(std::string& text) const {
        std::array<char, 1 << 16> block;
        for (;;) {
            const ssize_t count = ::read(_descriptor, block.data(), block.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) text.append(block.data(), count);
        }
    }

    [[nodiscard]] bool writeAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = ::write(_descriptor, text.data(), text.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) text.remove_prefix(count);
        }
        return true;
    }

    bool sync() const { return ::fsync(_descriptor) == 0; }

private:
    int _descriptor;
};

WriteResult failure(const std::string& path, std::error_code code) {
    return {fmt::format("{}: {}", path, code.message())};
}

}  // namespace

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string readFile(const std::string& path) {
    const File file(path, O_RDONLY);
    std::string text;
    if (!file.isOpen() || !file.readAll(text)) throw Error("Could not open file: {}", path);
    return text;
}

WriteResult writeStringToFile(const std::string& path, std::string_view text) {
    const std::string draftPath = path + ".tmp";
    const File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft.isOpen() || !draft.writeAll(text) || !draft.sync() ||
        ::rename(draftPath.c_str(), path.c_str()) != 0) {
        const std::error_code code(errno, std::generic_category());
        ::unlink(draftPath.c_str());
        return failure(path, code);
    }
    // This makes the new name outlast a power cut. Not every file system can, and the file is whole
    // either way.
    File((std::filesystem::path(path).parent_path() / ".").string(), O_RDONLY | O_DIRECTORY).sync();
    return {};
}

WriteResult makeDirectories(const std::string& path) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    return code ? failure(path, code) : WriteResult{};
}

}  // namespace tovrick
