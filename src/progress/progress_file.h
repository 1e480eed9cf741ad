#pragma once

#include <memory>
#include <string>

#include "core/files.h"
#include "core/json_fwd.h"
#include "progress/progress_data.h"

namespace tovrick {

/// The progress on disk. A file that is no progress document is set aside under another name and
/// never overwritten; within a good one, a bad value costs only itself.
class ProgressFile {
public:
    explicit ProgressFile(std::string path);
    ~ProgressFile();

    /// Empty when the file is missing or damaged. Damage is logged, not thrown.
    [[nodiscard]] ProgressData load();
    /// After a failure the previous file is still whole.
    WriteResult save(const ProgressData& data);

private:
    WriteResult _setDamagedFileAside();

    std::string _path;
    /// The whole file, so that keys which this version does not know survive a save.
    std::unique_ptr<Json> _document;
    bool _holdsDamagedFile = false;
};

}  // namespace tovrick
