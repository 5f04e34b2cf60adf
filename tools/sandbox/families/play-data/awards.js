import { bull, isBed, isBull, isInnerBull, isTriple20, pointsOf, triple } from './board.js';
import { cricketNumbers, cricketMarksOf, isWhiteHorse } from './cricket.js';
import { Hand } from './hand.js';
import { playedBetween } from './history.js';
import { count, fieldsOf, sum, times } from './tally.js';

const roundsPerGame = 7;

/** The rounds of the games within a range. Each game has its own seed, so ranges add up. */
function roundsBetween(games, [start, end], { spread }, seed, targetOf) {
  return playedBetween(games, start, end).flatMap((game) => {
    const hand = new Hand(spread, 'awards', ...seed, games.indexOf(game));
    return times(roundsPerGame, () => times(3, () => hand.dart(targetOf(hand.random))));
  });
}

/** The awards that a player won within `dateRange`, both ends included; without one, of all time. */
export function awardsOf(player, history, dateRange) {
  const range = dateRange
    ? [new Date(dateRange.startAt).getTime(), new Date(dateRange.endAt).getTime() + 1]
    : [-Infinity, Infinity];
  const zeroOne = roundsBetween(
    history.zeroOne,
    range,
    Hand.forPoints(player),
    [player.id, '01'],
    () => bull,
  );
  const cricket = roundsBetween(history.cricket, range, Hand.forMarks(player), [player.id, 'CR'], (random) =>
    triple(random.chance(0.5) ? 20 : random.pick(cricketNumbers)),
  );
  return awardsIn(zeroOne, cricket);
}

/** The awards in rounds of 01 games and of Cricket, each round being its darts. */
export function awardsIn(zeroOne, cricket) {
  const darts = [...zeroOne, ...cricket].flat();
  const ofThree = (rounds, hit) => count(rounds, (round) => count(round, hit) === 3);
  const tons = (low, high) =>
    count(zeroOne, (round) => {
      const points = sum(round, (dart) => pointsOf(dart));
      return low <= points && points <= high && !round.every(isBull);
    });

  return {
    black: ofThree(zeroOne, isInnerBull),
    hat: ofThree(zeroOne, isBull),
    lowton: tons(100, 150),
    highton: tons(151, 179),
    ton80: ofThree([...zeroOne, ...cricket], isTriple20),
    bed: count(cricket, isBed),
    whitehorse: count(cricket, isWhiteHorse),
    singleBull: count(darts, (dart) => isBull(dart) && !isInnerBull(dart)),
    doubleBull: count(darts, isInnerBull),
    triple20: count(darts, isTriple20),
    ...fieldsOf([5, 6, 7, 8, 9], (marks) => ({
      [`mark${marks}`]: count(cricket, (round) => sum(round, cricketMarksOf) === marks),
    })),
  };
}
