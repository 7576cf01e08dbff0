#pragma once

// What follows a to-do or step tap once its request is written: the tap-reload marker, the
// notification to the host app, and the reload of the marked kinds 4 seconds later.

#include <string>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Date.h"
#include "platform/widgetkit/WidgetCenter.h"

namespace orvel {

// Appended to the app group identifier to name the notification posted after a widget request.
inline constexpr std::string_view kWidgetActionNotificationSuffix = ".widget-action";

// "<app group identifier>.widget-action".
[[nodiscard]] std::string widgetActionNotificationName(const platform::foundation::AppGroup& group);

// Posts the widget-action notification through the services' notifier; a post that cannot be
// made is noted in the services' write diagnostics.
void postWidgetActionNotification(const Services& services);

// Records `kinds` in the tap-reload marker at the present moment (nothing is recorded without
// shared defaults), posts the widget-action notification and schedules `delayedTapReload` 4
// seconds on. Every call schedules a task of its own, which nothing replaces: a later tap's
// marker simply makes an earlier task find the marker not yet due. Cannot fail: a marker or a
// notification that cannot be written is noted in the services' write diagnostics.
void markTapReloadAndNotify(const std::vector<std::string>& kinds, const Services& services);

// Consumes the due kinds of the group's tap-reload marker at `now` and reloads each, one call per
// kind, in stored order.
void reloadTappedKinds(platform::foundation::Date now, const platform::foundation::AppGroup& group,
                       platform::widgetkit::WidgetCenter& center);

// Reloads the kinds of the tap-reload marker when it is due at the present moment, removing it.
void delayedTapReload(const Services& services);

}  // namespace orvel
