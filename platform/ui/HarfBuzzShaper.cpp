#include "platform/ui/HarfBuzzShaper.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <unicode/uchar.h>

#include "platform/ui/PangoFonts.h"

namespace platform::ui {
namespace {

constexpr std::size_t kSizedFontLimit = 512;
// A family, weight and design each: a handful per widget.
constexpr std::size_t kFirstFaceLimit = 64;
constexpr std::size_t kItemizedTextLimit = 4096;

// Whether Pango sets `character` in the Latin script's run wherever the first face of a font has
// it: letters of Latin-1, ASCII's digits, punctuation and space, and the typographic marks of
// titles (dashes, quotes, the bullet and the ellipsis). None of them is right to left, takes part
// in an emoji sequence or combines with what precedes it, and each is of the Latin script or of
// the common one, which joins the run around it.
bool setInLatinRun(gunichar character) {
  if (character >= 0x20 && character <= 0x7E) return true;
  if (character >= 0xC0 && character <= 0xFF) return character != 0xD7 && character != 0xF7;
  switch (character) {
    case 0xB7:    // middle dot
    case 0x2013:  // en dash
    case 0x2014:  // em dash
    case 0x2018:  // quotation marks
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2022:  // bullet
    case 0x2026:  // ellipsis
      return true;
    default:
      return false;
  }
}

// A face at a size, as one key: the face's address and the size. A sized font holds a reference
// to its face, so no other face can take the address while the font is kept.
std::string sizedFontKey(hb_face_t* face, int units) {
  std::string key(sizeof face + sizeof units, '\0');
  std::memcpy(key.data(), &face, sizeof face);
  std::memcpy(key.data() + sizeof face, &units, sizeof units);
  return key;
}

// Whether `chosen` (at the choosing size) is set up as the shaper sets up its sized fonts, and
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

// The font's own features, then those of `item`'s attributes, as Pango's shaper adds them.
std::vector<hb_feature_t> featuresOf(PangoFont* chosen, const PangoItem& item) {
  hb_feature_t features[32];
  guint count = 0;
  pango_font_get_features(chosen, features, G_N_ELEMENTS(features), &count);
  for (GSList* extra = item.analysis.extra_attrs; extra; extra = extra->next) {
    const auto* attribute = static_cast<const PangoAttribute*>(extra->data);
    if (attribute->klass->type != PANGO_ATTR_FONT_FEATURES) continue;
    const char* setting = reinterpret_cast<const PangoAttrFontFeatures*>(attribute)->features;
    if (count < G_N_ELEMENTS(features) && hb_feature_from_string(setting, -1, &features[count])) {
      features[count].start = attribute->start_index;
      features[count].end = attribute->end_index;
      ++count;
    }
  }
  return {features, features + count};
}

// `run`'s glyphs as `buffer` holds them after shaping, in Pango units from the run's start (y
// downwards, as Pango offsets them), but the invisible ones; and the run's advance.
std::int64_t placeGlyphs(hb_buffer_t* buffer, std::vector<cairo_glyph_t>& glyphs) {
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::int64_t at = 0;
  for (unsigned i = 0; i < count; ++i) {
    if (infos[i].codepoint != PANGO_GLYPH_EMPTY) {
      glyphs.push_back(cairo_glyph_t{.index = infos[i].codepoint,
                                     .x = double(at + positions[i].x_offset),
                                     .y = -double(positions[i].y_offset)});
    }
    at += positions[i].x_advance;
  }
  return at;
}

}  // namespace

HarfBuzzShaper::HarfBuzzShaper(PangoContext& context)
    : context_(context),
      buffer_(hb_buffer_create()),
      sizedFonts_(kSizedFontLimit),
      firstFaces_(kFirstFaceLimit),
      latinRuns_(kFirstFaceLimit),
      itemized_(kItemizedTextLimit) {}

std::shared_ptr<const HarfBuzzShaper::SizedFont> HarfBuzzShaper::sizedFont(hb_face_t* face,
                                                                           int units) {
  return sizedFonts_.object(sizedFontKey(face, units), [&] {
    HbFont font(hb_font_create(face));
    hb_font_set_scale(font.get(), units, units);
    hb_font_set_ptem(font.get(), static_cast<float>(units) / PANGO_SCALE);
    return std::make_shared<const SizedFont>(SizedFont{.font = std::move(font)});
  });
}

std::shared_ptr<const HarfBuzzShaper::FirstFace> HarfBuzzShaper::firstFace(const Font& font) {
  return firstFaces_.object(faceKey(font), [&] {
    PangoObject<PangoFont> chosen(
        pango_font_map_load_font(pango_context_get_font_map(&context_), &context_,
                                 describeAt(font, kChoosingSizeUnits).get()));
    if (chosen && !reproducible(chosen.get(), {})) chosen.reset();
    return std::make_shared<const FirstFace>(FirstFace{.chosen = std::move(chosen)});
  });
}

void HarfBuzzShaper::chooseAheadIn(PangoLanguage* language, const Font& font) {
  const auto sameFamily = [&](const Font& other) {
    return other.customFamily == font.customFamily && other.design == font.design;
  };
  for (const auto& [chosenIn, family] : languagesAhead_) {
    if (chosenIn == language && sameFamily(family)) return;
  }
  languagesAhead_.emplace_back(language, font);
  for (const Font& ahead : fontsAhead_) {
    if (!sameFamily(ahead)) continue;
    // Kept in the font map, which has the set's faces chosen on threads of Pango's own.
    const PangoObject<PangoFontset> chosen(
        pango_font_map_load_fontset(pango_context_get_font_map(&context_), &context_,
                                    describeAt(ahead, kChoosingSizeUnits).get(), language));
  }
}

void HarfBuzzShaper::chooseFacesAhead(std::span<const Font> fonts) {
  fontsAhead_.insert(fontsAhead_.end(), fonts.begin(), fonts.end());
  for (const Font& font : fonts) chooseAheadIn(pango_context_get_language(&context_), font);
}

std::optional<hb_font_extents_t> HarfBuzzShaper::firstFaceExtents(const Font& font) {
  const std::shared_ptr<const FirstFace> first = firstFace(font);
  if (!first->chosen) return std::nullopt;
  const std::shared_ptr<const SizedFont> sized =
      sizedFont(hb_font_get_face(pango_font_get_hb_font(first->chosen.get())), sizeUnits(font));
  hb_font_extents_t extents{};
  hb_font_get_extents_for_direction(sized->font.get(), HB_DIRECTION_LTR, &extents);
  return extents;
}

std::shared_ptr<const HarfBuzzShaper::ItemizedText> HarfBuzzShaper::itemize(const std::string& text,
                                                                            const Font& font) {
  const std::string key = faceKey(font);
  return itemized_.object(withText(key, text), [&] {
    const std::shared_ptr<const ItemizedText::Run> latin = latinRuns_.object(key);
    if (latin) {
      if (std::optional<ItemizedText> simple = itemizedInLatinRun(text, *latin)) {
        return std::make_shared<const ItemizedText>(*std::move(simple));
      }
    }
    ItemizedText out = itemized(text, font);
    // A text Pango set as one left-to-right Latin run in the font's first face teaches the face,
    // language and features such texts take.
    if (!latin && out.shapeable && out.runs.size() == 1 && out.runs[0].level == 0 &&
        out.runs[0].script == HB_SCRIPT_LATIN &&
        out.runs[0].chosen.get() == firstFace(font)->chosen.get()) {
      latinRuns_.setObject(
          key, std::make_shared<const ItemizedText::Run>(runOver(out.runs[0], 0, HB_SCRIPT_LATIN)));
    }
    return std::make_shared<const ItemizedText>(std::move(out));
  });
}

HarfBuzzShaper::ItemizedText::Run HarfBuzzShaper::runOver(const ItemizedText::Run& run, int length,
                                                          hb_script_t script) {
  return ItemizedText::Run{
      .offset = 0,
      .length = length,
      .chosen = PangoObject<PangoFont>(PANGO_FONT(g_object_ref(run.chosen.get()))),
      .face = run.face,
      .color = run.color,
      .level = 0,
      .script = script,
      .language = run.language,
      .features = run.features};
}

std::optional<HarfBuzzShaper::ItemizedText> HarfBuzzShaper::itemizedInLatinRun(
    const std::string& text, const ItemizedText::Run& latin) {
  if (text.empty()) return std::nullopt;
  bool hasLetter = false, hasMark = false;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    if (!setInLatinRun(character)) return std::nullopt;
    hasMark = hasMark || character != ' ';
    hasLetter = hasLetter || g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN;
  }
  // A text of spaces alone is left to Pango, which chooses their face apart.
  if (!hasMark || !reproducible(latin.chosen.get(), text)) return std::nullopt;
  // Pango's run is in the Latin script when a letter is; of common characters alone, the
  // common script's.
  ItemizedText out;
  out.runs.push_back(runOver(latin, static_cast<int>(text.size()),
                             hasLetter ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON));
  out.visualOrder = {0};
  return out;
}

HarfBuzzShaper::ItemizedText HarfBuzzShaper::itemized(const std::string& text, const Font& font) {
  ItemizedText out;
  const PangoAttributes attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(),
                         pango_attr_font_desc_new(describeAt(font, kChoosingSizeUnits).get()));
  if (font.monospacedDigits)
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("tnum 1"));
  const PangoItems items(pango_itemize(&context_, text.data(), 0, static_cast<int>(text.size()),
                                       attributes.get(), nullptr));
  for (GList* at = items.get(); out.shapeable && at; at = at->next) {
    const auto* item = static_cast<const PangoItem*>(at->data);
    // A text in a new language (another script's fallback faces) is likely set in the family's
    // other weights too.
    if (!fontsAhead_.empty()) chooseAheadIn(item->analysis.language, font);
    PangoFont* chosen = item->analysis.font;
    out.shapeable = chosen && reproducible(chosen, std::string_view(text).substr(
                                                       static_cast<std::size_t>(item->offset),
                                                       static_cast<std::size_t>(item->length)));
    if (!out.shapeable) break;
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(chosen));
    out.runs.push_back(ItemizedText::Run{
        .offset = item->offset,
        .length = item->length,
        .chosen = PangoObject<PangoFont>(PANGO_FONT(g_object_ref(chosen))),
        .face = face,
        .color = hasColorGlyphs(chosen),
        .level = item->analysis.level,
        .script = static_cast<hb_script_t>(
            g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(item->analysis.script))),
        .language = hb_language_from_string(pango_language_to_string(item->analysis.language), -1),
        .features = featuresOf(chosen, *item)});
  }
  if (!out.shapeable) return out;
  // Pango's own reordering of the items by their levels (the bidirectional algorithm's rule L2),
  // as the runs' indices: the runs are the items in their order.
  const BorrowingList visual(pango_reorder_items(items.get()));
  for (GList* at = visual.get(); at; at = at->next) {
    out.visualOrder.push_back(static_cast<std::size_t>(g_list_index(items.get(), at->data)));
  }
  return out;
}

hb_buffer_t* HarfBuzzShaper::shapeRun(const std::string& text, const ItemizedText::Run& run,
                                      hb_font_t* sized) {
  hb_buffer_t* buffer = buffer_.get();
  hb_buffer_clear_contents(buffer);
  // A right-to-left run comes out of HarfBuzz in visual order too.
  hb_buffer_set_direction(buffer, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, run.script);
  hb_buffer_set_language(buffer, run.language);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_set_flags(buffer,
                      static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
  hb_buffer_set_invisible_glyph(buffer, PANGO_GLYPH_EMPTY);
  // The text before the run is its context; the run ends the text handed over.
  hb_buffer_add_utf8(buffer, text.data(), run.offset + run.length,
                     static_cast<unsigned>(run.offset), run.length);
  hb_shape(sized, buffer, run.features.data(), static_cast<unsigned>(run.features.size()));
  return buffer;
}

std::optional<ShapedLine> HarfBuzzShaper::line(const std::string& text, const Font& font) {
  const std::shared_ptr<const ItemizedText> itemized = itemize(text, font);
  if (!itemized->shapeable) return std::nullopt;
  const int units = sizeUnits(font);
  ShapedLine line;
  for (const std::size_t index : itemized->visualOrder) {
    const ItemizedText::Run& run = itemized->runs[index];
    const std::shared_ptr<const SizedFont> kept = sizedFont(run.face, units);
    hb_font_t* sized = kept->font.get();
    hb_font_extents_t extents{};
    hb_font_get_extents_for_direction(sized, HB_DIRECTION_LTR, &extents);
    line.ascent = std::max(line.ascent, static_cast<int>(extents.ascender));
    line.color = line.color || run.color;
    ShapedLine::Run placed{
        .chosen = PangoObject<PangoFont>(PANGO_FONT(g_object_ref(run.chosen.get()))),
        .color = run.color,
        .start = line.width,
        .glyphs = {},
        .face = nullptr};
    line.width += placeGlyphs(shapeRun(text, run, sized), placed.glyphs);
    line.runs.push_back(std::move(placed));
  }
  return line;
}

bool takeCairoFaces(ShapedLine& line) {
  for (ShapedLine::Run& run : line.runs) {
    cairo_scaled_font_t* scaled =
        pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.chosen.get()));
    if (!scaled) return false;
    run.face.reset(cairo_scaled_font_reference(scaled));
  }
  return true;
}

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

}  // namespace platform::ui
