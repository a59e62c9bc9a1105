// The Watch view opened when an input asked to watch a graph. Its module is fetched the first
// time a student asks, so that nothing of it weighs on the page's start. A method of
// ExerciseWindow.
export const watchOpening = {
  watchIfAsked() {
    if (!this.exercise.watchAsked()) return;
    // The control that asked gets the focus back when the view closes.
    const opener = document.activeElement;
    const watch = this.exercise.openWatch();
    this.watchModule ??= import("./watch-view.js");
    this.watchModule.then(
      ({ showWatch }) => showWatch(watch, { tones: this.tones, onClosed: () => opener?.isConnected ? opener.focus() : this.takeFocus() }),
      () => {
        // Offline before the site was kept: the view cannot come, and the window stays as it is.
        this.watchModule = null;
        watch.delete();
      });
  },
};
