// Keeps the site for offline use through its service worker, and says when a visit has brought
// a new version: one line with a button that reloads, which the student presses when it suits.

export function watchForNewVersion(serviceWorker, bar, texts) {
  // A page that a worker already served runs the old version once a new worker takes over.
  const served = serviceWorker.controller !== null;
  serviceWorker.addEventListener("controllerchange", () => {
    if (!served || bar.querySelector(".update")) return;
    const line = document.createElement("p");
    line.className = "notice update";
    line.setAttribute("role", "status");
    line.append(`${texts.newVersion} `);
    const reload = document.createElement("button");
    reload.type = "button";
    reload.textContent = texts.reload;
    reload.addEventListener("click", () => location.reload());
    line.append(reload);
    bar.append(line);
  });
  // The worker and its list always from the server, so that a release reaches the next visit.
  serviceWorker.register("sw.js", { updateViaCache: "none" });
}
