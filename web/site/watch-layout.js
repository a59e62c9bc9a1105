// The sizes of the Watch view's pictures on the screen at hand: the scene and the graph beside
// each other on a wide screen and under each other on a tall one, whichever shows them larger;
// for a student who asks for less motion, five still scenes in a row above the graph. In whole
// CSS pixels, so that each picture's device pixels cover it exactly.

// The engine's pictures are 400 by 300 units.
export const kAspect = 3 / 4;
// Between the pictures, and between the still scenes.
export const kGap = 12;
export const kStillGap = 4;
const kStills = 5;
// A picture smaller than this would show nothing; the dialog scrolls instead.
const kLeast = 60;

// `room`: the CSS pixels the pictures may take; `captions`: what the graph's captions add to its
// width and height. Returns { under, stills, scene, graph }, each picture's { width, height },
// and the width they take together.
export function arrangePictures(room, captions, reduced) {
  const box = (width) => {
    const w = Math.max(kLeast, Math.floor(width));
    return { width: w, height: Math.round(w * kAspect) };
  };
  const graphWithin = (width, height) => box(Math.min(width - captions.width, (height - captions.height) / kAspect));
  if (reduced) {
    const still = box((room.width - (kStills - 1) * kStillGap) / kStills);
    const graph = graphWithin(room.width, room.height - still.height - kGap);
    const width = Math.max(kStills * still.width + (kStills - 1) * kStillGap, graph.width + captions.width);
    return { under: true, stills: still, scene: still, graph, width };
  }
  const beside = Math.min((room.width - kGap - captions.width) / 2, room.height / kAspect, (room.height - captions.height) / kAspect);
  const under = Math.min(room.width - captions.width, (room.height - kGap - captions.height) / 2 / kAspect);
  const scene = box(Math.max(beside, under));
  const width = under > beside ? scene.width + captions.width : 2 * scene.width + kGap + captions.width;
  return { under: under > beside, stills: null, scene, graph: scene, width };
}
