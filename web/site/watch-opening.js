// The Watch view opened when an input asked to watch a graph. Its module is fetched the first
// time a student asks, so that nothing of it weighs on the page's start. A method of
// ExerciseWindow.
export const watchOpening = {
  watchIfAsked() {
    // One view at a time: a second W while the first view's script is on its way does nothing.
    if (!this.exercise.watchAsked() || this.watching) return;
    this.watching = true;
    // The control that asked gets the focus back when the view closes.
    const opener = document.activeElement;
    const watch = this.exercise.openWatch();
    const onClosed = () => {
      this.watching = false;
      if (opener?.isConnected) opener.focus();
      else this.takeFocus();
    };
    this.watchModule ??= import("./watch-view.js");
    this.watchModule.then(({ showWatch }) => showWatch(watch, { tones: this.tones, onClosed }), () => {
      // Offline before the site was kept: the view cannot come, and the window stays as it is.
      this.watchModule = null;
      this.watching = false;
      watch.delete();
    });
  },
};
