// The language menu of the top bar: the program's languages by their own names. A choice is
// remembered in the browser and shown by reloading the page, which keeps the student's place.

const kStorageKey = "curvata-language";

// The languages the student prefers, first first: the address's ?lang=, the one chosen in the
// menu before, then the browser's.
export function preferredLanguages(search) {
  let remembered = null;
  try {
    remembered = localStorage.getItem(kStorageKey);
  } catch {
    // A browser that keeps nothing: the address and the browser's languages still choose.
  }
  const asked = new URLSearchParams(search).get("lang");
  return [asked, remembered, ...navigator.languages].filter((code) => typeof code === "string" && code !== "");
}

// `beforeReload` runs just before the page reloads in the chosen language.
export function buildLanguageMenu(shell, beforeReload = () => {}) {
  const menu = document.createElement("select");
  menu.id = "language";
  menu.className = "language-menu";
  menu.setAttribute("aria-label", shell.texts.language);
  for (const { code, name } of shell.languages) {
    const option = new Option(name, code, false, code === shell.language);
    option.lang = code;
    menu.append(option);
  }
  menu.addEventListener("change", () => {
    try {
      localStorage.setItem(kStorageKey, menu.value);
    } catch {
      // Not remembered; the address below still carries the choice into the reload.
    }
    const address = new URL(location.href);
    address.searchParams.set("lang", menu.value);
    history.replaceState(null, "", address);
    beforeReload();
    location.reload();
  });
  return menu;
}
