// The About window: modal over the page. Only OK, Enter, the close box and another part of the
// program taking over (a click beside the window) close it: Escape does not, as on the desktop.
import { kAboutCaption, kContactLine, kHistoryNote, kThanksNote, labelText, versionLine } from "./product-texts.js";

const kTexts = {
  "about-caption": kAboutCaption,
  lblAbout: kAboutCaption,
  lblAboutContact: kContactLine,
  lblHistory1: kHistoryNote,
  lblHistory2: kThanksNote,
};

export function setUpAbout(dialog) {
  for (const [id, text] of Object.entries(kTexts)) dialog.querySelector(`#${id}`).textContent = text;
  dialog.addEventListener("cancel", (event) => event.preventDefault());
  dialog.addEventListener("click", (event) => {
    if (event.target.closest("[data-close]") || event.target === dialog) dialog.close();
  });
  return {
    show() {
      if (dialog.open) return;
      // The version line is built anew at each opening.
      dialog.querySelector("#lblAboutVersionCopyright").textContent = labelText(versionLine());
      dialog.showModal();
    },
  };
}
