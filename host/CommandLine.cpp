#include "host/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/CommandContext.h"
#include "host/Commands.h"
#include "host/WidgetEntries.h"
#include "model/store/SnapshotStore.h"
#include "platform/darwin/Notifier.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Environment.h"
#include "platform/foundation/Fatal.h"
#include "platform/foundation/Iso8601.h"
#include "platform/foundation/Scheduler.h"
#include "platform/foundation/Utf8.h"
#include "platform/ui/TextService.h"
#include "platform/widgetkit/WidgetCenter.h"

namespace orvel::host {

namespace fs = std::filesystem;
using platform::foundation::EnvironmentLookup;

namespace {

// The global options, each of which stands for a setting of the same meaning.
struct GlobalOptions {
  std::map<std::string, std::string> settings;
  std::optional<std::string> at;
};

// The process environment with the options given on the command line in place of their settings.
EnvironmentLookup settingsLookup(const GlobalOptions& options) {
  return [settings = options.settings, process = platform::foundation::processEnvironment()](
             std::string_view name) -> std::optional<std::string> {
    if (const auto given = settings.find(std::string(name)); given != settings.end()) {
      return given->second;
    }
    return process(name);
  };
}

// One warning line for each setting that is not used as given: an app group identifier that
// falls back to the default, a time zone that falls back to UTC.
void warnAboutSettings(const EnvironmentLookup& lookup, std::ostream& err) {
  using platform::foundation::AppGroup;
  const auto identifier = lookup(AppGroup::kIdentifierSetting);
  if (identifier && !identifier->empty() && !AppGroup::isValidIdentifier(*identifier)) {
    err << "orvel-widgets: warning: " << AppGroup::kIdentifierSetting << " "
        << quotedValue(*identifier) << " is no usable app group identifier (at most "
        << AppGroup::kMaxIdentifierBytes
        << " bytes of UTF-8, no control characters, no \"/\" or \"..\", not starting with \".\");"
        << " using " << AppGroup::kDefaultIdentifier << "\n";
  }
  const auto zone = lookup("TZ");
  if (zone && !platform::foundation::Calendar::understandsTimeZoneSetting(*zone)) {
    err << "orvel-widgets: warning: TZ " << quotedValue(*zone)
        << " is no time zone name such as Asia/Shanghai; using UTC\n";
  }
}

// What is wrong with a published snapshot that a load could not use.
std::string snapshotFault(const SnapshotProblem& problem) {
  using platform::foundation::shownText;
  switch (problem.kind) {
    case SnapshotProblem::Kind::unreadable:
      return "cannot be read (" + shownText(problem.reason) + ")";
    case SnapshotProblem::Kind::undecodable:
      return "does not decode (" + shownText(problem.reason) + ")";
    case SnapshotProblem::Kind::tooLarge:
      return "is larger than " + std::to_string(kMaxSnapshotBytes) + " bytes";
  }
  platform::foundation::fatal("snapshotFault: a problem of no known kind");
}

// "<what> <path> could not be written (<the system's error>)".
std::string failedWriteText(const FailedWrite& failed) {
  std::string text = failed.what;
  if (const auto& path = failed.error.path(); !path.empty()) {
    text.append(" ").append(platform::foundation::shownText(path.string()));
  }
  // The error without its path, which the line has named already.
  const std::string reason = failed.error.at({}).description();
  return text.append(" could not be written (").append(reason).append(")");
}

// The text service of the bundle's fonts configuration, else of the source tree's; loaded once:
// on first use, or ahead on a thread of its own (which also sets up the system font, the one every
// widget draws with) once a command that draws asks for it.
class TextServiceLoader {
 public:
  explicit TextServiceLoader(platform::foundation::Bundle bundle) : bundle_(std::move(bundle)) {}

  void prepare() {
    if (loaded_ || loading_.valid()) return;
    try {
      loading_ = std::async(std::launch::async, [this] {
        auto service = load();
        if (service) (void)service->metrics(platform::ui::Font::system(13));
        return service;
      });
    } catch (const std::system_error&) {
      // No thread to be had: loaded on first use instead.
    }
  }

  const platform::ui::TextService* get() {
    if (!loaded_) loaded_ = loading_.valid() ? loading_.get() : load();
    return loaded_->get();
  }

 private:
  std::unique_ptr<platform::ui::TextService> load() const {
    const fs::path file =
        bundle_.urlForResource("fonts", "conf")
            .value_or(fs::path(ORVEL_HOST_SOURCE_DIR) / "resources/fonts/fonts.conf");
    // The icon font that system symbols are drawn with has a configuration of its own.
    std::vector<fs::path> more;
    if (auto icons = bundle_.urlForResource("fonts", "conf", "MingcuteFonts"))
      more.push_back(*icons);
    auto service = platform::ui::TextService::load(file, more);
    return service ? std::move(service).value() : nullptr;
  }

  platform::foundation::Bundle bundle_;
  std::future<std::unique_ptr<platform::ui::TextService>> loading_;
  std::optional<std::unique_ptr<platform::ui::TextService>> loaded_;
};

// The icon catalog of the bundle, read once, on first use.
std::function<std::shared_ptr<const MingcuteCatalog>()> iconCatalogLoader(
    const platform::foundation::Bundle& bundle) {
  auto loaded = std::make_shared<std::shared_ptr<const MingcuteCatalog>>();
  return [loaded, bundle] {
    if (!*loaded) *loaded = std::make_shared<const MingcuteCatalog>(bundle);
    return *loaded;
  };
}

// The world of one run: the clock (started at `--at` when given), the user's calendar, the app
// group, the notifier, a widget center that remembers what it reloads and the scheduler that a
// tap's delayed reload waits in.
class HostWorld {
 public:
  HostWorld(const GlobalOptions& options, const platform::foundation::Clock& clock)
      : lookup_(settingsLookup(options)),
        appGroup_(platform::foundation::AppGroup::fromEnvironment(lookup_).notingWritesIn(
            std::make_shared<platform::foundation::WrittenFiles>())),
        notifier_(appGroup_),
        scheduler_(clock),
        services_{.clock = clock,
                  .calendar = platform::foundation::Calendar::current(lookup_),
                  .appGroup = appGroup_,
                  .notifier = notifier_,
                  .widgetCenter = widgetCenter_,
                  .scheduler = scheduler_,
                  .snapshotDiagnostics = &snapshotDiagnostics_,
                  .writeDiagnostics = &writeDiagnostics_},
        bundle_(platform::foundation::Bundle::fromEnvironment(lookup_, "/proc/self/exe")),
        textService_(bundle_) {}

  void warnAboutSettings(std::ostream& err) const { host::warnAboutSettings(lookup_, err); }
  // Once, after the command: every load of a run meets the same published snapshot.
  void warnAboutSnapshot(std::ostream& err) const {
    if (const auto& problem = snapshotDiagnostics_.problem) {
      err << "orvel-widgets: warning: the published snapshot "
          << platform::foundation::shownText(problem->path.string()) << " "
          << snapshotFault(*problem)
          << "; using the empty snapshot with the pending requests laid over it\n";
    }
  }

  // After the command, one line for each write the widgets wanted and could not make.
  void warnAboutFailedWrites(std::ostream& err) const {
    for (const FailedWrite& failed : writeDiagnostics_.failedWrites) {
      err << "orvel-widgets: warning: " << failedWriteText(failed) << "\n";
    }
  }

  [[nodiscard]] CommandContext context(std::ostream& out, std::ostream& err) {
    return CommandContext{.services = services_,
                          .reloads = widgetCenter_,
                          .waitForDelayedWork = [this] { scheduler_.runUntilIdle(); },
                          .textService = [this] { return textService_.get(); },
                          .prepareTextService = [this] { textService_.prepare(); },
                          .iconCatalog = iconCatalogLoader(bundle_),
                          .sizes = {},
                          .languages = LanguagePreferences::current(lookup_),
                          .out = out,
                          .err = err};
  }

 private:
  EnvironmentLookup lookup_;
  platform::foundation::AppGroup appGroup_;
  platform::darwin::ContainerNotifier notifier_;
  platform::widgetkit::RecordingWidgetCenter widgetCenter_;
  platform::foundation::WaitingScheduler scheduler_;
  SnapshotDiagnostics snapshotDiagnostics_;
  WriteDiagnostics writeDiagnostics_;
  Services services_;
  platform::foundation::Bundle bundle_;
  TextServiceLoader textService_;
};

// A number option read into `value` from its decimal text: a whole number in digits with an
// optional "-" for an integer, else also "12.5", "1e3", "nan" and "inf" (which the commands
// refuse with their own reasons). An empty text, a hexadecimal one ("0x10") or a number with
// anything after it is refused naming the text.
template <class Number>
CLI::Option* addNumberOption(CLI::App& command, const std::string& flag, Number& value,
                             const std::string& help) {
  return command.add_option_function<std::string>(
      flag,
      [flag, &value](const std::string& text) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
          throw CLI::ValidationError(flag + " " + quotedValue(text) +
                                     (std::is_integral_v<Number>
                                          ? " is not a whole number such as 0 or 3"
                                          : " is not a decimal number such as 12.5"));
        }
      },
      help);
}

// The options shared by the commands that name a widget.
void addWidgetOptions(CLI::App& command, WidgetRequest& request, bool withEntry) {
  command.add_option("kind", request.kind, "the widget's kind, e.g. orvel.agenda")->required();
  command.add_option("--family", request.family, "small, medium or large")->required();
  command.add_option("--config", request.configuration, "a parameter value NAME=VALUE")
      ->allow_extra_args(false);
  if (withEntry)
    addNumberOption(command, "--entry", request.entry, "the entry's index (default 0)");
}

}  // namespace

int runCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"orvel-widgets: the widget host of the Orvel widgets"};
  app.require_subcommand(1);
  GlobalOptions options;
  auto setting = [&](const char* flag, std::string_view name, const char* help) {
    app.add_option_function<std::string>(
        flag,
        [&options, name](const std::string& value) { options.settings[std::string(name)] = value; },
        help);
  };
  using platform::foundation::AppGroup;
  setting("--container", AppGroup::kContainerSetting, "the app group container folder");
  setting("--group-id", AppGroup::kIdentifierSetting, "the app group identifier");
  setting("--defaults", AppGroup::kDefaultsFolderSetting, "the shared defaults folder");
  setting("--bundle", platform::foundation::Bundle::kFolderSetting, "the bundle folder");
  app.add_option_function<std::string>(
      "--at", [&options](const std::string& value) { options.at = value; },
      "the ISO 8601 moment the clock starts at");

  CLI::App* list = app.add_subcommand("list", "the bundle's widgets");

  WidgetRequest timelineRequest;
  bool placeholder = false;
  bool snapshot = false;
  CLI::App* timeline = app.add_subcommand("timeline", "a widget's timeline");
  addWidgetOptions(*timeline, timelineRequest, false);
  auto* placeholderFlag = timeline->add_flag("--placeholder", placeholder, "the placeholder entry");
  timeline->add_flag("--snapshot", snapshot, "the snapshot entry")->excludes(placeholderFlag);

  RenderRequest renderRequest;
  std::string renderOut;
  CLI::App* render = app.add_subcommand("render", "draws an entry to PNG");
  addWidgetOptions(*render, renderRequest.widget, true);
  render->add_option("--scheme", renderRequest.scheme, "light or dark");
  render->add_option("--mode", renderRequest.mode, "full, accented or vibrant");
  addNumberOption(*render, "--scale", renderRequest.scale, "pixels per point (default 2)");
  render->add_option("--out", renderOut, "the PNG file")->required();

  WidgetRequest targetsRequest;
  CLI::App* targets = app.add_subcommand("targets", "an entry's tap targets");
  addWidgetOptions(*targets, targetsRequest, true);

  WidgetRequest tapRequest;
  double x = 0;
  double y = 0;
  bool noWait = false;
  CLI::App* tap = app.add_subcommand("tap", "performs what is under a point");
  addWidgetOptions(*tap, tapRequest, true);
  addNumberOption(*tap, "--x", x, "points from the left")->required();
  addNumberOption(*tap, "--y", y, "points from the top")->required();
  tap->add_flag("--no-wait", noWait, "do not wait for the delayed reload");

  std::string intentName;
  std::vector<std::string> assignments;
  bool performNoWait = false;
  CLI::App* perform = app.add_subcommand("perform", "runs an action intent");
  perform->add_option("intent", intentName, "e.g. ToggleWidgetTaskIntent")->required();
  perform->add_option("assignments", assignments, "parameter values NAME=VALUE");
  perform->add_flag("--no-wait", performNoWait, "do not wait for the delayed reload");

  std::string optionsKind;
  std::string optionsParameter;
  std::vector<std::string> optionsConfiguration;
  std::optional<std::string> search;
  CLI::App* choices = app.add_subcommand("options", "a configuration parameter's choices");
  choices->add_option("kind", optionsKind, "the widget's kind")->required();
  choices->add_option("parameter", optionsParameter, "the parameter's name")->required();
  choices->add_option("--config", optionsConfiguration, "a parameter value NAME=VALUE")
      ->allow_extra_args(false);
  choices->add_option("--search", search, "text to search for");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    out << app.help();
    return kExitDone;
  } catch (const CLI::ParseError& e) {
    // A word in the command's place that names no command is named itself.
    if (app.get_subcommands().empty() && !app.remaining().empty()) {
      err << "orvel-widgets: no command " << quotedValue(app.remaining().front())
          << " (list, timeline, render, targets, tap, perform or options)\n";
      return kExitCannotAnswer;
    }
    err << "orvel-widgets: " << platform::foundation::shownText(e.what()) << "\n";
    return kExitCannotAnswer;
  }

  std::unique_ptr<platform::foundation::Clock> clock;
  if (options.at) {
    const auto start = platform::foundation::parseIso8601(*options.at);
    if (!start) {
      err << "orvel-widgets: --at " << quotedValue(*options.at)
          << " is not an ISO 8601 moment with a zone, such as 2026-12-21T09:30:00+08:00\n";
      return kExitCannotAnswer;
    }
    // Whole-second ticks: a run's own work happens exactly at `--at`, so a tap and a render
    // at the same moment agree on it, and a delayed reload still comes due four seconds later.
    clock = std::make_unique<platform::foundation::StartedClock>(*start, 1.0);
  } else {
    clock = std::make_unique<platform::foundation::SystemClock>();
  }
  HostWorld world(options, *clock);
  world.warnAboutSettings(err);
  const CommandContext context = world.context(out, err);

  const int status = [&] {
    if (*list) return listCommand(context);
    if (*timeline) {
      const EntryRequest kind = placeholder ? EntryRequest::placeholder
                                : snapshot  ? EntryRequest::snapshot
                                            : EntryRequest::timeline;
      return timelineCommand(timelineRequest, kind, context);
    }
    if (*render) {
      renderRequest.out = renderOut;
      return renderCommand(renderRequest, context);
    }
    if (*targets) return targetsCommand(targetsRequest, context);
    if (*tap) return tapCommand(tapRequest, x, y, !noWait, context);
    if (*perform) return performCommand(intentName, assignments, !performNoWait, context);
    return optionsCommand(optionsKind, optionsParameter, optionsConfiguration, search, context);
  }();
  world.warnAboutSnapshot(err);
  world.warnAboutFailedWrites(err);
  return status;
}

}  // namespace orvel::host
