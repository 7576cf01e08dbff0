#pragma once

#include "platform/foundation/CountLimitedCache.h"
#include "platform/ui/Bitmap.h"

namespace platform::ui {

using platform::foundation::CountLimitedCache;

// Decoded pictures by name.
using ImageCache = CountLimitedCache<Bitmap>;

}  // namespace platform::ui
