#include "platform/ui/TextService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unicode/uchar.h>

#include "platform/foundation/Fatal.h"
#include "platform/foundation/MappedFilePages.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/TextHandles.h"

namespace platform::ui {
namespace {

constexpr std::size_t kWidthCacheLimit = 20000;
constexpr std::size_t kSizedFontLimit = 512;
constexpr std::size_t kItemizedTextLimit = 4096;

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

// The size `font` is set at, in whole Pango units (1/1024 point), as Pango keeps it.
int sizeUnits(const Font& font) {
  const double size = std::isfinite(font.size) && font.size > 0 ? font.size : 1;
  return static_cast<int>(std::min(size * PANGO_SCALE, double(1 << 30)));
}

PangoDescription describeAt(const Font& font, int units) {
  PangoDescription description(pango_font_description_new());
  pango_font_description_set_family(description.get(), familyOf(font).c_str());
  pango_font_description_set_weight(description.get(), pangoWeight(font.weight));
  pango_font_description_set_absolute_size(description.get(), units);
  return description;
}

PangoDescription describe(const Font& font) { return describeAt(font, sizeUnits(font)); }

// Fonts are chosen (which face sets which characters) at one size for all: the choice does not
// depend on the size, and every new size would cost Pango a font match, a font and glyph extents
// of its own. A text shrunk to fit tries a dozen sizes.
constexpr int kChoosingSizeUnits = 16 * PANGO_SCALE;

// Pango takes UTF-8 only; anything else in a text becomes U+FFFD here, once.
std::string validUtf8(std::string_view text) {
  const GlibText valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return valid.get();
}

// What tells faces apart: family, weight and digit spacing.
std::string faceKey(const Font& font) {
  std::string key = familyOf(font);
  key += '\x1f';
  key += (font.monospacedDigits ? "t" : "p") + std::to_string(static_cast<int>(font.weight));
  return key;
}

// What tells fonts apart for the caches: the face and the size Pango sets it at.
std::string fontKey(const Font& font) {
  return faceKey(font) + '\x1f' + std::to_string(sizeUnits(font));
}

// `prefix` (a face's or a font's key) and a text, as one key.
std::string withText(std::string prefix, std::string_view text) {
  prefix += '\x1f';
  prefix.append(text);
  return prefix;
}

// Whether `face` draws glyphs in colours of its own (emoji): bitmaps, layers or pictures.
bool hasColorGlyphs(hb_face_t* face) {
  return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
}

// Each run of the one line of `layout` (single-paragraph mode), as Pango set it.
template <class OnRun>
void forEachLayoutRun(PangoLayout* layout, OnRun onRun) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  for (GSList* at = line ? line->runs : nullptr; at; at = at->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(at->data);
    PangoFont* font = run->item->analysis.font;
    const bool color = font && hasColorGlyphs(hb_font_get_face(pango_font_get_hb_font(font)));
    onRun(*run->glyphs, color);
  }
}

// A text as Pango itemizes it in one face: its runs, each with the face chosen for it and how it
// is shaped. None of it depends on the size the text is set at.
struct ItemizedText {
  struct Run {
    int offset = 0;
    int length = 0;
    PangoObject<PangoFont> chosen;
    hb_face_t* face = nullptr;
    bool color = false;  // the face's glyphs are in colour
    hb_script_t script = HB_SCRIPT_INVALID;
    hb_language_t language = HB_LANGUAGE_INVALID;
    std::vector<hb_feature_t> features;
  };
  // False when Pango must set the text itself: right-to-left runs, characters no face has (Pango
  // draws their codes in boxes, which only Pango sizes), or a face set up in a way not reproduced
  // here (a font matrix, a synthetic slant, variation axes).
  bool shapeable = true;
  std::vector<Run> runs;
};

// Whether `chosen` (at the choosing size) is set up as this service sets up its sized fonts, and
// has a glyph for every character of `text` but spaces (which HarfBuzz makes from the space) and
// characters that are drawn as nothing where a face lacks them (joiners, variation selectors,
// tags), which HarfBuzz hides as Pango's shaper does.
bool reproducible(PangoFont* chosen, std::string_view text) {
  hb_font_t* parent = pango_font_get_hb_font(chosen);
  if (!parent) return false;
  int xScale = 0, yScale = 0;
  hb_font_get_scale(parent, &xScale, &yScale);
  if (xScale != kChoosingSizeUnits || yScale != kChoosingSizeUnits ||
      hb_font_get_synthetic_slant(parent) != 0 ||
      hb_ot_var_get_axis_count(hb_font_get_face(parent)) != 0) {
    return false;
  }
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(parent, character, &glyph) &&
        g_unichar_type(character) != G_UNICODE_SPACE_SEPARATOR &&
        !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      return false;
    }
  }
  return true;
}

// A line set by the service: each run in the face Pango chose for it, its glyphs in Pango units
// from the run's start.
struct ShapedLine {
  struct Run {
    CairoScaledFont face;  // the chosen font's, for its face and drawing options
    std::int64_t start;    // from the line's start
    std::vector<cairo_glyph_t> glyphs;
  };
  std::vector<Run> runs;
  int ascent = 0;          // the largest of the runs' faces
  std::int64_t width = 0;  // the line's advance
  bool color = false;      // some run is in a face of colour glyphs
};

// Draws `line` in `font` with the context's source, its baseline starting at `baseline`.
// Placed as Pango's renderer places a layout whose top-left corner is the current point (which
// cairo keeps in fixed point): the line's baseline its ascent below that corner, each glyph at
// its run's start plus the advances before it and its own offset.
void drawShapedLine(cairo_t* cairo, ShapedLine& line, const Font& font, Point baseline) {
  const double lineBaseline = line.ascent / double(PANGO_SCALE);
  cairo_move_to(cairo, baseline.x, baseline.y - lineBaseline);
  double left = 0, top = 0;
  cairo_get_current_point(cairo, &left, &top);
  const double glyphBaseline = top + lineBaseline;
  const double size = sizeUnits(font) / double(PANGO_SCALE);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, size, size);
  const CairoFontOptions options(cairo_font_options_create());
  for (ShapedLine::Run& run : line.runs) {
    const double runLeft = left + double(run.start) / PANGO_SCALE;
    for (cairo_glyph_t& glyph : run.glyphs) {
      glyph.x = runLeft + glyph.x / PANGO_SCALE;
      glyph.y = glyph.y == 0 ? glyphBaseline : glyphBaseline + glyph.y / PANGO_SCALE;
    }
    cairo_scaled_font_get_font_options(run.face.get(), options.get());
    cairo_set_font_face(cairo, cairo_scaled_font_get_font_face(run.face.get()));
    cairo_set_font_matrix(cairo, &matrix);
    cairo_set_font_options(cairo, options.get());
    cairo_show_glyphs(cairo, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
  }
}

}  // namespace

struct TextService::Handles {
  FontConfig config;
  PangoObject<PangoFontMap> fontMap;
  PangoObject<PangoContext> context;
  PangoObject<PangoLayout> layout;
  HbBuffer buffer;
  // HarfBuzz fonts of the faces Pango chose, each at a size texts are set at.
  std::map<std::pair<hb_face_t*, int>, HbFont> sizedFonts;
  // Texts itemized, by face and text: a text shrunk to fit is set at a dozen sizes.
  std::unordered_map<std::string, ItemizedText> itemized;

  // `face` at `units`, set up as Pango sets up its own fonts.
  hb_font_t* sizedFont(hb_face_t* face, int units) {
    const auto key = std::make_pair(face, units);
    if (auto it = sizedFonts.find(key); it != sizedFonts.end()) return it->second.get();
    if (sizedFonts.size() >= kSizedFontLimit) sizedFonts.clear();
    HbFont font(hb_font_create(face));
    hb_font_set_scale(font.get(), units, units);
    hb_font_set_ptem(font.get(), static_cast<float>(units) / PANGO_SCALE);
    return sizedFonts.emplace(key, std::move(font)).first->second.get();
  }

  // The first face of `font` at `units`; none when it is not set up as sized fonts are.
  hb_font_t* primaryFont(const Font& font, int units) {
    const PangoObject<PangoFont> chosen(pango_font_map_load_font(
        fontMap.get(), context.get(), describeAt(font, kChoosingSizeUnits).get()));
    if (!chosen) return nullptr;
    return reproducible(chosen.get(), {})
               ? sizedFont(hb_font_get_face(pango_font_get_hb_font(chosen.get())), units)
               : nullptr;
  }

  const ItemizedText& itemize(const std::string& text, const Font& font) {
    std::string key = withText(faceKey(font), text);
    if (auto it = itemized.find(key); it != itemized.end()) return it->second;
    ItemizedText out;
    const PangoAttributes attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_font_desc_new(describeAt(font, kChoosingSizeUnits).get()));
    if (font.monospacedDigits)
      pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("tnum 1"));
    const PangoItems items(pango_itemize(context.get(), text.data(), 0,
                                         static_cast<int>(text.size()), attributes.get(), nullptr));
    for (GList* at = items.get(); out.shapeable && at; at = at->next) {
      const auto* item = static_cast<const PangoItem*>(at->data);
      PangoFont* chosen = item->analysis.font;
      out.shapeable = chosen && item->analysis.level % 2 == 0 &&
                      reproducible(chosen, std::string_view(text).substr(
                                               static_cast<std::size_t>(item->offset),
                                               static_cast<std::size_t>(item->length)));
      if (!out.shapeable) break;
      hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(chosen));
      ItemizedText::Run run{.offset = item->offset,
                            .length = item->length,
                            .chosen = PangoObject<PangoFont>(PANGO_FONT(g_object_ref(chosen))),
                            .face = face,
                            .color = hasColorGlyphs(face),
                            .script = static_cast<hb_script_t>(g_unicode_script_to_iso15924(
                                static_cast<GUnicodeScript>(item->analysis.script))),
                            .language = hb_language_from_string(
                                pango_language_to_string(item->analysis.language), -1),
                            .features = {}};
      // The font's own features, then those of the text's attributes, as Pango's shaper adds
      // them.
      hb_feature_t features[32];
      guint count = 0;
      pango_font_get_features(chosen, features, G_N_ELEMENTS(features), &count);
      for (GSList* extra = item->analysis.extra_attrs; extra; extra = extra->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(extra->data);
        if (attribute->klass->type != PANGO_ATTR_FONT_FEATURES) continue;
        const char* setting = reinterpret_cast<const PangoAttrFontFeatures*>(attribute)->features;
        if (count < G_N_ELEMENTS(features) &&
            hb_feature_from_string(setting, -1, &features[count])) {
          features[count].start = attribute->start_index;
          features[count].end = attribute->end_index;
          ++count;
        }
      }
      run.features.assign(features, features + count);
      out.runs.push_back(std::move(run));
    }
    if (itemized.size() >= kItemizedTextLimit) itemized.clear();
    return itemized.emplace(std::move(key), std::move(out)).first->second;
  }

  // Sets `text` (valid UTF-8) in `font` as Pango's layout would: itemized into runs of one face,
  // each shaped by HarfBuzz at the font's size with Pango's own buffer settings and features.
  // `onRun(run, sized, buffer)` sees each run in visual order. False, having seen nothing, when
  // Pango must set the text itself.
  template <class OnRun>
  bool shape(const std::string& text, const Font& font, OnRun onRun) {
    const ItemizedText& itemizedText = itemize(text, font);
    if (!itemizedText.shapeable) return false;
    const int units = sizeUnits(font);
    for (const ItemizedText::Run& run : itemizedText.runs) {
      hb_font_t* sized = sizedFont(run.face, units);
      hb_buffer_t* shaping = buffer.get();
      hb_buffer_clear_contents(shaping);
      hb_buffer_set_direction(shaping, HB_DIRECTION_LTR);
      hb_buffer_set_script(shaping, run.script);
      hb_buffer_set_language(shaping, run.language);
      hb_buffer_set_cluster_level(shaping, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
      hb_buffer_set_flags(shaping,
                          static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
      hb_buffer_set_invisible_glyph(shaping, PANGO_GLYPH_EMPTY);
      // The text before the run is its context; the run ends the text handed over.
      hb_buffer_add_utf8(shaping, text.data(), run.offset + run.length,
                         static_cast<unsigned>(run.offset), run.length);
      hb_shape(sized, shaping, run.features.data(), static_cast<unsigned>(run.features.size()));
      if (!onRun(run, sized, shaping)) return false;
    }
    return true;
  }

  // `text` (valid UTF-8) set in `font` with the glyphs to draw; none when Pango must set it.
  std::optional<ShapedLine> shapedLine(const std::string& text, const Font& font) {
    ShapedLine line;
    const bool shaped =
        shape(text, font, [&](const ItemizedText::Run& run, hb_font_t* sized, hb_buffer_t* buffer) {
          cairo_scaled_font_t* scaled =
              pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.chosen.get()));
          if (!scaled) return false;
          hb_font_extents_t extents{};
          hb_font_get_extents_for_direction(sized, HB_DIRECTION_LTR, &extents);
          line.ascent = std::max(line.ascent, static_cast<int>(extents.ascender));
          line.color = line.color || run.color;
          unsigned count = 0;
          const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
          const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
          ShapedLine::Run placed{.face = CairoScaledFont(cairo_scaled_font_reference(scaled)),
                                 .start = line.width,
                                 .glyphs = {}};
          std::int64_t at = 0;
          for (unsigned i = 0; i < count; ++i) {
            if (infos[i].codepoint != PANGO_GLYPH_EMPTY) {
              // y: Pango's offset, downwards.
              placed.glyphs.push_back(cairo_glyph_t{.index = infos[i].codepoint,
                                                    .x = double(at + positions[i].x_offset),
                                                    .y = -double(positions[i].y_offset)});
            }
            at += positions[i].x_advance;
          }
          line.width += at;
          line.runs.push_back(std::move(placed));
          return true;
        });
    if (!shaped) return std::nullopt;
    return line;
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
  handles->config.reset(FcConfigCreate());
  if (!handles->config) return foundation::FileError::writeUnknown();
  for (const auto& file : files) {
    if (!FcConfigParseAndLoad(handles->config.get(), reinterpret_cast<const FcChar8*>(file.c_str()),
                              FcTrue)) {
      return foundation::FileError::writeUnknown();
    }
  }
  if (!FcConfigBuildFonts(handles->config.get())) return foundation::FileError::writeUnknown();
  // Made current before the font map exists, so that fontconfig never loads the machine's own
  // configuration behind our back (and every font lookup in the process sees the pinned fonts).
  FcConfigSetCurrent(handles->config.get());
  handles->fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  if (!handles->fontMap) return foundation::FileError::writeUnknown();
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
  handles->buffer.reset(hb_buffer_create());
  pango_layout_set_single_paragraph_mode(handles->layout.get(), TRUE);
  return std::unique_ptr<TextService>(new TextService(std::move(handles)));
}

TextService::TextService(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

TextService::~TextService() = default;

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

FontMetrics TextService::metrics(const Font& font) const {
  std::string key = fontKey(font);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  // The first face of the font, chosen at the choosing size, set at the font's own size; or, for
  // a face not set up as sized fonts are, Pango's own font at the size.
  hb_font_t* sized = handles_->primaryFont(font, sizeUnits(font));
  PangoObject<PangoFont> chosen;
  if (!sized) {
    chosen.reset(pango_font_map_load_font(handles_->fontMap.get(), handles_->context.get(),
                                          describe(font).get()));
    if (!chosen) return {};
    sized = pango_font_get_hb_font(chosen.get());
  }
  // The face's own extents, as Pango's font metrics report them (in Pango units, unhinted, no
  // font matrix), read straight from HarfBuzz: Pango's metrics would also lay out a sample text
  // to estimate character widths, which costs more than the rest of a measurement and is never
  // used here.
  hb_font_extents_t extents{};
  hb_font_get_extents_for_direction(sized, HB_DIRECTION_LTR, &extents);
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
  std::string key = withText(fontKey(font), text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  const std::string valid = validUtf8(text);
  std::int64_t units = 0;
  const bool shaped =
      handles_->shape(valid, font, [&](const ItemizedText::Run&, hb_font_t*, hb_buffer_t* buffer) {
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) units += positions[i].x_advance;
        return true;
      });
  if (!shaped) {
    PangoRectangle logical;
    pango_layout_get_extents(layoutFor(valid, font), nullptr, &logical);
    units = logical.width;
  }
  const double result = static_cast<double>(units) / PANGO_SCALE;
  if (widths_.size() >= kWidthCacheLimit) widths_.clear();
  widths_.emplace(std::move(key), result);
  return result;
}

void TextService::drawLine(cairo_t* cairo, std::string_view text, const Font& font, Point origin,
                           Color color, ColorGlyphs colorGlyphs) const {
  const std::string valid = validUtf8(text);
  const double ascender = metrics(font).ascender;
  std::optional<ShapedLine> shaped = handles_->shapedLine(valid, font);
  PangoLayout* layout = shaped ? nullptr : layoutFor(valid, font);
  bool masked = false;
  if (colorGlyphs == ColorGlyphs::Tinted) {
    if (shaped) {
      masked = shaped->color;
    } else {
      forEachLayoutRun(layout, [&](const PangoGlyphString&, bool color) { masked |= color; });
    }
  }
  cairo_save(cairo);
  if (masked) {
    // Colour glyphs paint their own colours whatever the source: the line is drawn into a group
    // as large as its glyphs can reach, then shown through its alpha in `color`.
    const double margin = metrics(font).lineHeight();
    PangoRectangle logical{};
    if (!shaped) pango_layout_get_extents(layout, nullptr, &logical);
    const double advance = double(shaped ? shaped->width : logical.width) / PANGO_SCALE;
    cairo_rectangle(cairo, origin.x - margin, origin.y - margin, advance + 2 * margin, 3 * margin);
    cairo_clip(cairo);
    cairo_push_group(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
  } else {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
  }
  if (shaped) {
    drawShapedLine(cairo, *shaped, font, {origin.x, origin.y + ascender});
  } else {
    const double layoutBaseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    cairo_move_to(cairo, origin.x, origin.y + ascender - layoutBaseline);
    pango_cairo_show_layout(cairo, layout);
  }
  if (masked) {
    const CairoPattern group(cairo_pop_group(cairo));
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
    cairo_mask(cairo, group.get());
  }
  cairo_restore(cairo);
}

TextService::GlyphCount TextService::glyphCount(std::string_view text, const Font& font) const {
  const std::string valid = validUtf8(text);
  GlyphCount count;
  // A glyph of Pango's unknown-glyph box, or a face's .notdef, stands for a missing character.
  const auto add = [&](std::uint32_t glyph, bool color) {
    if (glyph == PANGO_GLYPH_EMPTY) return;
    ++count.glyphs;
    if (glyph == 0 || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
      ++count.missing;
    } else if (color) {
      ++count.colorGlyphs;
    }
  };
  const bool shaped = handles_->shape(
      valid, font, [&](const ItemizedText::Run& run, hb_font_t*, hb_buffer_t* buffer) {
        unsigned glyphs = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphs);
        for (unsigned i = 0; i < glyphs; ++i) add(infos[i].codepoint, run.color);
        return true;
      });
  if (!shaped) {
    forEachLayoutRun(layoutFor(valid, font), [&](const PangoGlyphString& glyphs, bool color) {
      for (int i = 0; i < glyphs.num_glyphs; ++i) add(glyphs.glyphs[i].glyph, color);
    });
  }
  return count;
}

void TextService::releaseFontPages() const {
  // One font of each face Pango chose: the faces of one file share their mappings.
  std::map<hb_face_t*, PangoFont*> fonts;
  for (const auto& [key, text] : handles_->itemized) {
    for (const ItemizedText::Run& run : text.runs) fonts.emplace(run.face, run.chosen.get());
  }
  for (const auto& [key, sized] : handles_->sizedFonts) fonts.emplace(key.first, nullptr);
  for (const auto& [face, font] : fonts) {
    // HarfBuzz's mapping of the font file, and FreeType's, which cairo draws from.
    const HbBlob blob(hb_face_reference_blob(face));
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob.get(), &length);
    foundation::releaseMappedFilePages(std::as_bytes(std::span(data, data ? length : 0)));
    if (!font) continue;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled || cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT) continue;
    if (FT_Face ft = cairo_ft_scaled_font_lock_face(scaled)) {
      if (ft->stream && ft->stream->base) {
        foundation::releaseMappedFilePages(
            std::as_bytes(std::span(ft->stream->base, ft->stream->size)));
      }
      cairo_ft_scaled_font_unlock_face(scaled);
    }
  }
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
