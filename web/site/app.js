// The page's start: the engine loaded, the frame built from its description, the layout chosen
// once from the browser window's size, the exercise window opened from the Programs menu, and
// the service worker that keeps the site for offline use.
import { setUpAbout } from "./about.js";
import { EngineLoadError, chooseProblems, chooseSeed, exerciseMaker, loadEngine } from "./engine.js";
import { ExerciseWindow } from "./exercise-window.js";
import { buildLanguageMenu, preferredLanguages } from "./language-menu.js";
import { setUpMenu } from "./menu.js";
import { LearningPlatform, packageSettings, searchOf } from "./learning-platform.js";
import { RecordedExercise, isSession, storedSession } from "./recorded-exercise.js";
import { sessionNames } from "./session-code.js";
import { buildAbout, buildMenu, buildWelcome, describeMenu } from "./shell-windows.js";
import { TonePlayer } from "./tone-player.js";
import { watchForNewVersion } from "./site-update.js";
import { fitStaticWindow } from "./window-fit.js";

const workspace = document.getElementById("workspace");

// A seed or a list of problems in the address that is none: the page says so in the top bar.
function showNotice(text) {
  const notice = document.createElement("p");
  notice.className = "notice";
  notice.setAttribute("role", "status");
  notice.textContent = text;
  document.querySelector(".top-bar").append(notice);
}

// When the program cannot start, the page says why and what to do (the index page shows it).
function showLoadError(error) {
  showStartFailure(error instanceof EngineLoadError ? error.message :
    `Something went wrong while it started (${error.message}). Reload the page; if this happens again, ` +
    "please report it on the project's issue tracker.");
}

// The frame's texts in the student's language: the address's (or the package's) choice, the
// remembered one, or the browser's.
function describeFrame(engine, search) {
  engine.chooseLanguage(preferredLanguages(search));
  const shell = engine.shell();
  document.documentElement.lang = shell.language;
  document.title = shell.productName;
  document.getElementById("product").textContent = shell.productName;
  document.getElementById("menus").setAttribute("aria-label", shell.texts.menus);
  return shell;
}

// A reload in the middle of a program comes back to the same screen, and so does a relaunch
// from the learning platform: the session kept, or null.
function keptSession(engine, platform, search) {
  if (!platform) return storedSession(search);
  const kept = platform.start(sessionNames(engine));
  return isSession(kept) ? kept : null;
}

// The run's layout, seed and problems: those of the kept session, or chosen from the screen and
// the address, which the top bar says it could not read.
function chooseRun(engine, shell, search, resumed) {
  const layout = resumed?.layout ?? engine.layoutFor(window.innerWidth, window.innerHeight);
  document.documentElement.dataset.layout = layout;
  const { seed, refused = null } = resumed ?? chooseSeed(search);
  if (refused !== null) showNotice(shell.texts.seedRefused.replace("{seed}", refused));
  const chosen = resumed ?? chooseProblems(engine, search);
  if (chosen.refused) showNotice(shell.texts.problemsRefused.replace("{problems}", chosen.refused).replace("{reason}", chosen.reason));
  return { search, layout, seed, problems: chosen.problems };
}

// The address names the program on screen, so that a reload or a shared link opens what the
// student sees; with the window closed it names none.
function showInAddress(command) {
  const fragment = command ? `#${command}` : "";
  if (location.hash !== fragment) history.replaceState(history.state, "", `${location.pathname}${location.search}${fragment}`);
}

// A window that closes hands the focus to the first menu, where the student goes on.
const focusMenus = () => document.querySelector("#menus .menu-button")?.focus();

// The run's exercise, with the inputs of the kept session, in its window (once made).
function makeExerciseWindow(engine, shell, run, resumed, platform) {
  return Promise.resolve(exerciseMaker(engine, run.layout, run.seed, run.problems)).then((make) => {
    const watch = platform ? (input, made) => platform.seeInput(input, made) : null;
    const exercise = new RecordedExercise(make, run, window.devicePixelRatio, resumed?.inputs, watch);
    platform?.watch(exercise);
    const shown = new ExerciseWindow(exercise, workspace, focusMenus, shell.texts, new TonePlayer(engine.toneRate()));
    shown.onProgram = showInAddress;
    return shown;
  });
}

// A window of fixed content built the first time it is asked for: nothing of it is needed before.
function builtWhenAsked(build) {
  let built = null;
  return { get: () => (built ??= build()), get built() { return built; } };
}

// The welcome window, built and placed when it first shows; its close box hands on to the menus.
function welcomeWindow(shell) {
  const lazy = builtWhenAsked(() => {
    const welcome = buildWelcome(shell.welcome, shell.texts);
    welcome.querySelector(".close-box").addEventListener("click", () => {
      welcome.remove();
      focusMenus();
    });
    return welcome;
  });
  return {
    show() {
      workspace.append(lazy.get());
      fitStaticWindow(lazy.built, shell.welcome, workspace);
    },
    remove: () => lazy.built?.remove(),
    fit: () => lazy.built && fitStaticWindow(lazy.built, shell.welcome, workspace),
  };
}

// About, built when first asked for; closing it goes back into the exercise window, where the
// digits answer, or with none open to the menus.
function aboutWindow(shell, exerciseWindow) {
  const lazy = builtWhenAsked(() => {
    const dialog = buildAbout(shell.about, shell.texts);
    document.body.append(dialog);
    fitStaticWindow(dialog, shell.about, workspace);
    dialog.addEventListener("close", () => exerciseWindow.then((exercise) => exercise.takeFocus() || focusMenus()));
    return { dialog, about: setUpAbout(dialog) };
  });
  return {
    show: () => lazy.get().about.show(),
    fit: () => lazy.built && fitStaticWindow(lazy.built.dialog, shell.about, workspace),
  };
}

// The programs of the menus, by command.
function programsOf(shell) {
  const programs = new Map();
  for (const menu of shell.menus) for (const item of menu.items) if (item.program) programs.set(item.command, item.program);
  return programs;
}

// What a menu command does: About, or a program opened in the exercise window.
function commandRunner(programs, exerciseWindow, welcome, about) {
  return async (command) => {
    if (command === "about") {
      about.show();
      return;
    }
    const exercise = await exerciseWindow;
    if (exercise.isOpen) {
      // A running program is never restarted, from the menu or the address, which keeps naming it.
      showInAddress(exercise.program);
      return;
    }
    welcome.remove();
    exercise.open(programs.get(command));
  };
}

// The menu bar's titles, each menu's items described when it is first opened.
function buildMenus(shell, run, exerciseWindow) {
  const nav = document.getElementById("menus");
  for (const menu of shell.menus) {
    const { button, list } = buildMenu(menu);
    nav.append(button, list);
    setUpMenu(button, list, run, () => exerciseWindow.then((exercise) => exercise.takeFocus() || button.focus()),
      () => describeMenu(list, menu));
  }
}

// The first screen: the kept session's program, the program the address or the package names,
// or the welcome window.
async function openAtStart(resumed, programAtStart, exerciseWindow, run, welcome) {
  const resuming = resumed ? await exerciseWindow : null;
  if (resuming?.exercise.open) resuming.resume();
  else if (programAtStart !== null) await run(programAtStart);
  else welcome.show();
}

// A resize, a turn of the device or a zoom fits the windows again, once a frame.
function fitOnResize(windows) {
  let fitting = false;
  const fitAll = () => {
    if (fitting) return;
    fitting = true;
    requestAnimationFrame(async () => {
      fitting = false;
      windows.welcome.fit();
      windows.about.fit();
      (await windows.exercise).fitToScreen();
    });
  };
  window.addEventListener("resize", fitAll);
  watchPixelRatio(fitAll);
}

async function start() {
  const engine = await loadEngine();
  // Inside a learning platform's package, the package chose the program, problems and language.
  const settings = packageSettings();
  const search = settings ? searchOf(settings, location.search) : location.search;
  const shell = describeFrame(engine, search);
  const platform = settings ? LearningPlatform.connect(settings) : null;
  document.querySelector(".top-bar").append(buildLanguageMenu(shell, () => platform?.keepOpenForReload()));
  const resumed = keptSession(engine, platform, search);
  const exerciseWindow = makeExerciseWindow(engine, shell, chooseRun(engine, shell, search, resumed), resumed, platform);
  const programs = programsOf(shell);
  // An address ending in #introduction or #practice opens that program, with no welcome first,
  // and so does a package, with the program it was made for.
  const programOfAddress = () => (programs.has(location.hash.slice(1)) ? location.hash.slice(1) : null);
  const programAtStart = programOfAddress() ?? (programs.has(settings?.program) ? settings.program : null);
  const welcome = welcomeWindow(shell);
  const about = aboutWindow(shell, exerciseWindow);
  const run = commandRunner(programs, exerciseWindow, welcome, about);
  buildMenus(shell, run, exerciseWindow);
  await openAtStart(resumed, programAtStart, exerciseWindow, run, welcome);
  window.addEventListener("hashchange", async () => {
    if (programOfAddress() !== null) run(programOfAddress());
    else showInAddress((await exerciseWindow).program);
  });
  fitOnResize({ welcome, about, exercise: exerciseWindow });
  document.documentElement.dataset.ready = "true";
  // Once the engine is ready, so that the copies for offline use never slow the first visit.
  await exerciseWindow;
  // A package is served by the platform, which keeps no offline copy.
  if (!settings && "serviceWorker" in navigator) watchForNewVersion(navigator.serviceWorker, document.querySelector(".top-bar"), shell.texts);
}

// A window moved to a screen of another density changes the pixel ratio without a resize.
function watchPixelRatio(onChange) {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  query.addEventListener("change", () => {
    onChange();
    watchPixelRatio(onChange);
  }, { once: true });
}

start().catch((error) => {
  showLoadError(error);
  // A fault of the page itself, not of where it is hosted, goes to the console too.
  if (!(error instanceof EngineLoadError)) console.error(error);
});
