// The About window: modal over the page. OK, Enter, Escape (as every dialog on the web), the close
// box and another part of the program taking over (a click beside the window) close it.

export function setUpAbout(dialog) {
  dialog.addEventListener("click", (event) => {
    if (event.target.closest("[data-close]") || event.target === dialog) dialog.close();
  });
  return {
    show() {
      if (!dialog.open) dialog.showModal();
    },
  };
}
