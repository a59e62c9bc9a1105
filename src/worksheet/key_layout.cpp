/*
 * Stacks equal-height entries down the page, opening a new page whenever the next one would cross
 * the bottom margin.
 */
#include "worksheet/key_layout.h"

namespace curvata {
namespace {

constexpr double kEntryGap = 9;

}  // namespace

KeyLayout LayOutKey(Paper paper, int problemCount) {
  const PaperSpec& spec = SpecOf(paper);
  const double width = spec.width - 2 * kMargin;
  const double bottom = spec.height - kMargin;
  KeyLayout layout{.titlePoints = 16, .textPoints = 10, .lineHeight = 13, .indent = 18,
                   .title = {kMargin, kMargin, width, kKeyTitleHeight}, .pages = {}};
  const double entryHeight = kKeyEntryLines * layout.lineHeight;
  // Starting at the bottom makes the first entry open a page, so back() below has one; no problems
  // means no pages.
  double y = bottom;  // no page yet
  for (int i = 0; i < problemCount; ++i) {
    if (y + entryHeight > bottom) {
      y = layout.pages.empty() ? layout.title.Bottom() : kMargin;
      layout.pages.emplace_back();
    }
    layout.pages.back().push_back({kMargin, y, width, entryHeight});
    y += entryHeight + kEntryGap;
  }
  return layout;
}

}  // namespace curvata
