// The About window: modal over the page. OK, Enter, Escape (as every dialog on the web), the close
// box and another part of the program taking over (a click beside the window) close it.

export function setUpAbout(dialog) {
  dialog.addEventListener("click", (event) => {
    if (event.target.closest("[data-close]") || event.target === dialog) dialog.close();
  });
  return {
    show() {
      if (dialog.open) return;
      dialog.showModal();
      // OK takes the focus, as on the desktop; a screen lower than the window (a phone held
      // sideways) shows it from its top all the same, its caption and close box first.
      dialog.scrollTop = 0;
    },
  };
}
