// The buttons that play a graph's tone, one after each number under the graph. A method of
// ExerciseWindow.

export const listenButtons = {
  // After each number under the graph, for a screen reader's touch navigation, where no Alt key
  // is: a control that plays the graph the number names. Unseen and out of Tab's way, so that
  // the window's pixels and its keys stay as they are.
  listenControl(i, number) {
    const listen = document.createElement("button");
    listen.type = "button";
    listen.className = "listen unseen";
    listen.tabIndex = -1;
    listen.textContent = this.texts.listenToGraph.replace("{number}", String(number));
    listen.addEventListener("click", () => this.tones.play(this.exercise.listen(number)));
    this.listens.set(i, listen);
    return listen;
  },
};
