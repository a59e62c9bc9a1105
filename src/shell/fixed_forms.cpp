#include "shell/fixed_forms.h"

#include "shell/product_texts.h"

namespace curvata {
namespace {

// The notice opens with a blank only to follow the version line in About.
std::string WelcomeNotice() { return ProductNotice().substr(1); }

constexpr FormLabel kWelcomeLabels[] = {
    {"lblTitle", kProductName, {3720, 1860, 6495, 765}, {"Cambria", 24, true, true}, kDarkGreen, true},
    {"lblCopyright", "", {3960, 3060, 6015, 690}, {"Arial", 11.25}, {}, true, true, false, false, WelcomeNotice},
    {"lblChooseMenu", kChooseMenu, {120, 4260, 13695, 255}, {"Arial", 11.25, true}},
};

constexpr FontSpec kArial{"Arial", 11.25};

// As wide as a 640 x 480 screen shows of the window, so that its words need no scrolling.
constexpr FormLabel kHearingNote{"lblHearing", kHearingGraphs, {2490, 4860, 9000, 1275}, kArial, {}, true, true, true};

constexpr FormLabel kAboutLabels[] = {
    {"lblAbout", kAboutCaption, {840, 900, 7815, 255}, {"Arial", 11.25, false, false, true}},
    {"lblAboutVersionCopyright", "", {2010, 1650, 5535, 255}, kArial, {}, false, true, false, true, VersionLine},
    {"lblAboutContact", kContactLine, {840, 4050, 7830, 255}, kArial},
    {"lblHistory1", kHistoryNote, {840, 4875, 7815, 780}, kArial, {}, false, false, true},
    {"lblHistory2", kThanksNote, {840, 5925, 7815, 1155}, kArial, {}, false, false, true},
};

constexpr FormButton kAboutButtons[] = {
    {"btnOK", kOk, {4260, 7080, 990, 375}, {"MS Sans Serif", 8.25, true}},
};

constexpr FixedForm kWelcome{"frmHello", kWelcomeCaption, 13980, 8205, kWelcomeLabels, {}, &kHearingNote};
constexpr FixedForm kAbout{"frmAbout", kAboutCaption, 9510, 7920, kAboutLabels, kAboutButtons};

}  // namespace

const FixedForm& WelcomeForm() { return kWelcome; }
const FixedForm& AboutForm() { return kAbout; }

}  // namespace curvata
