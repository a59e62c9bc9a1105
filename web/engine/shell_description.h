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
  std::string command;  // "introduction", "practice", "draw" or "about"; empty for a separator
  int program;          // the ProgramMode the item starts; 0 for About
};

struct Menu {
  std::string name;
  std::string caption;
  std::string accessKey;
  std::vector<MenuItem> items;
};

// The page's own words, translated; placeholders in braces for the page to fill in.
struct PageTexts {
  std::string menus;
  std::string language;
  std::string closeWindow;  // {window}
  std::string newVersion;
  std::string reload;
  std::string seedRefused;  // {seed}
  std::string problemsRefused;  // {problems}, {reason}
  std::string hearingGraphs;
  std::string listenToGraph;  // {number}
  // What the page says where it cannot start, written into it when the site is built.
  std::string cannotStart;
  std::string startAdvice;
  std::string allowScripts;
};

// A language the page offers: its code and its name in itself.
struct LanguageChoice {
  std::string code;
  std::string name;
};

struct ShellDescription {
  std::string productName;
  std::string language;  // the chosen language's code, for the page's lang attribute
  std::vector<LanguageChoice> languages;
  PageTexts texts;
  std::vector<Menu> menus;  // the page's top bar
  FormDescription welcome;
  FormDescription about;
};

// The frame in the language chosen last.
ShellDescription DescribeShell();

}  // namespace curvata
