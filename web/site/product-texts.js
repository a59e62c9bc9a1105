// The program's own texts in the welcome and About windows, the same as the desktop's.
export const kVersionMajor = 2;
export const kVersionMinor = 3;

// Two lines joined by character 13; it opens with a blank because the version line runs on into it.
export const kProductNotice = " Copyright \u00A9 2026 The Curvata developers\rFree software under the MIT licence.";
export const kContactLine = "Please report problems and questions on the project's issue tracker.";
export const kHistoryNote =
  "Curvata was first released in 2026. It teaches students to read a graph as the picture of an event.";
export const kThanksNote =
  "Curvata stands on free software. Thanks to the Qt toolkit, which draws every window, and to everyone " +
  "who writes and shares the libraries, compilers and tools that build it.";
export const kAboutCaption = 'About "Curvata"';

// A number as text with a leading blank where a negative number has its sign.
const signedText = (n) => (n < 0 ? "" : " ") + String(n);

export function versionLine() {
  return "This is version" + signedText(kVersionMajor) + "." + String(kVersionMinor) + kProductNotice;
}

// A line break in the texts is character 13; the page breaks lines at "\n".
export const labelText = (text) => text.replaceAll("\r", "\n");
