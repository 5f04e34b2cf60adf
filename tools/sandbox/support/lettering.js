import { line } from './picture.js';

// A capital is some strokes on a grid 4 wide and 6 high. A stroke lists its corners, as x and y digits.
const capitals = {
  A: '0602204246 0444',
  B: '06003041423303 3344453606',
  C: '4130100105163645',
  D: '00304145360600',
  E: '40000646 0333',
  F: '400006 0333',
  G: '41301001051636454323',
  H: '0006 4046 0343',
  I: '0040 2026 0646',
  J: '4045361605',
  K: '0006 401346 0313',
  L: '000646',
  M: '0600234046',
  N: '06004640',
  O: '100105163645413010',
  P: '06003041423303',
  Q: '100105163645413010 2446',
  R: '06003041423303 2346',
  S: '413010010213334445361605',
  T: '0040 2026',
  U: '000516364540',
  V: '002640',
  W: '0006234640',
  X: '0046 4006',
  Y: '002340 2326',
  Z: '00400646',
};

const pitch = 6;
const gridHeight = 6;

function linesOf(character, weight) {
  return (capitals[character]?.split(' ') ?? []).flatMap((stroke) => {
    const corners = stroke.match(/../g).map((corner) => [...corner].map(Number));
    return corners.slice(1).map((corner, index) => line(...corners[index], ...corner, weight));
  });
}

/** The shape of one line of capitals and spaces, from its top left corner. Each is as wide as `height`. */
export function lettering(text, left, top, height, weight = 1.1) {
  const unit = height / gridHeight;
  const letters = [...text].map((character) => linesOf(character, weight));
  return (x, y) => {
    const [across, down] = [(x - left) / unit, (y - top) / unit];
    const index = Math.floor((across + 1) / pitch);
    if (!letters[index] || down < -1 || down > gridHeight + 1) return Infinity;
    return unit * Math.min(...letters[index].map((shape) => shape(across - index * pitch, down)));
  };
}
