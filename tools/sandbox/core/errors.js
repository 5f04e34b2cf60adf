import { GraphQLError } from 'graphql';

/** Ends a resolver with one of the service's error codes. */
export function refuse(code, message = code) {
  throw new GraphQLError(message, { extensions: { code } });
}
