// The tones a page plays, caught where it starts them, so that no sound device is needed: run in
// the page, it keeps every buffer started as { rate, samples } in window.played and counts the
// stops in window.stops.
export function catchTones() {
  window.played = [];
  window.stops = 0;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.played.push({ rate: this.buffer.sampleRate, samples: Array.from(this.buffer.getChannelData(0)) });
    return start.apply(this, args);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    window.stops += 1;
    return stop.apply(this, args);
  };
}
