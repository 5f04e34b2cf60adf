import { marks } from './backgrounds.js';
import { dart } from './darts.js';
import { disc, group, lettering, paper, ring, stroke, times } from './svg.js';

/** A struck note that glides from one pitch (in hertz) to another, as a function of time. */
const note =
  (start, from, to = from, decay = 7) =>
  (time) => {
    const age = time - start;
    if (age < 0) return 0;
    const phase = 2 * Math.PI * (to * age + ((from - to) * (1 - Math.exp(-12 * age))) / 12);
    return Math.min(age * 400, 1) * Math.exp(-decay * age) * (Math.sin(phase) + 0.3 * Math.sin(2 * phase));
  };

/** The sound's own waveform, lit as far as it has been heard, under an emblem. */
function sound(address, colour, label, emblem, notes) {
  const sample = (time) => 0.6 * Math.tanh(notes.reduce((sum, play) => sum + play(time), 0));
  const waveform = (count, seconds, time) =>
    times(count, (index) => {
      const start = (index * seconds) / count;
      const level = Math.max(...times(64, (step) => Math.abs(sample(start + step * 0.00047))));
      const bar = stroke(`M${(index - (count - 1) / 2) * 13} ${-level * 75}v${level * 150 + 1}`, colour, 7);
      return group({ opacity: start <= time ? 1 : 0.25 }, bar);
    });
  return {
    address,
    colour,
    sample,
    frame: (time) => [
      group({ at: [0, -92], scale: 1.5 }, emblem(colour)),
      lettering(label, -8, 34, paper),
      group({ at: [0, 92] }, waveform(40, 2, time)),
    ],
    thumbnail: () => [
      group({ at: [0, -55], scale: 2.6 }, emblem(paper)),
      group({ at: [0, 100] }, waveform(21, 1.4, Infinity)),
    ],
  };
}

const swap = (colour) =>
  [0, 180].map((turn) => group({ turn }, stroke('M-26 -13H26M14 -25L26 -13L14 -1', colour, 6)));

export default [
  sound('sound/default_sbull', '#38D6E0', 'SINGLE BULL', (colour) => ring(24, colour, 12), [
    note(0.3, 1900, 330, 4),
  ]),
  sound(
    'sound/default_dbull',
    '#FF7A59',
    'DOUBLE BULL',
    (colour) => [ring(27, colour, 6), disc(14, colour)],
    [note(0.3, 2400, 440, 9), note(0.6, 2800, 660, 3), note(0.6, 160, 80, 4)],
  ),
  sound(
    'sound/default_normal_hit',
    '#A4E04A',
    'HIT',
    (colour) => group({ at: [-28, 28], turn: 45 }, dart(colour)),
    [0.2, 0.65, 1.1].map((start) => note(start, 620, 140, 16)),
  ),
  sound(
    'sound/default_cr_hit',
    '#3FA9FF',
    'CRICKET HIT',
    (colour) => marks(3, colour),
    [784, 988, 1319].map((pitch, index) => note(0.3 + index * 0.22, pitch, pitch, 12 - index * 4)),
  ),
  sound(
    'sound/default_change',
    '#B48CFF',
    'PLAYER CHANGE',
    swap,
    [523, 659, 784, 659, 1047].map((pitch, index) => note(0.15 + index * 0.2, pitch, pitch, 6)),
  ),
];
