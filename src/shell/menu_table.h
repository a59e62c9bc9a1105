#pragma once
// The main window's menus as data: the desktop builds its menu bar from them, the page its top bar.
#include <span>

#include "ui/catalogue.h"

namespace curvata {

enum class MenuCommand { None, Close, Exit, Introduction, Practice, Draw, About };

struct MenuEntry {
  int level;            // 0: a menu of the bar, 1: an item in the menu above it
  const char* name;     // the control's name
  const char* caption;  // '&' marks the access key; "-" is a separator; Tr() gives it translated
  const char* shortcut;
  bool enabled;
  MenuCommand command;
  bool onPage;  // the page's top bar has this menu; the desktop has every one
};

std::span<const MenuEntry> MenuTable();

}  // namespace curvata
