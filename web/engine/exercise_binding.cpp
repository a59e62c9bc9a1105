// The page's API: `Module.shell()`, `Module.layoutFor(width, height)`, `Module.toneRate()`,
// `Module.parseProblems(text)`, `Module.form(layout)`, `Module.inputs()` and `new Module.Exercise(layout, seed,
// devicePixelRatio, captionAdvances)` with its methods: the inputs of the table in exercise_inputs.h, and
// `events()`, what the last of them did; the Watch view's part in watch_binding.cpp.
// Forms, the frame and views cross as embind value objects: plain JavaScript objects, their
// lists arrays and an absent colour null.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "css_pixels.h"
#include "exercise/hearing/curve_tone.h"
#include "exercise/problems/problem_list.h"
#include "exercise_inputs.h"
#include "page_key.h"
#include "raster_pixels.h"
#include "shell/layout_choice.h"
#include "shell_description.h"
#include "watch_binding.h"
#include "ui/catalogue.h"
#include "web_exercise.h"
#include "web_names.h"

namespace curvata {
namespace {

using emscripten::val;

// Stands in for a constructor on the page's side: the layout arrives by name and the JavaScript
// array is copied into a vector that lives only for this call. The new object belongs to the
// JavaScript handle, so it stays in wasm memory until the page calls `delete()` on it.
WebExercise* MakeExercise(const std::string& layout, unsigned seed, double devicePixelRatio, const val& advances) {
  const std::vector<double> widths = emscripten::vecFromJSArray<double>(advances);
  return new WebExercise(LayoutNamed(layout), seed, devicePixelRatio, widths);
}

// A list as a JavaScript array of its items, each converted by its own registration.
template <typename T>
val ArrayOf(const std::vector<T>& items) {
  val array = val::array();
  // Wrapping an item in val converts it on the spot, so the array stays valid after the C++ list
  // is gone. An empty list gives an empty array, not null.
  for (const T& item : items) array.call<void>("push", val(item));
  return array;
}

// The page only reads these objects: a field it would write back has nowhere to go.
template <typename T>
void ReadOnly(T&, val) {}

// The list is chosen by a template argument, not a function argument, so each list field gets a
// plain function of its own whose address embind can take as a getter.
template <typename Owner, typename Item, std::vector<Item> Owner::*List>
val ListOf(const Owner& owner) {
  return ArrayOf(owner.*List);
}

// Both outcomes have to share one return type, hence val: the text is read only when the optional
// holds one, and the page tests for null.
val ColorOf(const FormControl& control) { return control.color ? val(*control.color) : val::null(); }

// The first of the page's preferred languages that the catalogue has; returns its code.
std::string ChooseLanguageOf(const val& preferred) {
  return std::string(ChooseLanguage(emscripten::vecFromJSArray<std::string>(preferred)));
}

// The layout for a browser window of this many CSS pixels when the page loads.
std::string LayoutFor(int width, int height) {
  // The window is described as a screen of 15 twips to the pixel on both axes. Zooming a page in
  // leaves it fewer CSS pixels, so it then counts as a smaller screen.
  return NameOf(LayoutForScreen({width, height, kCssTwipsPerPixel, kCssTwipsPerPixel}));
}

std::string FocusAfterInput(const WebExercise& exercise, const std::string& name, int index) {
  return exercise.FocusAfterInput(name, index);
}
int CanvasWidth(const WebExercise& exercise) { return exercise.Canvas().Width(); }

// The device pixels written since the last call, as { left, top, width, height } (width 0: none).
val TakeCanvasChange(WebExercise& exercise) { return ChangeOf(exercise.TakeCanvasChange()); }
int CanvasHeight(const WebExercise& exercise) { return exercise.Canvas().Height(); }

// The tone of graph n, empty when there is nothing to hear.
val Listen(const WebExercise& exercise, int number) { return SamplesOf(exercise.Tone(number)); }

// The keyboard pen's tone after it moved, empty when it did not.
val PenToneOf(const WebExercise& exercise) { return SamplesOf(exercise.PenTone()); }

// The arrays from Listen and PenToneOf carry samples alone, so the page needs this rate to play
// them.
int ToneRate() { return kToneRate; }

// What a key does to the window now, by the core's key map.
PageKeyInput KeyInputOnPage(const WebExercise& exercise, const PageKey& key) {
  return PageKeyInputOf(key, exercise.Window());
}

val SketchHeights(const WebExercise& exercise) {
  val array = val::array();
  for (double h : exercise.SketchHeights()) array.call<void>("push", std::isnan(h) ? val::null() : val(h));
  return array;
}

// What an input did, as the page reads it: { kind, ... } with the fields of its kind.
val ValueOf(const ExerciseEvent& event) {
  val value = val::object();
  const auto judged = [&](const char* kind, int problem, bool right, const std::string& story) {
    value.set("kind", kind);
    value.set("problem", problem);
    value.set("right", right);
    value.set("story", story);
  };
  std::visit(
      [&](const auto& e) {
        using Kind = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<Kind, PickJudged>) {
          judged("pick", e.problem, e.right, e.story);
          value.set("number", e.number);
          value.set("curve", CurveName(e.slot));
        } else if constexpr (std::is_same_v<Kind, SketchChecked>) {
          judged("check", e.problem, e.right, e.story);
          value.set("sketch", e.sketch);
        } else if constexpr (std::is_same_v<Kind, PassEnded>) {
          value.set("kind", "passEnded");
          value.set("missed", e.missed);
        } else {
          value.set("kind", "finished");
        }
      },
      event);
  return value;
}

// The events of the exercise's last input.
val EventsOf(const WebExercise& exercise) {
  val array = val::array();
  for (const ExerciseEvent& event : exercise.Events()) array.call<void>("push", ValueOf(event));
  return array;
}

val Inputs() { return ArrayOf(DescribeInputs()); }
// The same list from an exercise, for what records its inputs.
val InputsOf(const WebExercise&) { return Inputs(); }

// The exercise window's form in a layout, as an exercise in it describes it.
FormDescription FormOf(const std::string& layout) { return DescribeForm(LayoutNamed(layout)); }

// A teacher's list of problems, "1,4,7-10", as { problems, error } in the chosen language.
ProblemList ParseProblems(const std::string& text) { return ParseProblemList(text); }

// Takes a plain array of numbers, the same form in which ParseProblems returns its `problems`, so
// that list can be handed straight back.
void ChooseProblems(WebExercise& exercise, const val& problems) {
  exercise.ChooseProblems(emscripten::vecFromJSArray<int>(problems));
}

// A view of the pixels inside wasm memory: valid until memory grows.
val CanvasPixels(const WebExercise& exercise) { return PixelsOf(exercise.Canvas()); }

}  // namespace

EMSCRIPTEN_BINDINGS(curvata) {
  using emscripten::value_object;
  value_object<FormFont>("FormFont")
      .field("family", &FormFont::family)
      .field("px", &FormFont::px)
      .field("bold", &FormFont::bold)
      .field("italic", &FormFont::italic)
      .field("underline", &FormFont::underline);
  value_object<FormControl>("FormControl")
      .field("name", &FormControl::name)
      .field("index", &FormControl::index)
      .field("kind", &FormControl::kind)
      .field("caption", &FormControl::caption)
      .field("left", &FormControl::left)
      .field("top", &FormControl::top)
      .field("width", &FormControl::width)
      .field("height", &FormControl::height)
      .field("font", &FormControl::font)
      .field("color", &ColorOf, &ReadOnly<FormControl>)
      .field("transparent", &FormControl::transparent)
      .field("align", &FormControl::align)
      .field("wordWrap", &FormControl::wordWrap)
      .field("autoSize", &FormControl::autoSize)
      .field("press", &FormControl::press)
      .field("placeholder", &FormControl::placeholder)
      .field("readingRank", &FormControl::readingRank)
      .field("description", &FormControl::description)
      .field("announced", &FormControl::announced)
      .field("onGraph", &FormControl::onGraph)
      .field("namedBy", &FormControl::namedBy)
      .field("offer", &FormControl::offer);
  value_object<FormDescription>("FormDescription")
      .field("name", &FormDescription::name)
      .field("caption", &FormDescription::caption)
      .field("clientWidth", &FormDescription::clientWidth)
      .field("clientHeight", &FormDescription::clientHeight)
      .field("controls", &ListOf<FormDescription, FormControl, &FormDescription::controls>,
             &ReadOnly<FormDescription>);
  value_object<MenuItem>("MenuItem")
      .field("name", &MenuItem::name)
      .field("caption", &MenuItem::caption)
      .field("accessKey", &MenuItem::accessKey)
      .field("separator", &MenuItem::separator)
      .field("command", &MenuItem::command)
      .field("program", &MenuItem::program);
  value_object<Menu>("Menu")
      .field("name", &Menu::name)
      .field("caption", &Menu::caption)
      .field("accessKey", &Menu::accessKey)
      .field("items", &ListOf<Menu, MenuItem, &Menu::items>, &ReadOnly<Menu>);
  value_object<PageTexts>("PageTexts")
      .field("menus", &PageTexts::menus)
      .field("language", &PageTexts::language)
      .field("closeWindow", &PageTexts::closeWindow)
      .field("newVersion", &PageTexts::newVersion)
      .field("reload", &PageTexts::reload)
      .field("seedRefused", &PageTexts::seedRefused)
      .field("problemsRefused", &PageTexts::problemsRefused)
      .field("hearingGraphs", &PageTexts::hearingGraphs)
      .field("listenToGraph", &PageTexts::listenToGraph)
      .field("cannotStart", &PageTexts::cannotStart)
      .field("startAdvice", &PageTexts::startAdvice)
      .field("allowScripts", &PageTexts::allowScripts);
  value_object<LanguageChoice>("LanguageChoice").field("code", &LanguageChoice::code).field("name", &LanguageChoice::name);
  value_object<ShellDescription>("ShellDescription")
      .field("productName", &ShellDescription::productName)
      .field("language", &ShellDescription::language)
      .field("languages", &ListOf<ShellDescription, LanguageChoice, &ShellDescription::languages>,
             &ReadOnly<ShellDescription>)
      .field("texts", &ShellDescription::texts)
      .field("menus", &ListOf<ShellDescription, Menu, &ShellDescription::menus>, &ReadOnly<ShellDescription>)
      .field("welcome", &ShellDescription::welcome)
      .field("about", &ShellDescription::about);
  value_object<CaptionLine>("CaptionLine")
      .field("x", &CaptionLine::x)
      .field("y", &CaptionLine::y)
      .field("text", &CaptionLine::text);
  value_object<ControlSnapshot>("ControlSnapshot")
      .field("text", &ControlSnapshot::text)
      .field("visible", &ControlSnapshot::visible)
      .field("enabled", &ControlSnapshot::enabled)
      .field("border", &ControlSnapshot::border)
      .field("reach", &ControlSnapshot::reach)
      .field("left", &ControlSnapshot::left)
      .field("top", &ControlSnapshot::top)
      .field("description", &ControlSnapshot::description);
  value_object<ViewSnapshot>("ViewSnapshot")
      .field("caption", &ViewSnapshot::caption)
      .field("defaultButton", &ViewSnapshot::defaultButton)
      .field("graphName", &ViewSnapshot::graphName)
      .field("graphDescription", &ViewSnapshot::graphDescription)
      .field("answersAccepted", &ViewSnapshot::answersAccepted)
      .field("captionLines", &ListOf<ViewSnapshot, CaptionLine, &ViewSnapshot::captionLines>,
             &ReadOnly<ViewSnapshot>)
      .field("verticalWord", &ViewSnapshot::verticalWord)
      .field("program", &ViewSnapshot::program)
      .field("controls", &ListOf<ViewSnapshot, ControlSnapshot, &ViewSnapshot::controls>, &ReadOnly<ViewSnapshot>);

  value_object<PageKey>("PageKey")
      .field("character", &PageKey::character)
      .field("name", &PageKey::name)
      .field("keypad", &PageKey::keypad)
      .field("digitRow", &PageKey::digitRow)
      .field("shift", &PageKey::shift)
      .field("ctrl", &PageKey::ctrl)
      .field("alt", &PageKey::alt)
      .field("meta", &PageKey::meta);
  value_object<PageKeyInput>("PageKeyInput").field("effect", &PageKeyInput::effect).field("value", &PageKeyInput::value);

  value_object<ProblemList>("ProblemList")
      .field("problems", &ListOf<ProblemList, int, &ProblemList::problems>, &ReadOnly<ProblemList>)
      .field("error", &ProblemList::error);
  value_object<InputDescription>("InputDescription")
      .field("name", &InputDescription::name)
      .field("arguments", &ListOf<InputDescription, std::string, &InputDescription::arguments>,
             &ReadOnly<InputDescription>)
      .field("letter", &InputDescription::letter)
      .field("role", &InputDescription::role);
  value_object<PracticePick>("PracticePick")
      .field("problem", &PracticePick::problem)
      .field("curve", &PracticePick::curve)
      .field("sketch", &PracticePick::sketch)
      .field("number", &PracticePick::number)
      .field("right", &PracticePick::right)
      .field("story", &PracticePick::story)
      .field("finished", &PracticePick::finished);

  emscripten::function("parseProblems", &ParseProblems);
  emscripten::function("form", &FormOf);
  emscripten::function("chooseLanguage", &ChooseLanguageOf);
  emscripten::function("shell", &DescribeShell);
  emscripten::function("layoutFor", &LayoutFor);
  emscripten::function("toneRate", &ToneRate);
  emscripten::function("inputs", &Inputs);
  const auto exercise = emscripten::class_<WebExercise>("Exercise");
  RegisterInputs(exercise);
  exercise.constructor(&MakeExercise, emscripten::allow_raw_pointers())
      .function("form", &WebExercise::Form)
      .function("view", &WebExercise::View)
      .function("keyInput", &KeyInputOnPage)
      .function("chooseProblems", &ChooseProblems)
      .function("inputs", &InputsOf)
      .function("events", &EventsOf)
      .function("pickCount", &WebExercise::PickCount)
      .function("lastPick", &WebExercise::LastPick)
      .function("finished", &WebExercise::Finished)
      .function("listen", &Listen)
      .function("penTone", &PenToneOf)
      .function("sketchHeights", &SketchHeights)
      .function("storyOpen", &WebExercise::StoryOpen)
      .function("focusAfterInput", &FocusAfterInput)
      .function("canvasWidth", &CanvasWidth)
      .function("canvasHeight", &CanvasHeight)
      .function("canvasPixels", &CanvasPixels)
      .function("takeCanvasChange", &TakeCanvasChange)
      .function("canvasVersion", &WebExercise::CanvasVersion)
      .function("watchAsked", &WatchAskedOf)
      .function("openWatch", &OpenWatch, emscripten::allow_raw_pointers());
}

}  // namespace curvata
