/*
 * Plans and places the cells of a grid whose column widths are fixed numbers. The plan works out
 * column offsets first, then fills rows from left to right and gives each row the height of its
 * tallest cell. Placement recomputes the plan from the same proposal and environment, so its cells
 * match the size the plan reported, and then puts each child in its cell.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutEngine.h"

namespace platform::ui {

LayoutEngine::GridPlan LayoutEngine::planGrid(const GridNode& grid, ProposedSize p,
                                              const EnvironmentValues& env) {
  GridPlan plan;
  plan.children = flattenedChildren(grid.children);
  const std::size_t columns = grid.columns.size();
  // Without columns there is nothing to divide by below; the plan keeps its children but has no
  // rows.
  if (columns == 0) return plan;
  double x = 0;
  for (std::size_t i = 0; i < columns; ++i) {
    plan.columnX.push_back(x);
    x += std::max(0.0, grid.columns[i].size);
    if (i + 1 < columns) x += grid.columns[i].spacing.value_or(kDefaultStackSpacing);
  }
  // An open or infinite width falls back to the columns' own total. A finite one narrower than the
  // columns makes the shift negative when the alignment is centred.
  const double width = p.width && std::isfinite(*p.width) ? std::max(0.0, *p.width) : x;
  const double shift = alignedOffset(grid.alignment, width, x);
  for (double& column : plan.columnX) column += shift;
  const double rowSpacing = grid.spacing.value_or(kDefaultStackSpacing);
  // Rounds up so that a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3 =
  // 3 rows.
  const std::size_t rows = (plan.children.size() + columns - 1) / columns;
  double y = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    double height = 0;
    for (std::size_t column = 0; column < columns; ++column) {
      const std::size_t k = row * columns + column;
      if (k >= plan.children.size()) break;
      const double cellWidth = std::max(0.0, grid.columns[column].size);
      height = std::max(height, size(plan.children[k], {cellWidth, std::nullopt}, env).height);
    }
    plan.rowY.push_back(y);
    plan.rowHeight.push_back(height);
    y += height + (row + 1 < rows ? rowSpacing : 0);
  }
  plan.size = {width, y};
  return plan;
}

std::vector<LayoutNode> LayoutEngine::placeGrid(const GridNode& grid, ProposedSize p, Rect frame,
                                                const EnvironmentValues& env) {
  const GridPlan plan = planGrid(grid, p, env);
  std::vector<LayoutNode> placed;
  const std::size_t columns = grid.columns.size();
  for (std::size_t k = 0; k < plan.children.size() && columns > 0; ++k) {
    const std::size_t row = k / columns, column = k % columns;
    const double cellWidth = std::max(0.0, grid.columns[column].size);
    const Rect cell{{frame.minX() + plan.columnX[column], frame.minY() + plan.rowY[row]},
                    {cellWidth, plan.rowHeight[row]}};
    // The child gets the same proposal as in the plan, column width and open height, and is
    // centred in the row's full height.
    placed.push_back(
        placeAligned(plan.children[k], {cellWidth, std::nullopt}, cell, Alignment::center, env));
  }
  return placed;
}

}  // namespace platform::ui
