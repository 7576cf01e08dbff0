#pragma once

#include <concepts>

#include "platform/widgetkit/Timeline.h"
#include "platform/widgetkit/TimelineContext.h"

namespace platform::widgetkit {

// A widget's source of entries, configured by an intent. It names its `Entry` and its
// configuration `Intent` and answers three questions, each given the context and whatever
// `Services` the caller passes on (the clock, the app group, ...; none by default):
//
//   Entry placeholder(const TimelineContext&, Services...) const;                 // no
//   configuration yet Entry snapshot(const Intent&, const TimelineContext&, Services...) const; //
//   one entry, for previews Timeline<Entry> timeline(const Intent&, const TimelineContext&,
//   Services...) const;
//
// For example `static_assert(TimelineProvider<AgendaWidgetProvider, const Services&>);`.
template <class P, class... Services>
concept TimelineProvider = TimelineEntry<typename P::Entry> &&
    requires(const P& provider, const typename P::Intent& intent, const TimelineContext& context,
             Services... services) {
  { provider.placeholder(context, services...) } -> std::same_as<typename P::Entry>;
  { provider.snapshot(intent, context, services...) } -> std::same_as<typename P::Entry>;
  { provider.timeline(intent, context, services...) } -> std::same_as<Timeline<typename P::Entry>>;
};

}  // namespace platform::widgetkit
