import { bull, double, isBed, isDouble, isInnerBull, isTriple, nameOf, pointsOf, triple } from './board.js';
import { Hand, latestGames } from './hand.js';
import { fieldsOf, mean, rate, ratio, sum } from './tally.js';

// Games with a target for each round, in which a round without a hit halves the score.

const doubleRing = { name: 'doubleRing', aim: double(20), isHit: isDouble };
const tripleRing = { name: 'tripleRing', aim: triple(20), isHit: isTriple };
const bothRings = { name: 'bothRing', aim: triple(20), isHit: (dart) => isDouble(dart) || isTriple(dart) };
const innerBull = { name: 'innerBull', aim: bull, isHit: isInnerBull };

function targetOf(entry) {
  if (typeof entry !== 'number') return entry;
  return { name: `target${nameOf(entry)}`, aim: triple(entry), isHit: (dart) => dart.number === entry };
}

/** `miss` is what the game's field names call a round without a hit. */
export const halfIt = { miss: 'Half', targets: [15, 16, doubleRing, 17, 18, tripleRing, 19, 20, 25] };
export const deltaShoot = {
  miss: 'Bust',
  targets: [10, 11, 12, bothRings, 13, 14, 15, doubleRing, 16, 17, 18, tripleRing, 19, 20, 25, innerBull],
};

const isMiss = ({ hits }) => hits.length === 0;

export function halvingGames(player, { miss, targets }, wanted) {
  const hand = Hand.forMarks(player, miss);
  const scoreAfter = (score, round) =>
    isMiss(round) ? Math.ceil(score / 2) : score + sum(round.hits, (dart) => pointsOf(dart, true));
  return latestGames(player, wanted, () => {
    const rounds = targets.map(targetOf).map(({ aim, isHit }) => ({ hits: hand.round(aim).filter(isHit) }));
    return { rounds, score: rounds.reduce(scoreAfter, 40) };
  });
}

export function halvingAnalysis(player, game, { playsCountToBeAnalyzed }) {
  const games = halvingGames(player, game, playsCountToBeAnalyzed);
  return {
    bedRateAverage: mean(games, ({ rounds }) => rate(rounds, ({ hits }) => isBed(hits))),
    [`no${game.miss}Rate`]: rate(games, ({ rounds }) => !rounds.some(isMiss)),
    ...fieldsOf(game.targets.map(targetOf), ({ name }, index) => ({
      // Hits over darts thrown, counted in whole numbers: the same count of hits gives the same rate, to the bit.
      [`${name}KeepRate`]: ratio(
        sum(games, ({ rounds }) => rounds[index].hits.length),
        3 * games.length,
      ),
      [`${name}${game.miss}Rate`]: rate(games, ({ rounds }) => isMiss(rounds[index])),
    })),
  };
}
