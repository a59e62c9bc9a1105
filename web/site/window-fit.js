// How large a window may be in the workspace: a window larger than that is shown narrow.

// The workspace's width inside its padding, less a window's border.
export function widthFor(workspace) {
  const style = getComputedStyle(workspace);
  return workspace.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 2;
}

// The workspace's height inside its padding, less a window's border.
export function heightFor(workspace) {
  const style = getComputedStyle(workspace);
  return workspace.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom) - 2;
}

// A window of fixed content (welcome, About): narrow, its texts one under the other, where its
// form is wider than the workspace.
export function fitStaticWindow(window, form, workspace) {
  window.classList.toggle("narrow", form.clientWidth > widthFor(workspace));
}
