#pragma once
// The frame around the exercise window as the page builds it: its name, the menus of its top
// bar, and the welcome and About windows' forms.
#include <string>
#include <vector>

#include "form_description.h"

namespace curvata {

struct MenuItem {
  std::string name;
  std::string caption;  // without the access key's mark
  std::string accessKey;
  bool separator;
  std::string command;  // "introduction", "practice" or "about"; empty for a separator
  int program;          // the ProgramMode the item starts; 0 for About
};

struct Menu {
  std::string name;
  std::string caption;
  std::string accessKey;
  std::vector<MenuItem> items;
};

struct ShellDescription {
  std::string productName;
  std::vector<Menu> menus;  // the page's top bar
  FormDescription welcome;
  FormDescription about;
};

ShellDescription DescribeShell();

}  // namespace curvata
