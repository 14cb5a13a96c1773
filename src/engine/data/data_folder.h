#pragma once

// Where the game keeps what must last: the persistent data folder, handed to the world as a service. Its path
// has no trailing separator, as stored file paths built from it expect.

#include <string>

namespace zirra {

struct DataFolder {
    std::string path;
};

}  // namespace zirra
