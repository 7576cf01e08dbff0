#include "platform/ui/TextService.h"

#include <cmath>
#include <system_error>

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/foundation/Fatal.h"

namespace platform::ui {
namespace {

constexpr std::size_t kWidthCacheLimit = 20000;

PangoWeight pangoWeight(FontWeight weight) {
  switch (weight) {
    case FontWeight::Light:
      return PANGO_WEIGHT_LIGHT;
    case FontWeight::Regular:
      return PANGO_WEIGHT_NORMAL;
    case FontWeight::Medium:
      return PANGO_WEIGHT_MEDIUM;
    case FontWeight::Semibold:
      return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::Bold:
      return PANGO_WEIGHT_BOLD;
  }
  foundation::fatal("pangoWeight: a font weight outside its cases");
}

std::string familyOf(const Font& font) {
  if (font.customFamily) return *font.customFamily;
  return font.design == FontDesign::Rounded ? "Orvel Rounded" : "Orvel System";
}

PangoFontDescription* describe(const Font& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, familyOf(font).c_str());
  pango_font_description_set_weight(description, pangoWeight(font.weight));
  const double size = std::isfinite(font.size) && font.size > 0 ? font.size : 1;
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  return description;
}

// Pango takes UTF-8 only; anything else in a text becomes U+FFFD here, once.
std::string validUtf8(std::string_view text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

// What tells fonts apart for the caches: family, size, weight and digit spacing.
std::string fontKey(const Font& font) {
  std::string key = familyOf(font);
  key += '\x1f';
  key += std::to_string(font.size) + (font.monospacedDigits ? "t" : "p") +
         std::to_string(static_cast<int>(font.weight));
  return key;
}

std::string cacheKey(std::string_view text, const Font& font) {
  std::string key = fontKey(font);
  key += '\x1f';
  key.append(text);
  return key;
}

}  // namespace

struct TextService::Handles {
  FcConfig* config = nullptr;
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  PangoLayout* layout = nullptr;

  ~Handles() {
    if (layout) g_object_unref(layout);
    if (context) g_object_unref(context);
    if (fontMap) g_object_unref(fontMap);
    if (config) FcConfigDestroy(config);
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
  for (const auto& file : files) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return foundation::FileError::noSuchFile();
  }
  auto handles = std::make_unique<Handles>();
  handles->config = FcConfigCreate();
  if (!handles->config) return foundation::FileError::writeUnknown();
  for (const auto& file : files) {
    if (!FcConfigParseAndLoad(handles->config, reinterpret_cast<const FcChar8*>(file.c_str()),
                              FcTrue)) {
      return foundation::FileError::writeUnknown();
    }
  }
  if (!FcConfigBuildFonts(handles->config)) return foundation::FileError::writeUnknown();
  // Made current before the font map exists, so that fontconfig never loads the machine's own
  // configuration behind our back (and every font lookup in the process sees the pinned fonts).
  FcConfigSetCurrent(handles->config);
  handles->fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!handles->fontMap) return foundation::FileError::writeUnknown();
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(handles->fontMap), handles->config);
  handles->context = pango_font_map_create_context(handles->fontMap);
  pango_cairo_context_set_resolution(handles->context, 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(handles->context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(handles->context, FALSE);
  pango_context_set_language(handles->context, pango_language_from_string("en-us"));
  handles->layout = pango_layout_new(handles->context);
  pango_layout_set_single_paragraph_mode(handles->layout, TRUE);
  return std::unique_ptr<TextService>(new TextService(std::move(handles)));
}

TextService::TextService(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

TextService::~TextService() = default;

PangoLayout* TextService::layoutFor(std::string_view text, const Font& font) const {
  PangoLayout* layout = handles_->layout;
  PangoFontDescription* description = describe(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  PangoAttrList* attributes = pango_attr_list_new();
  if (font.monospacedDigits)
    pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum 1"));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  const std::string valid = validUtf8(text);
  pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
  return layout;
}

FontMetrics TextService::metrics(const Font& font) const {
  std::string key = fontKey(font);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  PangoFontDescription* description = describe(font);
  PangoFont* loaded = pango_font_map_load_font(handles_->fontMap, handles_->context, description);
  pango_font_description_free(description);
  if (!loaded) return {};
  // The face's own extents, as Pango's font metrics report them (in Pango units, unhinted, no
  // font matrix), read straight from the font's HarfBuzz font: Pango's metrics would also lay
  // out a sample text to estimate character widths, which costs more than the rest of a
  // measurement and is never used here.
  hb_font_extents_t extents{};
  hb_font_get_extents_for_direction(pango_font_get_hb_font(loaded), HB_DIRECTION_LTR, &extents);
  g_object_unref(loaded);
  const double ascent = extents.ascender / double(PANGO_SCALE);
  const double descent = -extents.descender / double(PANGO_SCALE);
  const double height =
      (extents.ascender - extents.descender + extents.line_gap) / double(PANGO_SCALE);
  const FontMetrics result{.ascender = ascent,
                           .descender = -descent,
                           .leading = std::max(0.0, height - ascent - descent)};
  metrics_.emplace(std::move(key), result);
  return result;
}

double TextService::width(std::string_view text, const Font& font) const {
  std::string key = cacheKey(text, font);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  PangoRectangle logical;
  pango_layout_get_extents(layoutFor(text, font), nullptr, &logical);
  const double result = logical.width / double(PANGO_SCALE);
  if (widths_.size() >= kWidthCacheLimit) widths_.clear();
  widths_.emplace(std::move(key), result);
  return result;
}

void TextService::drawLine(cairo_t* cairo, std::string_view text, const Font& font, Point origin,
                           Color color) const {
  PangoLayout* layout = layoutFor(text, font);
  const double layoutBaseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  const double ascender = metrics(font).ascender;
  cairo_save(cairo);
  cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
  cairo_move_to(cairo, origin.x, origin.y + ascender - layoutBaseline);
  pango_cairo_show_layout(cairo, layout);
  cairo_restore(cairo);
}

std::string TextService::resolvedFamily(const Font& font) const {
  PangoFontDescription* description = describe(font);
  PangoFont* loaded = pango_font_map_load_font(handles_->fontMap, handles_->context, description);
  pango_font_description_free(description);
  if (!loaded) return {};
  PangoFontDescription* actual = pango_font_describe(loaded);
  std::string family =
      pango_font_description_get_family(actual) ? pango_font_description_get_family(actual) : "";
  const int weight = pango_font_description_get_weight(actual);
  pango_font_description_free(actual);
  g_object_unref(loaded);
  return family + " " + std::to_string(weight);
}

}  // namespace platform::ui

#if defined(__SANITIZE_ADDRESS__)
// fontconfig stores its patterns behind encoded offsets that the leak checker cannot follow, so
// patterns still held by the font map read as leaked. Only fontconfig's own allocations are
// excused; a leak in our code still fails the sanitizer build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
