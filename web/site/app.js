// The page's start: the layout chosen once from the browser window's size, the menu, the welcome
// and About windows, the exercise window opened from the Programs menu, and the service worker
// that keeps the site for offline use.
import { setUpAbout } from "./about.js";
import { chooseSeed, createExercise } from "./engine.js";
import { ExerciseWindow } from "./exercise-window.js";
import { setUpMenu } from "./menu.js";
import { kProductNotice, labelText } from "./product-texts.js";

// The large layout needs a window of at least 1024 x 768 CSS pixels when the page loads.
const kLargeLayout = { width: 1024, height: 768 };
const layout = window.innerWidth >= kLargeLayout.width && window.innerHeight >= kLargeLayout.height ? "large" : "small";
document.documentElement.dataset.layout = layout;

const kProgramModes = { introduction: 1, practice: 2 };

const workspace = document.getElementById("workspace");
const welcome = document.getElementById("welcome");
const about = setUpAbout(document.getElementById("about"));
// The notice opens with a blank only to follow the version line in About.
document.getElementById("lblCopyright").textContent = labelText(kProductNotice).trim();
welcome.querySelector(".close-box").addEventListener("click", () => welcome.remove());

// The engine loads while the student reads the welcome window.
const exerciseWindow = createExercise(layout, chooseSeed(location.search)).then(
  (exercise) => new ExerciseWindow(exercise, workspace));

async function openProgram(mode) {
  const window = await exerciseWindow;
  if (window.isOpen) return;
  welcome.remove();
  window.open(mode);
}

function run(command) {
  if (command === "about") about.show();
  else openProgram(kProgramModes[command]);
}

setUpMenu(document.getElementById("programs-button"), document.getElementById("programs-menu"), run);

// An address ending in #introduction or #practice opens that program at once.
const startWith = location.hash.slice(1);
if (startWith in kProgramModes) run(startWith);

// Once the engine is ready, so that the copies for offline use never slow the first visit.
if ("serviceWorker" in navigator) exerciseWindow.then(() => navigator.serviceWorker.register("sw.js"));
