export const minute = 60_000;
export const hour = 60 * minute;
export const day = 24 * hour;

/** The moment that lies some milliseconds before the service's present. */
export const ago = (world, milliseconds) => new Date(world.now() - milliseconds);

/**
 * The moments of the session that is on today, newest first: the newest `lead` before `now` and each next one `gap`
 * earlier. Early in the day the whole session is pressed into the time since midnight, so that every moment of it
 * stays on today's date in UTC, the zone that the tests count days in.
 */
export function todaysSession(now, count, gap, lead = 0) {
  const span = lead + (count - 1) * gap;
  const scale = span > 0 ? Math.min(1, (now % day) / span) : 1;
  return Array.from({ length: count }, (_, index) => now - scale * (lead + index * gap));
}
