// The About window: modal over the page. Only OK, Enter, the close box and another part of the
// program taking over (a click beside the window) close it: Escape does not, as on the desktop.

export function setUpAbout(dialog) {
  dialog.addEventListener("cancel", (event) => event.preventDefault());
  dialog.addEventListener("click", (event) => {
    if (event.target.closest("[data-close]") || event.target === dialog) dialog.close();
  });
  return {
    show() {
      if (!dialog.open) dialog.showModal();
    },
  };
}
