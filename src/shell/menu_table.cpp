/*
 * Keeps the menus as one flat list in display order, so a row's place decides which menu it falls
 * under.
 */
#include "shell/menu_table.h"

namespace curvata {
namespace {

using M = MenuCommand;

// An item belongs to the nearest level 0 row above it, so moving a row can change its menu.
// Headings, separators and the disabled Edit items carry M::None. Items share their heading's
// onPage value: File and Edit are left off the page whole, and Programs is kept whole.
constexpr MenuEntry kMenus[] = {
    {0, "mnuFile", N_("&File"), "", true, M::None, false},
    {1, "mnuFileClose", N_("&Close"), "Ctrl+W", true, M::Close, false},
    {1, "mnuFileS2", "-", "", true, M::None, false},
    {1, "mnuFileExit", N_("E&xit"), "", true, M::Exit, false},
    {0, "mnuEdit", N_("&Edit"), "", true, M::None, false},
    {1, "mnuEditUndo", N_("&Undo"), "Ctrl+Z", false, M::None, false},
    {1, "mnuEditS1", "-", "", true, M::None, false},
    {1, "mnuEditItem(0)", N_("Cu&t"), "Ctrl+X", false, M::None, false},
    {1, "mnuEditItem(1)", N_("C&opy"), "Ctrl+C", false, M::None, false},
    {1, "mnuEditItem(2)", N_("&Paste"), "Ctrl+V", false, M::None, false},
    {1, "mnuEditItem(3)", N_("&Delete"), "Del", false, M::None, false},
    {0, "mnuCurvata", N_("&Programs"), "", true, M::None, true},
    {1, "mnuIntro", N_("Curvata:  &Introduction"), "", true, M::Introduction, true},
    {1, "mnuPS0", "-", "", true, M::None, true},
    {1, "mnuPractice", N_("Curvata:  &Practice Problems"), "", true, M::Practice, true},
    {1, "mnuPS2", "-", "", true, M::None, true},
    {1, "mnuDraw", N_("Curvata:  &Draw the Story"), "", true, M::Draw, true},
    {1, "mnuPS1", "-", "", true, M::None, true},
    {1, "mnuAbout", N_("About Curvata"), "", true, M::About, true},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const MenuEntry> MenuTable() { return kMenus; }

}  // namespace curvata
