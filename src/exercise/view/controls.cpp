/*
 * Builds the form data of the exercise window at compile time and answers lookups in it. kTypes
 * holds what a control's elements share, and BuildTable lists one row per element with its place
 * in both layouts, its font and its starting state. BuildOffsets then counts the rows of each
 * control, so that a control and an index lead straight to a row without a search. Those lookups
 * hold only while both tables follow the Control enumeration's order, which static assertions
 * check.
 */
#include "exercise/view/controls.h"

#include <array>

#include "ui/catalogue.h"

namespace curvata {
namespace {

using C = Control;

// Rows follow the enumeration, not the reading order, which the rank alone sets. Ranks may repeat:
// btnNextProblem and btnNextStory are both 14.
constexpr ControlType kTypes[] = {
    {C::btnContinue, "btnContinue", false, 15},
    {C::btnTallerShorter, "btnTallerShorter", false, 6, false, C::lblStoryIntro},
    {C::picVaxis, "picVaxis", false, 0, true},
    {C::btnReviewMissed, "btnReviewMissed", false, 13},
    {C::btnNextProblem, "btnNextProblem", false, 14},
    {C::lblIntGRAnsCk, "lblIntGRAnsCk", false, 3, true},
    {C::lblGRAnsClick, "lblGRAnsClick", false, 2, true},
    {C::lblIntAnsClick, "lblIntAnsClick", false, 9},
    {C::lblAnsClick, "lblAnsClick", false, 8},
    {C::lblNo, "lblNo", true, 10},
    {C::lblRight, "lblRight", true, 11},
    {C::lblStoryIntro, "lblStoryIntro", true, 4},
    {C::lblStory, "lblStory", true, 5},
    {C::lblErrorMess, "lblErrorMess", true, 12},
    {C::lblWhichGraph, "lblWhichGraph", false, 7},
    {C::lblHaxis, "lblHaxis", false, 1, true},
    {C::lblDrawPrompt, "lblDrawPrompt", false, 7},
    {C::btnClear, "btnClear", false, 16},
    {C::btnCheck, "btnCheck", false, 17},
    {C::btnNextStory, "btnNextStory", false, 14},
    {C::btnWatch, "btnWatch", false, 16, false, std::nullopt, true},
    {C::btnWatchStory, "btnWatchStory", false, 16, false, std::nullopt, true},
};
constexpr int kControlTypes = static_cast<int>(std::size(kTypes));

// TypeOf takes the row at the enumerator's value, so a row out of step would hand a control
// another one's name and rank; the assertion below stops the build instead.
constexpr bool TypesFollowTheEnumeration() {
  for (int c = 0; c < kControlTypes; ++c) {
    if (static_cast<int>(kTypes[c].control) != c) return false;
  }
  return true;
}
static_assert(TypesFollowTheEnumeration());

// Room for the elements while the table is built; the table keeps only those it has.
constexpr std::size_t kRoom = 64;

constexpr FontSpec kArial1125{"Arial", 11.25, false};
constexpr FontSpec kArial12{"Arial", 12, false};
constexpr FontSpec kArial12Bold{"Arial", 12, true};

constexpr LabelStyle kPlain{};
constexpr LabelStyle kWrap{true, false, false};
constexpr LabelStyle kFit{false, true, false};
constexpr LabelStyle kWrapFitBorder{true, true, true};

using K = ControlKind;
constexpr auto L = ControlKind::Label;
constexpr auto kCtr = Align::Center;
constexpr auto kLeft = Align::Left;
constexpr std::optional<Color> kText{};  // system window text

// A hidden, disabled placeholder: element 0 of every label array.
constexpr ControlSpec Placeholder(Control c) {
  return {c, 0, L, "", {0, 0, 135, 165}, {0, 0, 135, 165}, kArial1125, kText, false, kLeft,
          kPlain, kPlain, false, false, Press::None, true};
}

// Three numbered labels in a row; `lefts` for the large layout, `smallLefts` for the small one.
struct Row {
  int lefts[3];
  int top;
  int smallLefts[3];
  int smallTop;
  int width;
  int height;
};

// i runs from 1 to 3 while the row's arrays start at 0, hence i - 1. With kUnderRow, i = 2 gives
// left 6240 in the large layout and 7080 in the small one. Labels outside kNumberLabelArrays, such
// as lblNo and lblRight, get Press::None.
constexpr ControlSpec Numbered(Control c, int i, const char* caption, const Row& r, FontSpec font,
                               std::optional<Color> color, bool transparent) {
  return {c, i, L, caption,
          {r.lefts[i - 1], r.top, r.width, r.height},
          {r.smallLefts[i - 1], r.smallTop, r.width, r.height},
          font, color, transparent, kCtr, kPlain, kPlain, false, true,
          IsNumberLabel(c) ? Press::Number : Press::None};
}

constexpr Row kOnGraphRow{{4680, 5160, 5760}, 240, {4680, 5160, 5760}, 240, 375, 300};
constexpr Row kColoredOnGraphRow{{1320, 2040, 2760}, 240, {1320, 2040, 2760}, 240, 375, 300};
constexpr Row kIntUnderRow{{5520, 6240, 6960}, 7125, {6360, 7080, 7800}, 6765, 375, 300};
constexpr Row kUnderRow{{5520, 6240, 6960}, 7125, {6360, 7080, 7800}, 6765, 375, 240};
// Starts 60 twips below the numbers of kUnderRow, whose boxes end at 7125 + 240 = 7365 in the
// large layout and at 7005 in the small one.
constexpr Row kNoRow{{5520, 6240, 6960}, 7425, {6360, 7080, 7800}, 7065, 375, 240};
// Each box is 240 twips wider than its number's in kUnderRow and starts 120 further left, which
// keeps both on one centre: 5400 + 615 / 2 and 5520 + 375 / 2 both make 5707.5.
constexpr Row kRightRow{{5400, 6120, 6840}, 7425, {6240, 6960, 7680}, 7065, 615, 315};

// Indexed by number minus one, for lblGRAnsClick and lblAnsClick alike, so a number below the
// graph has the colour of the same number on it.
constexpr std::array<Color, 3> kNumberColors{kRed, kGreen, kBlue};
constexpr const char* kDigits[] = {"1", "2", "3"};

// Writes four rows and moves n past them. With the placeholder at index 0, labels 1 to 3 stand at
// their own index from the array's first row.
template <typename Fn>
constexpr void AddArray(std::array<ControlSpec, kRoom>& t, int& n, Control c, Fn element) {
  t[n++] = Placeholder(c);
  for (int i = 1; i <= 3; ++i) t[n++] = element(i);
}

struct BuiltTable {
  std::array<ControlSpec, kRoom> rows;
  int size;
};

// A control's elements must stand together by rising index, or TableIsOrdered fails. Captions stay
// untranslated here; ExerciseView::Reset passes them through Tr.
constexpr BuiltTable BuildTable() {
  std::array<ControlSpec, kRoom> t{};
  int n = 0;
  t[n++] = {C::btnContinue, 0, K::Button, N_("Continue"), {7080, 7800, 1575, 390}, {8760, 6840, 1575, 390},
            kArial1125, kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  // The options have no placeholder: index 0 is Taller and index 1 Shorter, the order of
  // kPickTaller and kPickShorter.
  t[n++] = {C::btnTallerShorter, 0, K::Option, N_("Taller"), {4320, 7125, 1095, 525}, {5160, 6765, 1095, 525},
            kArial1125, kText, false, kLeft, kPlain, kPlain, false, true, Press::Option};
  t[n++] = {C::btnTallerShorter, 1, K::Option, N_("Shorter"), {5880, 7125, 1065, 525}, {6720, 6765, 1065, 525},
            kArial1125, kText, false, kLeft, kPlain, kPlain, false, true, Press::Option};
  // The two flags after the styles are visible and enabled. Only this picture and lblHaxis start
  // visible.
  t[n++] = {C::picVaxis, 0, K::Picture, "", {960, 975, 300, 4365}, {1680, 1095, 300, 4365},
            kArial12Bold, kText, false, kLeft, kPlain, kPlain, true, true};
  t[n++] = {C::btnReviewMissed, 0, K::Button, N_("Review Missed Problems"), {300, 7125, 2775, 540},
            {1140, 6765, 2775, 540}, kArial1125, kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  t[n++] = {C::btnNextProblem, 0, K::Button, N_("Next Problem"), {7920, 7125, 2055, 540},
            {8640, 6720, 2055, 540}, kArial1125, kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  AddArray(t, n, C::lblIntGRAnsCk, [](int i) {
    return Numbered(C::lblIntGRAnsCk, i, kDigits[i - 1], kOnGraphRow, kArial12Bold, kBlack, true);
  });
  AddArray(t, n, C::lblGRAnsClick, [](int i) {
    return Numbered(C::lblGRAnsClick, i, kDigits[i - 1], kColoredOnGraphRow, kArial12Bold,
                    kNumberColors[i - 1], true);
  });
  AddArray(t, n, C::lblIntAnsClick, [](int i) {
    return Numbered(C::lblIntAnsClick, i, kDigits[i - 1], kIntUnderRow, kArial12Bold, kBlack, false);
  });
  AddArray(t, n, C::lblAnsClick, [](int i) {
    return Numbered(C::lblAnsClick, i, kDigits[i - 1], kUnderRow, kArial12Bold, kNumberColors[i - 1],
                    false);
  });
  AddArray(t, n, C::lblNo, [](int i) {
    return Numbered(C::lblNo, i, N_("no"), kNoRow, kArial1125, kText, false);
  });
  AddArray(t, n, C::lblRight, [](int i) {
    return Numbered(C::lblRight, i, N_("Right!"), kRightRow, kArial1125, kText, false);
  });
  t[n++] = {C::lblStoryIntro, 0, L, "", {1440, 6525, 8535, 540}, {2280, 6165, 8535, 540}, kArial12, kText,
            false, kCtr, kWrap, kWrap, false, true};
  t[n++] = {C::lblStory, 0, L, "", {1440, 6525, 8535, 465}, {2280, 6165, 8535, 465}, kArial12, kText, false,
            kCtr, kWrap, kWrap, false, true};
  // The small layout gives the message less than half the width, 4170 twips against 8535, so there
  // the label wraps, fits its box to the text and has a frame.
  t[n++] = {C::lblErrorMess, 0, L, "", {1440, 7800, 8535, 690}, {268, 6705, 4170, 300}, kArial1125, kText,
            false, kLeft, kPlain, kWrapFitBorder, false, true};
  t[n++] = {C::lblWhichGraph, 0, L, N_("Which graph?"), {3600, 7125, 1365, 255}, {4620, 6780, 1365, 255},
            kArial1125, kText, false, kLeft, kFit, kFit, false, true};
  t[n++] = {C::lblHaxis, 0, L, "", {1440, 6000, 8535, 315}, {2280, 5640, 8535, 315}, kArial12Bold, kText,
            false, kCtr, kPlain, kPlain, true, true};
  // The prompt leaves room for its longest translation before the buttons.
  t[n++] = {C::lblDrawPrompt, 0, L, N_("Draw the graph of the story."), {1440, 7125, 4215, 255},
            {4620, 6780, 3780, 255}, kArial1125, kText, false, kLeft, kFit, kFit, false, true};
  t[n++] = {C::btnClear, 0, K::Button, N_("Clear"), {5760, 7080, 1200, 450}, {8520, 6720, 1200, 450}, kArial1125,
            kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  t[n++] = {C::btnCheck, 0, K::Button, N_("Check"), {7080, 7080, 1400, 450}, {9840, 6720, 1400, 450}, kArial1125,
            kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  // Has the same corner as btnNextProblem in both layouts, so showing the two together would make
  // them overlap.
  t[n++] = {C::btnNextStory, 0, K::Button, N_("Next Story"), {7920, 7125, 2535, 540}, {8640, 6720, 2535, 540},
            kArial1125, kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  // Where a graph is offered to watch; the offer may move them to where the row has room. In the
  // small layout they stand under the graph, either side of its horizontal caption.
  t[n++] = {C::btnWatch, 0, K::Button, "", {7920, 7125, 2900, 540}, {2280, 5490, 2850, 540}, kArial1125, kText,
            false, kCtr, kPlain, kPlain, false, true, Press::Button};
  t[n++] = {C::btnWatchStory, 0, K::Button, N_("Watch the story's graph"), {4440, 7125, 3390, 540},
            {7800, 5490, 3390, 540}, kArial1125, kText, false, kCtr, kPlain, kPlain, false, true, Press::Button};
  return {t, n};
}

constexpr BuiltTable kBuilt = BuildTable();
static_assert(kBuilt.size <= static_cast<int>(kRoom));
// Cuts off the unused room. Those rows are zeroed, and control 0 is btnContinue, so counting them
// would give that button extra elements.
constexpr std::span<const ControlSpec> kTable(kBuilt.rows.data(), static_cast<std::size_t>(kBuilt.size));

// Each row is counted one slot beyond its control, and the running sum then turns counts into
// starts: btnContinue has 1 row and btnTallerShorter 2, so the first starts are 0, 1 and 3. The
// extra last slot ends up with the table's size, which gives the last control an end too.
constexpr std::array<int, kControlTypes + 1> BuildOffsets() {
  std::array<int, kControlTypes + 1> offsets{};
  for (const ControlSpec& row : kTable) ++offsets[static_cast<int>(row.control) + 1];
  for (int c = 0; c < kControlTypes; ++c) offsets[c + 1] += offsets[c];
  return offsets;
}

constexpr std::array<int, kControlTypes + 1> kOffsets = BuildOffsets();

// The table lists each control's elements together, in the enum's order.
constexpr bool TableIsOrdered() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    const int c = static_cast<int>(kTable[i].control);
    // The row must be where FlatIndex would look for it, so a repeated or skipped index fails as
    // well.
    if (kOffsets[c] + kTable[i].index != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(TableIsOrdered());

}  // namespace

std::span<const ControlType> ControlTypes() { return kTypes; }

std::span<const ControlSpec> ControlTable() { return kTable; }

// Label arrays count their placeholder: lblAnsClick gives 4, and its last valid index is 3.
int ElementCount(Control control) {
  const int c = static_cast<int>(control);
  return kOffsets[c + 1] - kOffsets[c];
}

// Makes no range check, so an index too high can land on another control's row. lblAnsClick starts
// at 18, which puts its number 2 at row 20.
int FlatIndex(Control control, int index) { return kOffsets[static_cast<int>(control)] + index; }

}  // namespace curvata
