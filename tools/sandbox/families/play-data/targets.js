import {
  bull,
  double,
  isBull,
  isDouble,
  isInnerBull,
  isTriple,
  isTriple20,
  isTwenty,
  nameOf,
  numbers,
  single,
  triple,
} from './board.js';
import { Hand, latestGames } from './hand.js';
import { count, fieldsOf, hitRates, mean, rate, ratio } from './tally.js';

// Games that last until a number of hits is made.

const maxDarts = 900;

/** Throws at each target until it is hit. Every dart tells its target's number (`aimed`) and if it `hit`. */
function playThrough(hand, targets, limit = maxDarts) {
  const darts = [];
  for (let next = 0; next < targets.length && darts.length < limit; next += darts.at(-1).hit ? 1 : 0) {
    const { aim, isHit } = targets[next];
    const dart = hand.dart(aim);
    darts.push({ ...dart, aimed: aim.number, hit: isHit(dart) });
  }
  return darts;
}

const isHit = (dart) => dart.hit;
const roundCount = (darts) => Math.ceil(darts.length / 3);

function longestRun(darts) {
  let run = 0;
  return Math.max(0, ...darts.map((dart) => (run = dart.hit ? run + 1 : 0)));
}

const rotationModes = {
  Open: { aimAt: single, inRing: () => true },
  OnlyDouble: { aimAt: double, inRing: isDouble },
  OnlyTriple: { aimAt: triple, inRing: isTriple },
};

/** Once round the numbers and then the bull. The score is the hits of the first ten rounds. */
export function rotationGames(player, option, wanted) {
  const { mode, clockwise } = option ?? { mode: 'Open' };
  const { aimAt, inRing } = rotationModes[mode];
  const hand = Hand.forMarks(player, 'rotation', mode, clockwise ?? false);
  const targets = [...numbers, 25].map((number) => ({
    aim: aimAt(number),
    isHit: (dart) => dart.number === number && (isBull(dart) || inRing(dart)),
  }));
  return latestGames(player, wanted, () => {
    const darts = playThrough(hand, targets);
    return { darts, score: count(darts.slice(0, 30), isHit) };
  });
}

export function rotationAnalysis(player, { option, playsCountToBeAnalyzed }) {
  const games = rotationGames(player, option, playsCountToBeAnalyzed).map((game) => game.darts);
  const lastDarts = games.flatMap((darts) => darts.filter((dart, index) => index % 3 === 2));
  return {
    finishRoundCountAverage: mean(games, roundCount),
    continuousRoundRateAverage: rate(lastDarts, isHit),
    ...fieldsOf([...numbers, 25], (number) => ({
      [`target${nameOf(number)}SuccessRateAverage`]: rate(
        games.flat().filter((dart) => dart.aimed === number),
        isHit,
      ),
    })),
  };
}

export const targetBull = { aim: bull, isHit: isBull, handOf: Hand.forPoints };
export const targetTwenty = { aim: triple(20), isHit: isTwenty, handOf: Hand.forMarks };

/** A mode names the hits to make, such as `Hit30`; without one the game is ten rounds. */
export function targetAnalysis(player, target, { option, playsCountToBeAnalyzed }) {
  const mode = option?.mode ?? 'Round10';
  const [hits, limit] = mode === 'Round10' ? [30, 30] : [Number(mode.slice('Hit'.length)), maxDarts];
  const hand = target.handOf(player, 'target', target.aim.number, mode);
  const games = latestGames(player, playsCountToBeAnalyzed, () =>
    playThrough(hand, Array(hits).fill(target), limit),
  );
  const darts = games.flat();
  return {
    ...hitRates(darts),
    finishRoundCountAverage: mean(games, roundCount),
    consecutiveHitCountAverage: mean(games, longestRun),
    bullRateAverage: rate(darts, isBull),
    innerBullCountDividedByWholeBullCountRateAverage: ratio(count(darts, isInnerBull), count(darts, isBull)),
    target20RateAverage: rate(darts, isTwenty),
    target20TripleRateAverage: rate(darts, isTriple20),
  };
}
