// What each input costs, recorded for the benchmarks as performance measures:
//   curvata-action          from the input's time stamp to the end of its handler;
//   curvata-own-work        the page's own work for it: its handler, then the frame that shows it,
//                           from the frame's first callback to the end of its paint;
//   curvata-action-painted  from the input's time stamp to the end of that paint.
// A message posted in the frame's first callback runs once the frame's paint is done.

// Call at the start of the input's handler; call what it returns at the end.
export function timeInput(event) {
  const start = performance.now();
  let handled = start;
  requestAnimationFrame(() => {
    const frame = performance.now();
    const painted = new MessageChannel();
    painted.port1.onmessage = () => {
      const end = performance.now();
      performance.measure("curvata-own-work", { start, duration: handled - start + (end - frame) });
      performance.measure("curvata-action-painted", { start: event.timeStamp, end });
    };
    painted.port2.postMessage(null);
  });
  return () => {
    handled = performance.now();
    performance.measure("curvata-action", { start: event.timeStamp, end: handled });
  };
}
