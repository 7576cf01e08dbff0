#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/DrawOp.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Size.h"

namespace orvel::test_support {

// Where sample pictures go: `folder` below the test program's working folder (the working
// folder itself for an empty name), created when missing. A folder that cannot be made fails
// the test.
[[nodiscard]] std::filesystem::path sampleFolder(const std::string& folder);

// Draws `list` on `canvas` at `scale` with the pinned fonts and writes it as `name`.png into
// sampleFolder(folder), for a person to look at. A picture that cannot be written fails the
// test, naming the file and the reason.
void writeSamplePicture(const platform::ui::DrawList& list, platform::ui::Size canvas,
                        const std::string& folder, const std::string& name, double scale = 2,
                        platform::ui::Layers layers = platform::ui::Layers::BackgroundAndContent);

}  // namespace orvel::test_support
