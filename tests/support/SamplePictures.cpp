/*
 * Turns draw lists into PNG files that a person can look at after a test run. The folder is made
 * first, then the picture is rendered with the pinned fonts and written there. Trouble with either
 * step is recorded as a test failure, and no exception is needed to report it.
 */
#include "tests/support/SamplePictures.h"

#include <system_error>

#include <gtest/gtest.h>

#include "tests/support/PinnedTextService.h"

namespace orvel::test_support {

std::filesystem::path sampleFolder(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::current_path() / folder;
  // An existing folder leaves this error code clear, so repeated calls pass.
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) ADD_FAILURE() << "cannot make the sample folder " << path << ": " << error.message();
  return path;
}

void writeSamplePicture(const platform::ui::DrawList& list, platform::ui::Size canvas,
                        const std::string& folder, const std::string& name, double scale,
                        platform::ui::Layers layers) {
  const std::filesystem::path path = sampleFolder(folder) / (name + ".png");
  const auto written =
      platform::ui::Renderer(pinnedTextService(), canvas, scale).writePng(list, layers, path);
  if (!written) {
    ADD_FAILURE() << "cannot write the sample picture " << path << ": "
                  << written.error().description();
  }
}

}  // namespace orvel::test_support
