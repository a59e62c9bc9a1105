#pragma once
// The page's own words beside its windows, translated like every other text of the program.
#include "ui/catalogue.h"

namespace curvata::page_text {

inline constexpr const char* kMenus = N_("Menus");
inline constexpr const char* kLanguage = N_("Language");
// Translators: the name a screen reader gives a window's close box; {window} is its caption.
inline constexpr const char* kCloseWindow = N_("Close {window}");
inline constexpr const char* kNewVersion = N_("A new version of this page is ready.");
inline constexpr const char* kReload = N_("Reload");
// Translators: a control a screen reader finds after each number under the graph, for a blind
// student on a touch screen, who has no Alt key; {number} is 1, 2 or 3.
inline constexpr const char* kListenToGraph = N_("Listen to graph {number}");
// Translators: About's thanks on the web page, whose windows are the browser's own and whose
// engine Emscripten compiles; the desktop's thank the Qt toolkit instead.
inline constexpr const char* kPageThanksNote =
    N_("Curvata stands on free software. Thanks to Emscripten, which compiles it for the web, and to everyone "
       "who writes and shares the libraries, compilers and tools that build it.");
// Translators: when the page cannot start its program, over what the student can do about it.
inline constexpr const char* kCannotStart = N_("The program could not start");
inline constexpr const char* kStartAdvice =
    N_("Check your connection, then reload the page; if it happens again, tell your teacher.");
// Translators: shown where the browser runs no scripts.
inline constexpr const char* kAllowScripts = N_("This page runs a program: please allow JavaScript.");
// Translators: {seed} is what the page's address gave as the seed.
inline constexpr const char* kSeedRefused =
    N_("The seed in the address, \"{seed}\", is not a whole number from 0 to 4294967295: the problems come in a "
       "random order.");
// Translators: {problems} is what the page's address gave as the list of problems, {reason} why
// it is no list (a message such as "the range 9-7 runs backwards").
inline constexpr const char* kProblemsRefused =
    N_("The problems in the address, \"{problems}\", are no list of problems ({reason}): all twenty are used.");

}  // namespace curvata::page_text
