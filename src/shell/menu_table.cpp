#include "shell/menu_table.h"

namespace curvata {
namespace {

using M = MenuCommand;

constexpr MenuEntry kMenus[] = {
    {0, "mnuFile", "&File", "", true, M::None, false},
    {1, "mnuFileClose", "&Close", "Ctrl+W", true, M::Close, false},
    {1, "mnuFileS2", "-", "", true, M::None, false},
    {1, "mnuFileExit", "E&xit", "", true, M::Exit, false},
    {0, "mnuEdit", "&Edit", "", true, M::None, false},
    {1, "mnuEditUndo", "&Undo", "Ctrl+Z", false, M::None, false},
    {1, "mnuEditS1", "-", "", true, M::None, false},
    {1, "mnuEditItem(0)", "Cu&t", "Ctrl+X", false, M::None, false},
    {1, "mnuEditItem(1)", "C&opy", "Ctrl+C", false, M::None, false},
    {1, "mnuEditItem(2)", "&Paste", "Ctrl+V", false, M::None, false},
    {1, "mnuEditItem(3)", "&Delete", "Del", false, M::None, false},
    {0, "mnuCurvata", "&Programs", "", true, M::None, true},
    {1, "mnuIntro", "Curvata:  &Introduction", "", true, M::Introduction, true},
    {1, "mnuPS0", "-", "", true, M::None, true},
    {1, "mnuPractice", "Curvata:  &Practice Problems", "", true, M::Practice, true},
    {1, "mnuPS1", "-", "", true, M::None, true},
    {1, "mnuAbout", "About Curvata", "", true, M::About, true},
};

}  // namespace

std::span<const MenuEntry> MenuTable() { return kMenus; }

}  // namespace curvata
