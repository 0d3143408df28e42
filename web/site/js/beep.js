// The short tone a rejected key gives, as the desktop's default beep. The count is kept on
// the page's root element for anyone checking the page from outside.
let audio = null;

export function beep() {
  const root = document.documentElement;
  root.dataset.beeps = String(Number(root.dataset.beeps || 0) + 1);
  try {
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = 880;
    volume.gain.value = 0.05;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.08);
  } catch {
    // No sound where the browser offers none; the key is refused all the same.
  }
}
