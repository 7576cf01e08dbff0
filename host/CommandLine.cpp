#include "host/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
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
#include "platform/foundation/WorkerThread.h"
#include "platform/ui/SystemSymbol.h"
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

// When the text service of a run is loaded: on first use, or ahead, for a command that lays out
// an entry, on a thread of its own that starts with the run, so that the fonts' set-up overlaps
// the setting up of the run's world and the command's timeline.
enum class TextLoading { onFirstUse, ahead };

// The fonts the widgets set most texts in: the system font at the weights their views take, and
// the font system symbols are drawn with. A service loaded ahead has Pango start choosing their
// faces at once, so that the layout's first texts in each do not wait for the choice.
std::vector<platform::ui::Font> fontsChosenAhead() {
  using platform::ui::Font;
  using platform::ui::FontWeight;
  return {Font::system(13), Font::system(13, FontWeight::Medium),
          Font::system(13, FontWeight::Semibold), platform::ui::symbolFont(Font::system(13))};
}

// The text service of the bundle's fonts configuration, else of the source tree's; loaded once:
// on first use, or ahead on a thread of its own (which also sets up the system font, the one every
// widget draws with).
class TextServiceLoader {
 public:
  TextServiceLoader(platform::foundation::Bundle bundle, TextLoading loading)
      : bundle_(std::move(bundle)) {
    if (loading == TextLoading::ahead) prepare();
  }

  const platform::ui::TextService* get() {
    if (!loaded_) loaded_ = loading_ ? loading_->get() : load();
    return loaded_->get();
  }

  // The service, handed over: the loader has none afterwards.
  std::unique_ptr<platform::ui::TextService> take() {
    (void)get();
    return std::exchange(*loaded_, nullptr);
  }

 private:
  void prepare() {
    try {
      loading_.emplace([this] {
        auto service = load();
        if (service) {
          service->chooseFacesAhead(fontsChosenAhead());
          (void)service->metrics(platform::ui::Font::system(13));
        }
        return service;
      });
    } catch (const std::system_error&) {
      // No thread to be had: loaded on first use instead.
    }
  }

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
  std::optional<platform::foundation::BackgroundWork<std::unique_ptr<platform::ui::TextService>>>
      loading_;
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
  HostWorld(const GlobalOptions& options, const platform::foundation::Clock& clock,
            TextLoading textLoading)
      : lookup_(settingsLookup(options)),
        bundle_(platform::foundation::Bundle::fromEnvironment(lookup_, "/proc/self/exe")),
        textService_(bundle_, textLoading),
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
                  .writeDiagnostics = &writeDiagnostics_} {}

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
                          .takeTextService = [this] { return textService_.take(); },
                          .iconCatalog = iconCatalogLoader(bundle_),
                          .sizes = {},
                          .languages = LanguagePreferences::current(lookup_),
                          .out = out,
                          .err = err};
  }

 private:
  EnvironmentLookup lookup_;
  // First after the settings: the fonts may start loading before the rest of the world is set up.
  platform::foundation::Bundle bundle_;
  TextServiceLoader textService_;
  platform::foundation::AppGroup appGroup_;
  platform::darwin::ContainerNotifier notifier_;
  platform::widgetkit::RecordingWidgetCenter widgetCenter_;
  platform::foundation::WaitingScheduler scheduler_;
  SnapshotDiagnostics snapshotDiagnostics_;
  WriteDiagnostics writeDiagnostics_;
  Services services_;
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

// The command line's options and commands, each read into fields of its own; the fields stay
// where the parser was told to write them, so a command line is never copied or moved.
class CommandLine {
 public:
  CommandLine() {
    app_.require_subcommand(1);
    addGlobalOptions();
    addWidgetCommands();
    addActionCommands();
  }
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // Reads the arguments. Help, and arguments that do not read, end the run: the exit status.
  [[nodiscard]] std::optional<int> parse(int argc, char** argv, std::ostream& out,
                                         std::ostream& err);
  [[nodiscard]] const GlobalOptions& options() const { return options_; }
  // Whether the command lays out an entry, and so sets texts.
  [[nodiscard]] bool laysOut() const { return *render_ || *targets_; }
  // Runs the command the arguments named.
  int run(const CommandContext& context);

 private:
  void addGlobalOptions();
  // list, timeline, render and targets.
  void addWidgetCommands();
  // tap, perform and options.
  void addActionCommands();

  CLI::App app_{"orvel-widgets: the widget host of the Orvel widgets"};
  GlobalOptions options_;

  CLI::App* list_ = nullptr;

  CLI::App* timeline_ = nullptr;
  WidgetRequest timelineRequest_;
  bool placeholder_ = false;
  bool snapshot_ = false;

  CLI::App* render_ = nullptr;
  RenderRequest renderRequest_;
  std::string renderOut_;

  CLI::App* targets_ = nullptr;
  WidgetRequest targetsRequest_;

  CLI::App* tap_ = nullptr;
  WidgetRequest tapRequest_;
  double x_ = 0;
  double y_ = 0;
  bool noWait_ = false;

  CLI::App* perform_ = nullptr;
  std::string intentName_;
  std::vector<std::string> assignments_;
  bool performNoWait_ = false;

  CLI::App* choices_ = nullptr;
  std::string optionsKind_;
  std::string optionsParameter_;
  std::vector<std::string> optionsConfiguration_;
  std::optional<std::string> search_;
};

void CommandLine::addGlobalOptions() {
  auto setting = [&](const char* flag, std::string_view name, const char* help) {
    app_.add_option_function<std::string>(
        flag,
        [this, name](const std::string& value) { options_.settings[std::string(name)] = value; },
        help);
  };
  using platform::foundation::AppGroup;
  setting("--container", AppGroup::kContainerSetting, "the app group container folder");
  setting("--group-id", AppGroup::kIdentifierSetting, "the app group identifier");
  setting("--defaults", AppGroup::kDefaultsFolderSetting, "the shared defaults folder");
  setting("--bundle", platform::foundation::Bundle::kFolderSetting, "the bundle folder");
  app_.add_option_function<std::string>(
      "--at", [this](const std::string& value) { options_.at = value; },
      "the ISO 8601 moment the clock starts at");
}

void CommandLine::addWidgetCommands() {
  list_ = app_.add_subcommand("list", "the bundle's widgets");

  timeline_ = app_.add_subcommand("timeline", "a widget's timeline");
  addWidgetOptions(*timeline_, timelineRequest_, false);
  auto* placeholderFlag =
      timeline_->add_flag("--placeholder", placeholder_, "the placeholder entry");
  timeline_->add_flag("--snapshot", snapshot_, "the snapshot entry")->excludes(placeholderFlag);

  render_ = app_.add_subcommand("render", "draws an entry to PNG");
  addWidgetOptions(*render_, renderRequest_.widget, true);
  render_->add_option("--scheme", renderRequest_.scheme, "light or dark");
  render_->add_option("--mode", renderRequest_.mode, "full, accented or vibrant");
  addNumberOption(*render_, "--scale", renderRequest_.scale, "pixels per point (default 2)");
  render_->add_option("--out", renderOut_, "the PNG file")->required();

  targets_ = app_.add_subcommand("targets", "an entry's tap targets");
  addWidgetOptions(*targets_, targetsRequest_, true);
}

void CommandLine::addActionCommands() {
  tap_ = app_.add_subcommand("tap", "performs what is under a point");
  addWidgetOptions(*tap_, tapRequest_, true);
  addNumberOption(*tap_, "--x", x_, "points from the left")->required();
  addNumberOption(*tap_, "--y", y_, "points from the top")->required();
  tap_->add_flag("--no-wait", noWait_, "do not wait for the delayed reload");

  perform_ = app_.add_subcommand("perform", "runs an action intent");
  perform_->add_option("intent", intentName_, "e.g. ToggleWidgetTaskIntent")->required();
  perform_->add_option("assignments", assignments_, "parameter values NAME=VALUE");
  perform_->add_flag("--no-wait", performNoWait_, "do not wait for the delayed reload");

  choices_ = app_.add_subcommand("options", "a configuration parameter's choices");
  choices_->add_option("kind", optionsKind_, "the widget's kind")->required();
  choices_->add_option("parameter", optionsParameter_, "the parameter's name")->required();
  choices_->add_option("--config", optionsConfiguration_, "a parameter value NAME=VALUE")
      ->allow_extra_args(false);
  choices_->add_option("--search", search_, "text to search for");
}

std::optional<int> CommandLine::parse(int argc, char** argv, std::ostream& out, std::ostream& err) {
  try {
    app_.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    out << app_.help();
    return kExitDone;
  } catch (const CLI::ParseError& e) {
    // A word in the command's place that names no command is named itself.
    if (app_.get_subcommands().empty() && !app_.remaining().empty()) {
      err << "orvel-widgets: no command " << quotedValue(app_.remaining().front())
          << " (list, timeline, render, targets, tap, perform or options)\n";
      return kExitCannotAnswer;
    }
    err << "orvel-widgets: " << platform::foundation::shownText(e.what()) << "\n";
    return kExitCannotAnswer;
  }
  return std::nullopt;
}

int CommandLine::run(const CommandContext& context) {
  if (*list_) return listCommand(context);
  if (*timeline_) {
    const EntryRequest kind = placeholder_ ? EntryRequest::placeholder
                              : snapshot_  ? EntryRequest::snapshot
                                           : EntryRequest::timeline;
    return timelineCommand(timelineRequest_, kind, context);
  }
  if (*render_) {
    renderRequest_.out = renderOut_;
    return renderCommand(renderRequest_, context);
  }
  if (*targets_) return targetsCommand(targetsRequest_, context);
  if (*tap_) return tapCommand(tapRequest_, x_, y_, !noWait_, context);
  if (*perform_) return performCommand(intentName_, assignments_, !performNoWait_, context);
  return optionsCommand(optionsKind_, optionsParameter_, optionsConfiguration_, search_, context);
}

// The clock the run starts with: at `--at` when given, else the system's. None, after the error
// line, when `--at` is not a moment.
std::unique_ptr<platform::foundation::Clock> startingClock(const GlobalOptions& options,
                                                           std::ostream& err) {
  if (!options.at) return std::make_unique<platform::foundation::SystemClock>();
  const auto start = platform::foundation::parseIso8601(*options.at);
  if (!start) {
    err << "orvel-widgets: --at " << quotedValue(*options.at)
        << " is not an ISO 8601 moment with a zone, such as 2026-12-21T09:30:00+08:00\n";
    return nullptr;
  }
  // Whole-second ticks: a run's own work happens exactly at `--at`, so a tap and a render at the
  // same moment agree on it, and a delayed reload still comes due four seconds later.
  return std::make_unique<platform::foundation::StartedClock>(*start, 1.0);
}

}  // namespace

int runCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CommandLine commandLine;
  if (const auto ended = commandLine.parse(argc, argv, out, err)) return *ended;
  const auto clock = startingClock(commandLine.options(), err);
  if (!clock) return kExitCannotAnswer;
  HostWorld world(commandLine.options(), *clock,
                  commandLine.laysOut() ? TextLoading::ahead : TextLoading::onFirstUse);
  world.warnAboutSettings(err);
  const CommandContext context = world.context(out, err);
  const int status = commandLine.run(context);
  world.warnAboutSnapshot(err);
  world.warnAboutFailedWrites(err);
  return status;
}

}  // namespace orvel::host
