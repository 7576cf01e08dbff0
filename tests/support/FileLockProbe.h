#pragma once

#include <filesystem>

namespace orvel::test_support {

// Whether a new open of `path` could take the exclusive flock right now (without waiting).
// False when the file cannot be opened.
[[nodiscard]] bool lockIsFree(const std::filesystem::path& path);

}  // namespace orvel::test_support
