// Builds the icon set's bundle resources from the installed npm package:
//
//   build-icons <package folder> <output folder> <depfile>
//
// writes, in the output folder, icons.json (the catalog), atlas-regular-<category>.png (the
// `_line` glyphs of each category in white, 72 × 72 pixels a cell, 10 cells a row, in catalog
// order), MingcuteCoreRegular.ttf (the package's font), fonts.conf (registers that font under
// the family "MingcuteCoreRegular") and LICENSE (the package's licence); and the depfile, which
// names every input so that the build runs this again only when one of them changes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include "resources/tools/IconCatalog.h"

namespace fs = std::filesystem;
using orvel::tools::CatalogIcon;

namespace {

constexpr int kCell = 72;
constexpr int kColumns = 10;
constexpr const char* kFontFamily = "MingcuteCoreRegular";

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes beside the target and renames, so that an interrupted build leaves no half file.
void writeFile(const fs::path& path, const std::string& bytes) {
  const fs::path temporary = path.string() + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
}

// The one file of the package whose extension is `extension` (several: the first by path).
fs::path findFile(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension)
      found.push_back(entry.path());
  }
  if (found.empty()) throw std::runtime_error("no " + extension + " file in " + folder.string());
  std::sort(found.begin(), found.end());
  return found.front();
}

fs::path findLicence(const fs::path& package) {
  for (const auto& entry : fs::directory_iterator(package)) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (entry.is_regular_file() && (name.starts_with("LICENSE") || name.starts_with("LICENCE"))) {
      return entry.path();
    }
  }
  throw std::runtime_error("no licence file in " + package.string());
}

// Draws one `_line` drawing into its cell: rendered with its own colours and alpha, then used
// only as a mask for white, so that the drawing's invisible frame (fill="none") stays clear.
void drawCell(cairo_t* atlas, const fs::path& svg, int x, int y) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (handle == nullptr) {
    const std::string message = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    throw std::runtime_error("cannot read " + svg.string() + ": " + message);
  }
  cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell, kCell);
  cairo_t* cr = cairo_create(glyph);
  const RsvgRectangle viewport{0, 0, kCell, kCell};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    const std::string message = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    cairo_surface_destroy(glyph);
    throw std::runtime_error("cannot draw " + svg.string() + ": " + message);
  }
  cairo_set_source_rgb(atlas, 1, 1, 1);
  cairo_mask_surface(atlas, glyph, x, y);
  cairo_surface_destroy(glyph);
}

void writeAtlas(const fs::path& path, const std::vector<const CatalogIcon*>& icons) {
  const int rows = static_cast<int>((icons.size() + kColumns - 1) / kColumns);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell * kColumns, kCell * rows);
  cairo_t* cr = cairo_create(surface);
  try {
    for (std::size_t k = 0; k < icons.size(); ++k) {
      if (icons[k]->lineSvg.empty()) continue;
      const int row = static_cast<int>(k / kColumns);
      const int column = static_cast<int>(k % kColumns);
      drawCell(cr, icons[k]->lineSvg, column * kCell, row * kCell);
    }
  } catch (...) {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    throw;
  }
  cairo_destroy(cr);
  const fs::path temporary = path.string() + ".partial";
  const cairo_status_t status = cairo_surface_write_to_png(surface, temporary.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + temporary.string());
  fs::rename(temporary, path);
}

// The family name inside the font file, which the fontconfig alias points at.
std::string fontFamily(const fs::path& font) {
  int count = 0;
  FcPattern* pattern =
      FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(font.c_str()), 0, nullptr, &count);
  if (pattern == nullptr) throw std::runtime_error("cannot read the font " + font.string());
  FcChar8* family = nullptr;
  std::string name;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch) {
    name = reinterpret_cast<const char*>(family);
  }
  FcPatternDestroy(pattern);
  if (name.empty()) throw std::runtime_error("the font " + font.string() + " names no family");
  return name;
}

std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string fontConfig(const std::string& family) {
  return std::string(
             "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
             "\"urn:fontconfig:fonts.dtd\">\n") +
         "<!-- Registers the icon font under the name the views ask for. -->\n<fontconfig>\n"
         "  <dir prefix=\"relative\">.</dir>\n"
         "  <alias binding=\"same\">\n    <family>" +
         kFontFamily + "</family>\n    <prefer><family>" + xmlEscaped(family) +
         "</family></prefer>\n  </alias>\n</fontconfig>\n";
}

std::string depfileEscaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

void removeStaleAtlases(const fs::path& output, const std::set<std::string>& keep) {
  for (const auto& entry : fs::directory_iterator(output)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("atlas-regular-") && !keep.contains(name)) fs::remove(entry.path());
  }
}

void build(const fs::path& package, const fs::path& output, const fs::path& depfile) {
  if (!fs::is_directory(package / "svg")) {
    throw std::runtime_error("the icon package is not installed at " + package.string() +
                             " (run scripts/install-deps)");
  }
  const fs::path css = findFile(package, ".css");
  const fs::path font = findFile(package, ".ttf");
  const fs::path licence = findLicence(package);
  const std::vector<CatalogIcon> icons =
      orvel::tools::scanIcons(package / "svg", orvel::tools::lineCodepoints(readText(css)));
  fs::create_directories(output);

  std::map<std::string, std::vector<const CatalogIcon*>> atlases;
  for (const CatalogIcon& icon : icons) atlases[icon.categories.front()].push_back(&icon);
  std::set<std::string> atlasFiles;
  for (const auto& [category, members] : atlases) {
    const std::string name = "atlas-regular-" + category + ".png";
    writeAtlas(output / name, members);
    atlasFiles.insert(name);
  }
  removeStaleAtlases(output, atlasFiles);
  writeFile(output / (std::string(kFontFamily) + ".ttf"), readText(font));
  writeFile(output / "fonts.conf", fontConfig(fontFamily(font)));
  writeFile(output / "LICENSE", readText(licence));

  // The catalog last: it is the build's output, so it is newer than everything else written.
  const fs::path catalog = output / "icons.json";
  std::string dependencies = depfileEscaped(catalog.string()) + ":";
  for (const fs::path& input : {package / "package.json", css, font, licence}) {
    dependencies += " \\\n  " + depfileEscaped(input.string());
  }
  for (const auto& category : fs::directory_iterator(package / "svg")) {
    dependencies += " \\\n  " + depfileEscaped(category.path().string());
  }
  for (const CatalogIcon& icon : icons) {
    if (!icon.lineSvg.empty()) dependencies += " \\\n  " + depfileEscaped(icon.lineSvg.string());
  }
  writeFile(depfile, dependencies + "\n");
  writeFile(catalog, orvel::tools::catalogJson(icons));
  std::cout << "build-icons: " << icons.size() << " icons in " << atlases.size() << " atlases\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: build-icons <package folder> <output folder> <depfile>\n";
    return 2;
  }
  try {
    build(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "build-icons: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
