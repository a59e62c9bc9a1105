// Plays a graph's tone, which the engine makes, through the Web Audio API. A browser without
// sound, or that refuses it, plays nothing and says nothing.
export class TonePlayer {
  constructor(rate) {
    this.rate = rate;
    this.context = null;
    this.source = null;
  }

  play(samples) {
    this.stop();
    if (samples.length === 0) return;
    try {
      this.context ??= new AudioContext();
      const buffer = this.context.createBuffer(1, samples.length, this.rate);
      buffer.copyToChannel(samples, 0);
      this.source = this.context.createBufferSource();
      this.source.buffer = buffer;
      this.source.connect(this.context.destination);
      this.source.start();
      // A context made before the student's first key may start suspended.
      this.context.resume().catch(() => {});
    } catch {
      this.source = null;
    }
  }

  stop() {
    try {
      this.source?.stop();
    } catch {
      // already ended
    }
    this.source = null;
  }
}
