#include "shell_description.h"

#include "exercise/program.h"
#include "shell/menu_table.h"
#include "shell/product_texts.h"

namespace curvata {
namespace {

struct Caption {
  std::string text;
  std::string accessKey;
};

// '&' marks the access key, "&&" stands for '&' itself.
Caption CaptionOf(const char* marked) {
  Caption c;
  for (const char* p = marked; *p != '\0'; ++p) {
    if (*p == '&' && p[1] != '\0') {
      ++p;
      if (*p != '&' && c.accessKey.empty()) c.accessKey = *p;
    }
    c.text += *p;
  }
  return c;
}

MenuItem ItemOf(const MenuEntry& entry) {
  const Caption caption = CaptionOf(entry.caption);
  const bool separator = std::string_view(entry.caption) == "-";
  switch (entry.command) {
    case MenuCommand::Introduction:
      return {entry.name, caption.text, caption.accessKey, false, "introduction",
              static_cast<int>(Program::Introduction)};
    case MenuCommand::Practice:
      return {entry.name, caption.text, caption.accessKey, false, "practice", static_cast<int>(Program::Practice)};
    case MenuCommand::About: return {entry.name, caption.text, caption.accessKey, false, "about", 0};
    default: return {entry.name, separator ? "" : caption.text, caption.accessKey, separator, "", 0};
  }
}

}  // namespace

ShellDescription DescribeShell() {
  ShellDescription shell{kProductName, {}, DescribeForm(WelcomeForm()), DescribeForm(AboutForm())};
  bool inPageMenu = false;
  for (const MenuEntry& entry : MenuTable()) {
    if (entry.level == 0) {
      inPageMenu = entry.onPage;
      if (!inPageMenu) continue;
      const Caption caption = CaptionOf(entry.caption);
      shell.menus.push_back({entry.name, caption.text, caption.accessKey, {}});
    } else if (inPageMenu) {
      shell.menus.back().items.push_back(ItemOf(entry));
    }
  }
  return shell;
}

}  // namespace curvata
