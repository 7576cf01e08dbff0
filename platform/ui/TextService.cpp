#include "platform/ui/TextService.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/foundation/FileSystem.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/HarfBuzzShaper.h"
#include "platform/ui/PangoFonts.h"
#include "platform/ui/TextHandles.h"

namespace platform::ui {
namespace {

// A fontconfig file is a few kilobytes of rules; anything past this is no configuration.
constexpr std::size_t kConfigFileLimit = 1 << 20;
constexpr std::size_t kWidthCacheLimit = 20000;
// A font per face and size texts are set at, as the shaper keeps its sized fonts.
constexpr std::size_t kMetricsCacheLimit = 512;

// Pango takes UTF-8 only; anything else in a text becomes U+FFFD here, once.
std::string validUtf8(std::string_view text) {
  const GlibText valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return valid.get();
}

// Each run of the one line of `layout` (single-paragraph mode), as Pango set it.
template <class OnRun>
void forEachLayoutRun(PangoLayout* layout, OnRun onRun) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  for (GSList* at = line ? line->runs : nullptr; at; at = at->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(at->data);
    PangoFont* font = run->item->analysis.font;
    onRun(*run->glyphs, font && hasColorGlyphs(font));
  }
}

// A configuration of the fonts of `files`, each of which must be a regular file that can be read
// and that fontconfig parses, with their fonts set up.
foundation::Result<FontConfig> loadConfiguration(const std::vector<std::filesystem::path>& files) {
  std::vector<std::filesystem::path> absolute;
  for (const auto& file : files) {
    if (!foundation::isRegularFile(file)) return foundation::FileError::noSuchFile().at(file);
    // fontconfig reads a relative name against its own configuration folder.
    std::error_code error;
    absolute.push_back(std::filesystem::absolute(file, error));
    if (error) return foundation::FileError::fromErrno(error.value()).at(file);
    if (auto read = foundation::readFile(absolute.back(), kConfigFileLimit); !read) {
      return read.error().at(file);
    }
  }
  FontConfig config(FcConfigCreate());
  if (!config) return foundation::FileError::readUnknown();
  for (const auto& file : absolute) {
    if (!FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()),
                              FcTrue)) {
      return foundation::FileError::readCorruptFile().at(file);
    }
  }
  if (!FcConfigBuildFonts(config.get())) return foundation::FileError::readUnknown();
  return config;
}

// A font's metrics from its face's extents, as Pango's font metrics report them.
FontMetrics metricsOf(const hb_font_extents_t& extents) {
  const double ascent = extents.ascender / double(PANGO_SCALE);
  const double descent = -extents.descender / double(PANGO_SCALE);
  const double height =
      (extents.ascender - extents.descender + extents.line_gap) / double(PANGO_SCALE);
  return FontMetrics{.ascender = ascent,
                     .descender = -descent,
                     .leading = std::max(0.0, height - ascent - descent)};
}

}  // namespace

struct TextService::Handles {
  FontConfig config;
  PangoObject<PangoFontMap> fontMap;
  PangoObject<PangoContext> context;
  // The service's one layout, for the texts Pango sets itself.
  PangoObject<PangoLayout> layout;
  std::optional<HarfBuzzShaper> shaper;
};

// A line as one of the two engines set it: HarfBuzz's shaping, or Pango's layout.
struct TextService::Line {
  std::optional<ShapedLine> shaped;
  PangoLayout* layout = nullptr;  // the service's, set to the text, when it is not shaped

  // The line's advance, in Pango units.
  [[nodiscard]] std::int64_t width() const {
    if (shaped) return shaped->width;
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width;
  }

  // `onGlyph(glyph, color)` for each glyph the line is drawn with, and whether its face's glyphs
  // are in colour.
  template <class OnGlyph>
  void forEachGlyph(OnGlyph onGlyph) const {
    if (shaped) {
      for (const ShapedLine::Run& run : shaped->runs) {
        for (const cairo_glyph_t& glyph : run.glyphs) onGlyph(glyph.index, run.color);
      }
      return;
    }
    forEachLayoutRun(layout, [&](const PangoGlyphString& glyphs, bool color) {
      for (int i = 0; i < glyphs.num_glyphs; ++i) onGlyph(glyphs.glyphs[i].glyph, color);
    });
  }

  [[nodiscard]] bool hasColorGlyphs() const {
    if (shaped) return shaped->color;
    bool color = false;
    forEachLayoutRun(layout, [&](const PangoGlyphString&, bool runColor) { color |= runColor; });
    return color;
  }

  // Draws the line with the context's source, its baseline starting at `baseline`.
  void draw(cairo_t* cairo, const Font& font, Point baseline) {
    if (shaped) {
      drawShapedLine(cairo, *shaped, font, baseline);
      return;
    }
    const double layoutBaseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    cairo_move_to(cairo, baseline.x, baseline.y - layoutBaseline);
    pango_cairo_show_layout(cairo, layout);
  }
};

foundation::Result<std::unique_ptr<TextService>> TextService::load(
    const std::filesystem::path& fontConfigFile) {
  return load(fontConfigFile, {});
}

foundation::Result<std::unique_ptr<TextService>> TextService::load(
    const std::filesystem::path& fontConfigFile,
    const std::vector<std::filesystem::path>& moreConfigFiles) {
  std::vector<std::filesystem::path> files{fontConfigFile};
  files.insert(files.end(), moreConfigFiles.begin(), moreConfigFiles.end());
  auto handles = std::make_unique<Handles>();
  // The process's first Pango font map starts fontconfig's initialization on a thread of its own
  // as it is made, and waits for it once it is given the pinned configuration; made first, it has
  // that thread run while the pinned configuration is read. An empty configuration is current by
  // then, so that the initialization loads none of the machine's own. Later loads make their
  // configuration current only once it has loaded, so that one that fails changes nothing.
  static std::once_flag firstFontMap;
  bool madeFirst = false;
  std::call_once(firstFontMap, [&] {
    if (const FontConfig empty(FcConfigCreate()); empty && FcConfigSetCurrent(empty.get())) {
      handles->fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
      madeFirst = true;
    }
  });
  if (madeFirst && !handles->fontMap) return foundation::FileError::readUnknown();
  foundation::Result<FontConfig> config = loadConfiguration(files);
  if (!config) return config.error();
  handles->config = std::move(config).value();
  // Made current before any other font map exists, so that fontconfig never loads the machine's
  // own configuration behind our back (and every font lookup in the process sees the pinned fonts).
  FcConfigSetCurrent(handles->config.get());
  if (!madeFirst) {
    handles->fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    if (!handles->fontMap) return foundation::FileError::readUnknown();
  }
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(handles->fontMap.get()), handles->config.get());
  handles->context.reset(pango_font_map_create_context(handles->fontMap.get()));
  PangoContext* context = handles->context.get();
  pango_cairo_context_set_resolution(context, 72);
  const CairoFontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(context, pango_language_from_string("en-us"));
  handles->layout.reset(pango_layout_new(context));
  pango_layout_set_single_paragraph_mode(handles->layout.get(), TRUE);
  handles->shaper.emplace(*context);
  return std::unique_ptr<TextService>(new TextService(std::move(handles)));
}

TextService::TextService(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)), widths_(kWidthCacheLimit), metrics_(kMetricsCacheLimit) {}

TextService::~TextService() = default;

TextService::Line TextService::set(const std::string& valid, const Font& font, LineUse use) const {
  std::optional<ShapedLine> shaped = handles_->shaper->line(valid, font);
  if (shaped && (use == LineUse::Measured || takeCairoFaces(*shaped))) {
    return Line{.shaped = std::move(shaped), .layout = nullptr};
  }
  return Line{.shaped = std::nullopt, .layout = layoutFor(valid, font)};
}

std::optional<FontMetrics> TextService::faceMetrics(const Font& font) const {
  std::optional<hb_font_extents_t> extents = handles_->shaper->firstFaceExtents(font);
  if (!extents) {
    const PangoObject<PangoFont> own(pango_font_map_load_font(
        handles_->fontMap.get(), handles_->context.get(), describe(font).get()));
    if (!own) return std::nullopt;
    extents.emplace();
    hb_font_get_extents_for_direction(pango_font_get_hb_font(own.get()), HB_DIRECTION_LTR,
                                      &*extents);
  }
  return metricsOf(*extents);
}

PangoLayout* TextService::layoutFor(const std::string& valid, const Font& font) const {
  PangoLayout* layout = handles_->layout.get();
  pango_layout_set_font_description(layout, describe(font).get());
  const PangoAttributes attributes(pango_attr_list_new());
  if (font.monospacedDigits)
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("tnum 1"));
  pango_layout_set_attributes(layout, attributes.get());
  pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
  return layout;
}

void TextService::chooseFacesAhead(std::span<const Font> fonts) const {
  handles_->shaper->chooseFacesAhead(fonts);
}

FontMetrics TextService::metrics(const Font& font) const {
  std::string& key = metricsKey_;
  key.clear();
  appendFontKey(key, font);
  if (const std::shared_ptr<const FontMetrics> kept = metrics_.object(key)) return *kept;
  const std::optional<FontMetrics> result = faceMetrics(font);
  if (!result) return {};
  metrics_.setObject(fontKey(font), std::make_shared<const FontMetrics>(*result));
  return *result;
}

double TextService::width(std::string_view text, const Font& font) const {
  // The font's key and the text, built in the service's own buffer: a width is asked for far more
  // often than it is set.
  std::string& key = widthKey_;
  key.clear();
  appendFontKey(key, font);
  appendText(key, text);
  return *widths_.object(key, [&] {
    const std::int64_t units = set(validUtf8(text), font, LineUse::Measured).width();
    return std::make_shared<const double>(static_cast<double>(units) / PANGO_SCALE);
  });
}

void TextService::drawLine(cairo_t* cairo, std::string_view text, const Font& font, Point origin,
                           Color color, ColorGlyphs colorGlyphs) const {
  Line line = set(validUtf8(text), font, LineUse::Drawn);
  const FontMetrics metrics = this->metrics(font);
  // Colour glyphs paint their own colours whatever the source: a tinted line that has some is
  // drawn into a group as large as its glyphs can reach, then shown through its alpha in `color`.
  const bool masked = colorGlyphs == ColorGlyphs::Tinted && line.hasColorGlyphs();
  cairo_save(cairo);
  if (masked) {
    const double margin = metrics.lineHeight();
    const double advance = double(line.width()) / PANGO_SCALE;
    cairo_rectangle(cairo, origin.x - margin, origin.y - margin, advance + 2 * margin, 3 * margin);
    cairo_clip(cairo);
    cairo_push_group(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
  } else {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
  }
  line.draw(cairo, font, {origin.x, origin.y + metrics.ascender});
  if (masked) {
    const CairoPattern group(cairo_pop_group(cairo));
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
    cairo_mask(cairo, group.get());
  }
  cairo_restore(cairo);
}

TextService::GlyphCount TextService::glyphCount(std::string_view text, const Font& font) const {
  GlyphCount count;
  // A glyph of Pango's unknown-glyph box, or a face's .notdef, stands for a missing character.
  set(validUtf8(text), font, LineUse::Measured).forEachGlyph([&](std::uint32_t glyph, bool color) {
    if (glyph == PANGO_GLYPH_EMPTY) return;
    ++count.glyphs;
    if (glyph == 0 || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
      ++count.missing;
    } else if (color) {
      ++count.colorGlyphs;
    }
  });
  return count;
}

std::string TextService::resolvedFamily(const Font& font) const {
  const PangoObject<PangoFont> loaded(pango_font_map_load_font(
      handles_->fontMap.get(), handles_->context.get(), describe(font).get()));
  if (!loaded) return {};
  const PangoDescription actual(pango_font_describe(loaded.get()));
  const char* family = pango_font_description_get_family(actual.get());
  return std::string(family ? family : "") + " " +
         std::to_string(pango_font_description_get_weight(actual.get()));
}

}  // namespace platform::ui

#if defined(__SANITIZE_ADDRESS__)
// fontconfig stores its patterns behind encoded offsets that the leak checker cannot follow, so
// patterns still held by the font map read as leaked. Only fontconfig's own allocations are
// excused; a leak in our code still fails the sanitizer build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
