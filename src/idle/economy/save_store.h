#pragma once

// Where the idle game's save files live. The platform's store writes durably; tests hand in one kept in memory.

#include <optional>
#include <string>
#include <string_view>

namespace zirra::idle {

class SaveStore {
public:
    virtual ~SaveStore() = default;
    // Replaces the file whole or leaves it as it was; false when the write did not happen.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    // The file's bytes, or none when there is no file.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Moves a file that could not be used out of the way, keeping any file set aside earlier.
    virtual void SetAside(const std::string& path) = 0;
    // Deletes the file; nothing happens when there is none.
    virtual void Remove(const std::string& path) = 0;
};

}  // namespace zirra::idle
