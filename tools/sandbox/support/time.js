export const minute = 60_000;
export const hour = 60 * minute;
export const day = 24 * hour;

/** The moment that lies some milliseconds before the service's present. */
export const ago = (world, milliseconds) => new Date(world.now() - milliseconds);
