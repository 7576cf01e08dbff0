// Lays out and draws a tree the size of a large widget (364 x 382 points) at scale 2 with the
// real text service, and reports the time of each step and the peak resident memory.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextService.h"

namespace {

using namespace platform::ui;

constexpr Size kLargeWidget{364, 382};
// Pixels per point: 364 x 382 points come to 728 x 764 pixels.
constexpr double kScale = 2;

// Loads the fonts on the first call and hands every later call the same service. The configuration
// is found relative to this source file's path as compiled in, so the program needs the source
// tree where it was built. Without the fonts there is nothing to measure, so a failed load ends
// the process with status 1.
const TextService& textService() {
  static const TextService* service = [] {
    const auto file =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "resources/fonts/fonts.conf";
    auto loaded = TextService::load(file);
    if (!loaded) {
      std::fprintf(stderr, "LayoutBench: cannot load %s\n", file.c_str());
      std::exit(1);
    }
    // Ownership is given up here: the service is not deleted, so references to it stay valid until
    // the process exits.
    return std::move(loaded).value().release();
  }();
  return *service;
}

// On Linux ru_maxrss is in kilobytes. It is the high-water mark of the whole process and does not
// fall, so a benchmark that runs second also reports whatever the first one reached.
long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A month of day cells under a header and a list of titled rows: about 250 nodes, with the
// stacks, frames, texts, shapes, links and overlays the widgets use.
View largeWidgetTree() {
  std::vector<View> weeks;
  for (int week = 0; week < 5; ++week) {
    std::vector<View> days;
    for (int day = 0; day < 7; ++day) {
      // Runs from 1 to 35: week 4, day 6 gives 4 * 7 + 6 + 1 = 35. Multiples of 3 get the stronger
      // fill below.
      const int number = week * 7 + day + 1;
      days.push_back(
          Link("orvel://today",
               Text(std::to_string(number))
                   .font(Font::system(11).withMonospacedDigits())
                   .frame(FlexibleFrame{.maxWidth = kInfinity})
                   .frame(std::nullopt, 26)
                   .background(Fill(RoundedRectangle(6, RoundedCornerStyle::Continuous),
                                    Color::rgb(0x3A85F6).opacity(number % 3 ? 0.12 : 0.6)))));
    }
    // Padding of 16 on both sides and six gaps of 4 leave 364 - 32 - 24 = 308 points for a week,
    // 44 a day when shared equally.
    weeks.push_back(HStack(VerticalAlignment::Center, 4, std::move(days)));
  }
  std::vector<View> rows;
  for (int i = 0; i < 6; ++i) {
    rows.push_back(
        HStack(VerticalAlignment::Center, 6,
               {StrokeBorder(Circle(), 1.5).frame(14, 14),
                Text("Row title number " + std::to_string(i) + " that may be cut")
                    .lineLimit(1)
                    .font(Font::system(13, FontWeight::Medium)),
                Spacer(0),
                Text("9:4" + std::to_string(i)).font(Font::system(11).withMonospacedDigits())}));
  }
  return VStack(
             HorizontalAlignment::Leading, 6,
             {HStack(VerticalAlignment::FirstTextBaseline, 6,
                     {Text("March").font(Font::system(20, FontWeight::Semibold)),
                      Text("2026").font(Font::system(12, FontWeight::Regular, FontDesign::Rounded)),
                      Spacer()}),
              VStack(HorizontalAlignment::Center, 4, std::move(weeks)), Group(std::move(rows)),
              Spacer(0)})
      .padding(16)
      .containerBackground(View(Color::white()));
}

void BM_LayoutLargeWidget(benchmark::State& state) {
  // Built before the loop, so the time is that of layout alone and not of making the views.
  const View tree = largeWidgetTree();
  for (auto _ : state) {
    benchmark::DoNotOptimize(layout(tree, kLargeWidget, EnvironmentValues(), textService()));
  }
  state.counters["peak_rss_kb"] = double(peakResidentKilobytes());
}
BENCHMARK(BM_LayoutLargeWidget)->Unit(benchmark::kMillisecond);

void BM_LayoutAndDrawLargeWidgetAtScale2(benchmark::State& state) {
  const View tree = largeWidgetTree();
  // Made once outside the loop; each iteration then pays for layout, painting and PNG encoding.
  const Renderer renderer(textService(), kLargeWidget, kScale);
  for (auto _ : state) {
    const LayoutNode root = layout(tree, kLargeWidget, EnvironmentValues(), textService());
    const std::string png = renderer.png(paint(root), Layers::BackgroundAndContent);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["peak_rss_kb"] = double(peakResidentKilobytes());
}
BENCHMARK(BM_LayoutAndDrawLargeWidgetAtScale2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
