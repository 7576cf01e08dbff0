#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/Node.h"
#include "platform/ui/ProposedSize.h"
#include "platform/ui/TextMeasurer.h"

namespace platform::ui {

// The proposal-and-response layout of one tree. `size` answers what a view chooses for a
// proposal (remembered per node, environment and proposal, since stacks ask their children more
// than once); `place` builds the laid-out tree. Each family of nodes has its own file:
// LayoutEngine.cpp (dispatch and leaves), StackLayout.cpp, FrameLayout.cpp, TextLayout.cpp.
class LayoutEngine {
 public:
  // A text of runs set on its one line: the line, each run on it, and whether it was cut.
  struct FittedRuns {
    TextBlock block;
    std::vector<PlacedTextRun> runs;
    bool truncated = false;
  };

  LayoutEngine(const TextMeasurer& measurer, Rect canvas) : measurer_(measurer), canvas_(canvas) {}

  // `axis` is the axis of the stack the view sits in directly, if any (spacers grow along it).
  [[nodiscard]] Size size(const View& view, ProposedSize proposal, const EnvironmentValues& env,
                          std::optional<StackAxis> axis = std::nullopt);
  [[nodiscard]] LayoutNode place(const View& view, ProposedSize proposal, Point origin,
                                 const EnvironmentValues& env,
                                 std::optional<StackAxis> axis = std::nullopt);

  // The text of `node` fitted to `proposal`: shrunk towards the minimum scale factor first, then
  // cut with "…".
  [[nodiscard]] TextBlock fitText(const TextNode& node, ProposedSize proposal,
                                  const EnvironmentValues& env);

 private:
  struct StackPlan {
    std::vector<View> children;
    std::vector<ProposedSize> proposals;
    std::vector<Size> sizes;
    std::vector<double> spacingBefore;
    Size size;
  };

  [[nodiscard]] Size computeSize(const View& view, ProposedSize proposal,
                                 const EnvironmentValues& env, std::optional<StackAxis> axis);
  [[nodiscard]] View resolveReader(const View& view, const EnvironmentReaderNode& reader,
                                   const EnvironmentValues& env);
  // A text of runs fitted to `proposal` (TextLayout.cpp).
  [[nodiscard]] FittedRuns fitRuns(const TextRunsNode& node, ProposedSize proposal,
                                   const EnvironmentValues& env);

  struct GridPlan {
    std::vector<View> children;
    std::vector<double> columnX;
    std::vector<double> rowY;
    std::vector<double> rowHeight;
    Size size;
  };

  // A timer's text at the clock's moment, as a plain text view.
  [[nodiscard]] View timerView(const TimerTextNode& timer, const EnvironmentValues& env);
  [[nodiscard]] const View* chooseFit(const ViewThatFitsNode& fits, ProposedSize proposal,
                                      const EnvironmentValues& env);
  // GridLayout.cpp
  [[nodiscard]] GridPlan planGrid(const GridNode& grid, ProposedSize proposal,
                                  const EnvironmentValues& env);
  [[nodiscard]] std::vector<LayoutNode> placeGrid(const GridNode& grid, ProposedSize proposal,
                                                  Rect frame, const EnvironmentValues& env);

  // A system symbol's glyph as one line in the symbol font, sized by the font around it.
  [[nodiscard]] TextBlock symbolGlyph(const std::string& glyph, const EnvironmentValues& env) const;
  [[nodiscard]] View controlBody(const ControlNode& control, const EnvironmentValues& env) const;

  // StackLayout.cpp
  [[nodiscard]] StackPlan planStack(const StackNode& stack, ProposedSize proposal,
                                    const EnvironmentValues& env);
  void distributeMainAxis(StackPlan& plan, StackAxis axis, double main, std::optional<double> cross,
                          const EnvironmentValues& env);
  [[nodiscard]] std::vector<LayoutNode> placeStack(const StackNode& stack, ProposedSize proposal,
                                                   Rect frame, const EnvironmentValues& env);
  [[nodiscard]] std::vector<LayoutNode> placeLinear(const StackNode& stack, const StackPlan& plan,
                                                    Rect frame, const EnvironmentValues& env);

  // FrameLayout.cpp. What each wrapper offers its child: one rule, used both to size the wrapper
  // and to place its child.
  [[nodiscard]] static ProposedSize childProposal(const FrameNode& frame, ProposedSize proposal);
  [[nodiscard]] static ProposedSize childProposal(const FlexFrameNode& frame,
                                                  ProposedSize proposal);
  [[nodiscard]] static ProposedSize childProposal(const PaddingNode& padding,
                                                  ProposedSize proposal);
  [[nodiscard]] static ProposedSize childProposal(const FixedSizeNode& fixed,
                                                  ProposedSize proposal);
  [[nodiscard]] ProposedSize childProposal(const AspectRatioNode& aspect, ProposedSize proposal,
                                           const EnvironmentValues& env);
  [[nodiscard]] Size sizeFlexFrame(const FlexFrameNode& frame, ProposedSize proposal,
                                   const EnvironmentValues& env);
  [[nodiscard]] LayoutNode placeAligned(const View& child, ProposedSize proposal, Rect frame,
                                        Alignment alignment, const EnvironmentValues& env);
  // A content placed as offered, and a view over it (a decoration, a mask) offered its frame.
  [[nodiscard]] std::vector<LayoutNode> placeOverlaid(const View& content, const View& overlay,
                                                      Alignment alignment, ProposedSize proposal,
                                                      Rect frame, const EnvironmentValues& env);
  [[nodiscard]] std::vector<LayoutNode> placeChildren(const View& view, ProposedSize proposal,
                                                      Rect frame, const EnvironmentValues& env,
                                                      std::optional<StackAxis> axis);
  // The environment the view's children see, made once per node and environment: asked again,
  // it gives the same table, so that what is remembered of the views below it is found again.
  [[nodiscard]] EnvironmentValues environmentBelow(const View& view, const EnvironmentValues& env);

  const TextMeasurer& measurer_;
  Rect canvas_;
  using Key =
      std::tuple<const Node*, const void*, std::optional<double>, std::optional<double>, int>;
  struct Remembered {
    Size size;
    // Keep the node and environment alive so their addresses are never reused for another key.
    std::shared_ptr<const Node> node;
    std::shared_ptr<const void> environment;
  };
  std::map<Key, Remembered> sizes_;
  struct Resolved {
    View content;
    std::shared_ptr<const Node> node;
    std::shared_ptr<const void> environment;
  };
  std::map<std::pair<const Node*, const void*>, Resolved> readers_;
  struct Derived {
    EnvironmentValues values;
    std::shared_ptr<const Node> node;
    std::shared_ptr<const void> environment;
  };
  std::map<std::pair<const Node*, const void*>, Derived> environments_;
  std::map<std::pair<const void*, double>, View> timers_;
};

// Children as a stack or grid lays them out: groups and ForEach joined child by child, empty
// views left out.
[[nodiscard]] std::vector<View> flattenedChildren(const std::vector<View>& views);

// A group on its own stacks its children vertically.
[[nodiscard]] StackNode groupAsStack(const GroupNode& group);

// The font texts and symbols are set in: the environment's, or the body font, at the
// environment's type size.
[[nodiscard]] Font environmentFont(const EnvironmentValues& env);

// The view a node wraps (a modifier's child, a decoration's base), if it wraps one.
[[nodiscard]] const View* wrappedChild(const Node& node);

// The environment a node's children see (the node's own overrides applied).
[[nodiscard]] EnvironmentValues childEnvironment(const Node& node, const EnvironmentValues& env);

// The offset that places `child` at `alignment` inside `container`.
[[nodiscard]] double alignedOffset(HorizontalAlignment alignment, double container, double child);
[[nodiscard]] double alignedOffset(VerticalAlignment alignment, double container, double child);

}  // namespace platform::ui
