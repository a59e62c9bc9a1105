// The frame around the exercise window, built from the engine's description: the top bar's
// menus, the welcome window and the About window.
import { createStaticClient } from "./form-controls.js";

// A close box's name for screen readers: "Close" and the window's caption, in the page's language.
export const closeBoxName = (texts, caption) => texts.closeWindow.replace("{window}", caption);

// A window's title bar: its caption and a close box.
function titleBar(form, captionId, texts) {
  const bar = document.createElement("div");
  bar.className = "title-bar";
  const caption = document.createElement("h2");
  caption.id = captionId;
  caption.textContent = form.caption;
  const closeBox = document.createElement("button");
  closeBox.type = "button";
  closeBox.className = "close-box";
  closeBox.setAttribute("aria-label", closeBoxName(texts, form.caption));
  closeBox.textContent = "×";
  bar.append(caption, closeBox);
  return bar;
}

// A menu button with its list, empty until the menu is first opened (describeMenu).
export function buildMenu(menu) {
  const button = document.createElement("button");
  button.type = "button";
  button.id = `${menu.name}-button`;
  button.className = "menu-button";
  button.textContent = menu.caption;
  button.setAttribute("aria-haspopup", "menu");
  button.setAttribute("aria-expanded", "false");
  const list = document.createElement("ul");
  list.id = `${menu.name}-menu`;
  list.className = "menu";
  list.setAttribute("role", "menu");
  list.hidden = true;
  button.setAttribute("aria-controls", list.id);
  list.setAttribute("aria-labelledby", button.id);
  return { button, list };
}

// The menu's items in its list; each item carries its command.
export function describeMenu(list, menu) {
  for (const item of menu.items) {
    const entry = document.createElement("li");
    if (item.separator) {
      entry.setAttribute("role", "separator");
    } else {
      entry.setAttribute("role", "none");
      const choice = document.createElement("button");
      choice.type = "button";
      choice.id = item.name;
      choice.setAttribute("role", "menuitem");
      choice.dataset.command = item.command;
      choice.textContent = item.caption;
      entry.append(choice);
    }
    list.append(entry);
  }
}

export function buildWelcome(form, texts) {
  const section = document.createElement("section");
  section.id = "welcome";
  section.className = "window";
  section.setAttribute("aria-labelledby", "welcome-caption");
  const help = document.createElement("p");
  help.id = "hearing-graphs";
  help.className = "window-note";
  help.textContent = texts.hearingGraphs;
  section.append(titleBar(form, "welcome-caption", texts), createStaticClient(form), help);
  return section;
}

export function buildAbout(form, texts) {
  const dialog = document.createElement("dialog");
  dialog.id = "about";
  dialog.className = "window";
  dialog.setAttribute("aria-labelledby", "about-caption");
  const bar = titleBar(form, "about-caption", texts);
  bar.querySelector(".close-box").dataset.close = "";
  const client = createStaticClient(form);
  // A label that repeats the window's caption would be read twice: the caption names the dialog.
  for (const label of client.querySelectorAll(".label")) {
    if (label.textContent === form.caption) label.setAttribute("aria-hidden", "true");
  }
  const ok = client.querySelector(".button");
  ok.dataset.close = "";
  ok.autofocus = true;
  ok.classList.add("default");
  dialog.append(bar, client);
  return dialog;
}
