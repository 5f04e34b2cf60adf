import { refuse } from '../core/errors.js';

/**
 * One page of `items` as a connection record, for a `PaginationInput`.
 * A cursor is the number of items up to and including its edge: the app also computes them itself.
 */
export function connection(items, pagination) {
  const start = Number(pagination?.after ?? 0);
  const count = pagination?.first ?? items.length;
  if (!Number.isInteger(start) || start < 0 || count < 0) refuse('InvalidPaginationArgument');

  const edges = items
    .slice(start, start + count)
    .map((node, index) => ({ node, cursor: String(start + index + 1) }));
  return {
    edges,
    totalCount: items.length,
    pageInfo: { endCursor: edges.at(-1)?.cursor, hasNextPage: start + count < items.length },
  };
}
