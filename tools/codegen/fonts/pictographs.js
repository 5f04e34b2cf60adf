// Which characters of a text face a phone draws as emoji.

/**
 * The blocks whose emoji characters prose uses as signs, such as © ™ ‼ and the arrows, which the text face
 * keeps: Basic Latin and Latin-1, General Punctuation, Letterlike Symbols and Arrows.
 */
const signs = [
  [0x0000, 0x00ff],
  [0x2000, 0x206f],
  [0x2100, 0x21ff],
];

/**
 * Whether a phone draws the character as a colour emoji, alone as after U+FE0F: a pictograph that may be
 * an emoji, other than the signs that prose uses. A phone's text face has none of them, so each falls to
 * the emoji font.
 */
export function isPictograph(code) {
  return (
    /\p{Emoji}/u.test(String.fromCodePoint(code)) &&
    !signs.some(([first, last]) => code >= first && code <= last)
  );
}
