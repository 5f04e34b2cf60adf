export const ink = '#0D0F14';
export const paper = '#F4F6FA';

export function element(name, attributes, ...children) {
  const written = Object.entries(attributes).map(([key, value]) => ` ${key}="${value}"`);
  return `<${name}${written.join('')}>${children.flat(Infinity).join('')}</${name}>`;
}

export const times = (count, draw) => Array.from({ length: count }, (unused, index) => draw(index));

/** The point at a distance from the origin, `degrees` clockwise from straight up. */
export const polar = (radius, degrees) => [
  radius * Math.sin((degrees * Math.PI) / 180),
  -radius * Math.cos((degrees * Math.PI) / 180),
];

/** How far something that starts at `start` and lasts `duration` has come: 0 to 1. */
export const progress = (time, start, duration) => Math.min(Math.max((time - start) / duration, 0), 1);

export const easeOut = (share) => 1 - (1 - share) ** 3;

export const group = ({ at = [0, 0], scale = 1, turn = 0, opacity = 1 }, ...children) =>
  element('g', { transform: `translate(${at}) rotate(${turn}) scale(${scale})`, opacity }, children);

export const disc = (r, fill) => element('circle', { r, fill });

export const shape = (d, fill) => element('path', { d, fill });

export const ring = (r, stroke, width) =>
  element('circle', { r, fill: 'none', stroke, 'stroke-width': width });

export const stroke = (d, colour, width) =>
  element('path', {
    d,
    fill: 'none',
    stroke: colour,
    'stroke-width': width,
    'stroke-linecap': 'round',
    'stroke-linejoin': 'round',
  });

export const sector = (inner, outer, from, to, fill) =>
  shape(
    `M${polar(outer, from)}A${outer} ${outer} 0 0 1 ${polar(outer, to)}` +
      `L${polar(inner, to)}A${inner} ${inner} 0 0 0 ${polar(inner, from)}Z`,
    fill,
  );

/** Heavy italic lettering, centred on (0, `y`). */
export const lettering = (text, y, size, fill) =>
  element(
    'text',
    {
      y: y + size * 0.36,
      fill,
      'font-family': 'Inter',
      'font-size': size,
      'font-weight': 900,
      'font-style': 'italic',
      'text-anchor': 'middle',
    },
    text,
  );

/** A whole picture with its origin in the middle and 360 units from top to bottom, on a glow of `colour`. */
export function picture({ width, height }, colour, content) {
  const span = (360 * width) / height;
  const page = (fill) => element('rect', { x: -span / 2, y: -180, width: span, height: 360, fill });
  const stop = (offset, opacity) =>
    element('stop', { offset, 'stop-color': colour, 'stop-opacity': opacity });
  return element(
    'svg',
    { xmlns: 'http://www.w3.org/2000/svg', width, height, viewBox: `${-span / 2} -180 ${span} 360` },
    element('radialGradient', { id: 'glow', r: 0.75 }, stop(0, 0.5), stop(1, 0.06)),
    page(ink),
    page('url(#glow)'),
    content,
  );
}
