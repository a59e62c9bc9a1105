/*
 * Gathers the page's frame in the language chosen at the time of the call. The texts are
 * translated as they are copied in, so a change of language needs a new DescribeShell. The flat
 * menu table becomes nested menus, with CaptionOf splitting each marked caption into its text and
 * its access key.
 */
#include "shell_description.h"

#include "css_pixels.h"
#include "exercise/state/program.h"
#include "shell/menu_table.h"
#include "shell/page_texts.h"
#include "shell/product_texts.h"
#include "web_names.h"

namespace curvata {
namespace {

struct Caption {
  std::string text;
  std::string accessKey;
};

// '&' marks the access key, "&&" stands for '&' itself; a key is a whole UTF-8 character.
Caption CaptionOf(std::string_view marked) {
  Caption c;
  // "&File" gives the text "File" and the key "F"; "A && B" gives "A & B" and no key. Only the
  // first mark sets the key, though later ones are dropped from the text too, and a lone '&' at
  // the very end stays as text.
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] == '&' && i + 1 < marked.size()) {
      ++i;
      if (marked[i] != '&' && c.accessKey.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character: for "É" (C3 89) the key takes
        // both. i stays on the first byte, so the loop still copies the whole character into the
        // text.
        std::size_t end = i + 1;
        while (end < marked.size() && (static_cast<unsigned char>(marked[end]) & 0xC0) == 0x80) ++end;
        c.accessKey = marked.substr(i, end - i);
      }
    }
    c.text += marked[i];
  }
  return c;
}

MenuItem ItemOf(const MenuEntry& entry) {
  const Caption caption = CaptionOf(Tr(entry.caption));
  // Tested on the table's own caption, so no translation can turn a separator into an item.
  const bool separator = std::string_view(entry.caption) == "-";
  switch (entry.command) {
    case MenuCommand::Introduction:
    case MenuCommand::Practice:
    case MenuCommand::Draw: {
      const Program program = entry.command == MenuCommand::Draw         ? Program::Draw
                              : entry.command == MenuCommand::Practice ? Program::Practice
                                                                       : Program::Introduction;
      return {entry.name, caption.text, caption.accessKey, false, CommandOf(program), static_cast<int>(program)};
    }
    case MenuCommand::About: return {entry.name, caption.text, caption.accessKey, false, "about", 0};
    default: return {entry.name, separator ? "" : caption.text, caption.accessKey, separator, "", 0};
  }
}

}  // namespace

ShellDescription DescribeShell() {
  ShellDescription shell{kProductName, std::string(ChosenLanguage()), {}, {}, {}, DescribeForm(WelcomeForm()),
                         DescribeForm(AboutForm())};
  for (const LanguageName& language : Languages()) shell.languages.push_back({std::string(language.code), std::string(language.name)});
  using namespace page_text;
  // No toolkit draws the page's windows: its About thanks what builds the page.
  for (FormControl& control : shell.about.controls) {
    // Changes only this description's copy; the form data behind AboutForm keeps its text.
    if (control.name == "lblHistory2") control.caption = PageText(std::string(Tr(kPageThanksNote)));
  }
  // Filled by position, and all the fields are strings: two swapped entries would still compile
  // and show the wrong words.
  shell.texts = {std::string(Tr(kMenus)),   std::string(Tr(kLanguage)), std::string(Tr(kCloseWindow)),
                 std::string(Tr(kNewVersion)), std::string(Tr(kReload)), std::string(Tr(kSeedRefused)),
                 std::string(Tr(kProblemsRefused)),
                 std::string(Tr(WelcomeForm().note->text)), std::string(Tr(kListenToGraph)),
                 std::string(Tr(kCannotStart)), std::string(Tr(kStartAdvice)), std::string(Tr(kAllowScripts))};
  // A level 0 row opens a menu and the rows after it are its items, up to the next level 0. The
  // flag skips the items of a menu not on the page, and makes sure back() has a menu to return.
  bool inPageMenu = false;
  for (const MenuEntry& entry : MenuTable()) {
    if (entry.level == 0) {
      inPageMenu = entry.onPage;
      if (!inPageMenu) continue;
      const Caption caption = CaptionOf(Tr(entry.caption));
      shell.menus.push_back({entry.name, caption.text, caption.accessKey, {}});
    } else if (inPageMenu) {
      shell.menus.back().items.push_back(ItemOf(entry));
    }
  }
  return shell;
}

}  // namespace curvata
