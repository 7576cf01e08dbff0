#pragma once

// The bundle's widgets with their types erased, so that the host can list, configure, build
// timelines, render, list tap targets and list configuration choices generically.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "intents/Services.h"
#include "platform/appintents/ParameterDescription.h"
#include "platform/foundation/Date.h"
#include "platform/ui/View.h"
#include "platform/widgetkit/TimelineContext.h"
#include "platform/widgetkit/TimelineReloadPolicy.h"
#include "platform/widgetkit/WidgetDescription.h"
#include "widgets/ConfigurationParsing.h"
#include "widgets/OrvelWidgetEntryFields.h"
#include "widgets/WidgetDeclaration.h"
#include "widgets/WidgetRequestError.h"

namespace orvel {

// Which of its three answers a provider is asked for.
enum class EntryRequest { timeline, placeholder, snapshot };

// One entry of a timeline, whatever the entry type.
struct ErasedEntry {
  platform::foundation::Date date;
  // The entry's own fields other than the date and the snapshot.
  nlohmann::ordered_json fields;
  // The entry's view; empty when the widget has no view yet.
  std::function<platform::ui::View()> content;
};

struct ErasedTimeline {
  std::vector<ErasedEntry> entries;
  // None for a placeholder or a snapshot, which are single entries.
  std::optional<platform::widgetkit::TimelineReloadPolicy> policy;
};

// One choice the widget editor offers for a parameter.
struct ParameterOption {
  std::string identifier;
  std::string title;
  std::optional<std::string> subtitle;

  bool operator==(const ParameterOption&) const = default;
};

class AnyWidget {
 public:
  // A widget whose provider has not been written yet: it is listed, but has no timeline.
  explicit AnyWidget(platform::widgetkit::WidgetDescription description);

  template <class Provider>
  requires platform::widgetkit::TimelineProvider<Provider, const Services&>
  explicit AnyWidget(WidgetDeclaration<Provider> declaration)
      : description_(declaration.description),
        hasView_(static_cast<bool>(declaration.content)),
        self_(std::make_shared<const Model<Provider>>(std::move(declaration))) {}

  [[nodiscard]] const platform::widgetkit::WidgetDescription& description() const {
    return description_;
  }
  [[nodiscard]] bool hasProvider() const { return self_ != nullptr; }
  [[nodiscard]] bool hasView() const { return hasView_; }

  // The configuration intent's parameters, in declaration order; none without a provider.
  [[nodiscard]] std::vector<platform::appintents::ParameterDescription> parameters() const;

  // The entries of a widget of `context.family` configured by `configuration`.
  [[nodiscard]] OrError<ErasedTimeline> entries(
      const std::vector<ParameterAssignment>& configuration, EntryRequest request,
      const platform::widgetkit::TimelineContext& context, const Services& services) const;

  // The choices of `parameter` for an intent configured by `configuration`: an enum's cases, or
  // the suggestions of the parameter's query (what its text search finds, with `search`).
  [[nodiscard]] OrError<std::vector<ParameterOption>> options(
      std::string_view parameter, const std::vector<ParameterAssignment>& configuration,
      const std::optional<std::string>& search, const Services& services) const;

 private:
  struct Concept {
    virtual ~Concept() = default;
    [[nodiscard]] virtual std::vector<platform::appintents::ParameterDescription> parameters()
        const = 0;
    [[nodiscard]] virtual OrError<ErasedTimeline> entries(
        const std::vector<ParameterAssignment>& configuration, EntryRequest request,
        const platform::widgetkit::TimelineContext& context, const Services& services) const = 0;
    [[nodiscard]] virtual OrError<std::vector<ParameterOption>> entityOptions(
        std::string_view parameter, const std::vector<ParameterAssignment>& configuration,
        const std::optional<std::string>& search, const Services& services) const = 0;
  };

  template <class Provider>
  struct Model final : Concept {
    using Entry = typename Provider::Entry;
    using Intent = typename Provider::Intent;

    explicit Model(WidgetDeclaration<Provider> value) : declaration(std::move(value)) {}

    std::vector<platform::appintents::ParameterDescription> parameters() const override {
      return platform::appintents::parameterDescriptions<Intent>();
    }

    ErasedEntry erase(const Entry& entry) const {
      ErasedEntry out{.date = entry.date, .fields = entryFields(entry), .content = {}};
      if (declaration.content) {
        out.content = [content = declaration.content, entry] { return content(entry); };
      }
      return out;
    }

    OrError<ErasedTimeline> entries(const std::vector<ParameterAssignment>& configuration,
                                    EntryRequest request,
                                    const platform::widgetkit::TimelineContext& context,
                                    const Services& services) const override {
      auto intent = configuredIntent<Intent>(configuration, services);
      if (!intent) return intent.error();
      const Provider& provider = declaration.provider;
      switch (request) {
        case EntryRequest::placeholder:
          return ErasedTimeline{{erase(provider.placeholder(context, services))}, std::nullopt};
        case EntryRequest::snapshot:
          return ErasedTimeline{{erase(provider.snapshot(*intent, context, services))},
                                std::nullopt};
        case EntryRequest::timeline:
          break;
      }
      const auto timeline = provider.timeline(*intent, context, services);
      ErasedTimeline out{{}, timeline.policy()};
      out.entries.reserve(timeline.entries().size());
      for (const Entry& entry : timeline.entries()) out.entries.push_back(erase(entry));
      return out;
    }

    OrError<std::vector<ParameterOption>> entityOptions(
        std::string_view parameter, const std::vector<ParameterAssignment>& configuration,
        const std::optional<std::string>& search, const Services& services) const override {
      auto intent = configuredIntent<Intent>(configuration, services);
      if (!intent) return intent.error();
      std::optional<OrError<std::vector<ParameterOption>>> found;
      platform::appintents::withParameterNamed<Intent>(
          parameter, [&](const auto& p) { found = optionsOf(p, *intent, search, services); });
      if (!found) return WidgetRequestError{"no parameter \"" + std::string(parameter) + "\""};
      return *std::move(found);
    }

    template <class P>
    static OrError<std::vector<ParameterOption>> optionsOf(const P& p, const Intent& intent,
                                                           const std::optional<std::string>& search,
                                                           const Services& services) {
      using Scalar = typename P::Scalar;
      if constexpr (platform::appintents::AppEntity<Scalar>) {
        const auto description = p.description();
        auto entities = suggestedEntities<Scalar>(
            description.query.value_or(platform::appintents::ParameterQuery{}), search, services,
            detail::dependenciesOf(intent));
        if (!entities) return entities.error();
        std::vector<ParameterOption> out;
        for (const Scalar& entity : *entities) {
          auto display = entity.displayRepresentation();
          out.push_back({platform::appintents::entityIdentifierText(entity),
                         std::move(display.title), std::move(display.subtitle)});
        }
        return out;
      } else {
        return WidgetRequestError{"the parameter \"" + std::string(p.name()) +
                                  "\" takes a value, not one of a list of choices"};
      }
    }

    WidgetDeclaration<Provider> declaration;
  };

  platform::widgetkit::WidgetDescription description_;
  bool hasView_ = false;
  std::shared_ptr<const Concept> self_;
};

}  // namespace orvel
