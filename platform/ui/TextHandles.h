#pragma once

#include <memory>

#include <fontconfig/fontconfig.h>
#include <glib-object.h>
#include <hb.h>
#include <pango/pango.h>

namespace platform::ui {

// The text libraries' objects, owned as CairoHandles.h owns cairo's: each pointer gives up its
// reference (or frees what it holds) when it goes.
struct FontConfigRelease {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
// Pango's objects that are GObjects: font maps, contexts, layouts and fonts.
struct GObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct GlibTextRelease {
  void operator()(gchar* text) const { g_free(text); }
};
struct PangoDescriptionRelease {
  void operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
  }
};
struct PangoAttributesRelease {
  void operator()(PangoAttrList* attributes) const { pango_attr_list_unref(attributes); }
};
// A list of items as `pango_itemize` hands it out: the list and every item on it.
struct PangoItemsRelease {
  void operator()(GList* items) const {
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
  }
};
// A list that holds items it does not own, as `pango_reorder_items` hands it out.
struct GListRelease {
  void operator()(GList* list) const { g_list_free(list); }
};
struct HbBufferRelease {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
struct HbFontRelease {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct HbBlobRelease {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};

using FontConfig = std::unique_ptr<FcConfig, FontConfigRelease>;
template <class T>
using PangoObject = std::unique_ptr<T, GObjectRelease>;
using GlibText = std::unique_ptr<gchar, GlibTextRelease>;
using PangoDescription = std::unique_ptr<PangoFontDescription, PangoDescriptionRelease>;
using PangoAttributes = std::unique_ptr<PangoAttrList, PangoAttributesRelease>;
using PangoItems = std::unique_ptr<GList, PangoItemsRelease>;
using BorrowingList = std::unique_ptr<GList, GListRelease>;
using HbBuffer = std::unique_ptr<hb_buffer_t, HbBufferRelease>;
using HbFont = std::unique_ptr<hb_font_t, HbFontRelease>;
using HbBlob = std::unique_ptr<hb_blob_t, HbBlobRelease>;

}  // namespace platform::ui
