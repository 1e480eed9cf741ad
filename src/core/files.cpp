#include "core/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/error.h"

namespace tovrick {
namespace {

class File {
public:
    File() = default;
    File(const std::string& path, int flags) { open(path, flags); }
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// Closes what it had open first.
    bool open(const std::string& path, int flags) {
        close();
        _descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        return isOpen();
    }

    [[nodiscard]] bool isOpen() const { return _descriptor >= 0; }

    /// Stops once the text is longer than the limit, so that a file that grows cannot run away.
    [[nodiscard]] bool readAll(std::string& text, std::size_t limit = std::string::npos) const {
        std::array<char, 1 << 16> block;
        while (text.size() <= limit) {
            // One byte past the limit tells a file that is too long from one that just fits.
            const std::size_t room = limit - text.size();
            const ssize_t count =
                ::read(_descriptor, block.data(), room < block.size() ? room + 1 : block.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) text.append(block.data(), count);
        }
        return true;
    }

    [[nodiscard]] std::optional<struct stat> facts() const {
        struct stat facts {};
        return ::fstat(_descriptor, &facts) == 0 ? std::optional(facts) : std::nullopt;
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
    void close() {
        if (isOpen()) ::close(std::exchange(_descriptor, -1));
    }

    int _descriptor = -1;
};

WriteResult failure(const std::string& path, std::error_code code) {
    return {fmt::format("{}: {}", path, code.message())};
}

namespace fs = std::filesystem;

constexpr std::string_view DRAFT_MARK = ".tmp-";
constexpr std::string_view DRAFT_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t DRAFT_TAG_LENGTH = 6;
/// Far more than names can collide by chance: only a folder that refuses new files gets this far.
constexpr int DRAFT_TRIES = 100;

bool isDraftOf(const std::string& saveName, const std::string& name) {
    if (name.size() != saveName.size() + DRAFT_MARK.size() + DRAFT_TAG_LENGTH) return false;
    if (!name.starts_with(saveName) || name.compare(saveName.size(), DRAFT_MARK.size(), DRAFT_MARK) != 0) {
        return false;
    }
    return std::ranges::all_of(name.substr(saveName.size() + DRAFT_MARK.size()), [](char letter) {
        return DRAFT_LETTERS.find(letter) != std::string_view::npos;
    });
}

/// What a save that was killed half-way left behind. Unlinking takes away a link, never what it
/// points at, and a folder of that name stays.
void removeDraftsOf(const fs::path& save) {
    const fs::path folder = save.parent_path().empty() ? fs::path(".") : save.parent_path();
    const std::string saveName = save.filename().string();
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end;
         entry.increment(ignored)) {
        if (isDraftOf(saveName, entry->path().filename().string())) ::unlink(entry->path().c_str());
    }
}

std::string draftTag() {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> letter(0, DRAFT_LETTERS.size() - 1);
    std::string tag;
    for (std::size_t i = 0; i < DRAFT_TAG_LENGTH; ++i) tag += DRAFT_LETTERS[letter(device)];
    return tag;
}

/// A file that nothing had under its name, so that no link or other file there can be written
/// through. Gives its path, which is empty when none could be made; errno then tells why.
std::string createDraft(const std::string& path, File& draft) {
    for (int tries = 0; tries < DRAFT_TRIES; ++tries) {
        std::string draftPath = fmt::format("{}{}{}", path, DRAFT_MARK, draftTag());
        if (draft.open(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW)) return draftPath;
        if (errno != EEXIST) break;
    }
    return {};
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

std::string readSavedFile(const std::string& path) {
    const File file(path, O_RDONLY | O_NONBLOCK);
    const auto facts = file.isOpen() ? file.facts() : std::nullopt;
    if (!facts) throw Error("Could not open file: {}", path);
    // Before any read: a named pipe opened without waiting would read as empty.
    if (!S_ISREG(facts->st_mode)) throw Error("Could not open file: {} (not a plain file)", path);
    const auto tooLarge = [&] {
        return Error("Could not open file: {} (larger than {} MiB)", path, SAVED_FILE_LIMIT >> 20);
    };
    if (std::size_t(facts->st_size) > SAVED_FILE_LIMIT) throw tooLarge();
    std::string text;
    if (!file.readAll(text, SAVED_FILE_LIMIT)) throw Error("Could not open file: {}", path);
    if (text.size() > SAVED_FILE_LIMIT) throw tooLarge();
    return text;
}

WriteResult writeStringToFile(const std::string& path, std::string_view text) {
    removeDraftsOf(path);
    File draft;
    const std::string draftPath = createDraft(path, draft);
    if (draftPath.empty()) return failure(path, std::error_code(errno, std::generic_category()));
    if (!draft.writeAll(text) || !draft.sync() || ::rename(draftPath.c_str(), path.c_str()) != 0) {
        const std::error_code code(errno, std::generic_category());
        ::unlink(draftPath.c_str());
        return failure(path, code);
    }
    // This makes the new name outlast a power cut. Not every file system can, and the file is whole
    // either way.
    File((fs::path(path).parent_path() / ".").string(), O_RDONLY | O_DIRECTORY).sync();
    return {};
}

WriteResult makeDirectories(const std::string& path) {
    std::error_code code;
    fs::create_directories(path, code);
    return code ? failure(path, code) : WriteResult{};
}

SetAsideResult setDamagedFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; fileExists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);

    std::error_code code;
    fs::rename(path, aside, code);
    if (code && fileExists(path)) return {failure(aside, code), aside};
    return {{}, aside};
}

}  // namespace tovrick
