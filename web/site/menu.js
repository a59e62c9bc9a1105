// The Programs menu: a menu button whose items run commands, by mouse or by keys
// (arrows, Home, End, Enter, Escape), as a desktop menu does.

// `returnFocus` puts the focus back where the student was when the menu closes by a key;
// `describe` puts the items into the menu, which happens when it is first opened.
export function setUpMenu(button, menu, run, returnFocus, describe) {
  const items = () => [...menu.querySelectorAll('[role="menuitem"]')];
  let described = false;

  const close = (refocus) => {
    if (menu.hidden) return;
    menu.hidden = true;
    button.setAttribute("aria-expanded", "false");
    if (refocus) returnFocus();
  };
  const open = (at) => {
    if (!described) describe();
    described = true;
    menu.hidden = false;
    button.setAttribute("aria-expanded", "true");
    const all = items();
    all[(at + all.length) % all.length].focus();
  };
  const choose = (item) => {
    close(true);
    run(item.dataset.command);
  };

  button.addEventListener("click", () => (menu.hidden ? open(0) : close(false)));
  button.addEventListener("keydown", (event) => {
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      open(event.key === "ArrowDown" ? 0 : -1);
    }
  });
  menu.addEventListener("click", (event) => {
    const item = event.target.closest('[role="menuitem"]');
    if (item) choose(item);
  });
  const moves = { ArrowDown: 1, ArrowUp: -1 };
  menu.addEventListener("keydown", (event) => {
    const all = items();
    const at = all.indexOf(document.activeElement);
    if (event.key in moves) {
      all[(at + moves[event.key] + all.length) % all.length].focus();
    } else if (event.key === "Home" || event.key === "End") {
      all[event.key === "Home" ? 0 : all.length - 1].focus();
    } else if (event.key === "Escape") {
      close(true);
    } else if (event.key === "Tab") {
      close(false);
      return;
    } else {
      return;
    }
    event.preventDefault();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target) && event.target !== button) close(false);
  });
}
