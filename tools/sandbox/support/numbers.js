export const clamp = (value, min, max) => Math.min(Math.max(value, min), max);

export const round = (value, decimals = 2) => Math.round(value * 10 ** decimals) / 10 ** decimals;
