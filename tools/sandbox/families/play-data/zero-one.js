import {
  bull,
  double,
  isBull,
  isDouble,
  isInnerBull,
  isTriple,
  isTriple20,
  isTwenty,
  numbers,
  pointsOf,
  single,
  triple,
} from './board.js';
import { Hand, latestGames } from './hand.js';
import { best, count, fieldsOf, hitRates, mean, rate, ratio, sum } from './tally.js';

const checkOuts = [...numbers.map((number) => 2 * number), 50];
const maxRounds = 60;

/** Whether a dart may begin or end a game under an in or out condition. */
function meets(condition, dart, separatedBull) {
  const isDoubleOrBull = isDouble(dart) || (separatedBull ? isInnerBull(dart) : isBull(dart));
  if (condition?.startsWith('Double')) return isDoubleOrBull;
  return condition?.startsWith('Master') ? isDoubleOrBull || isTriple(dart) : true;
}

/** Scores heavily, then leaves a double, then takes it. */
function aim(left, separatedBull) {
  if (checkOuts.includes(left)) return double(left / 2);
  if (left > 70) return separatedBull ? triple(20) : bull;
  const leaves = [32, 40, 16, 50, 8, 4, 2].find((rest) => numbers.includes(left - rest));
  return single(leaves ? left - leaves : 1);
}

/** The rounds of a game: the score `before`, the `darts`, their `points`, and whether it was a `bust`. */
export function playGame(hand, { startScore, separatedBull, inCondition, outCondition }) {
  const lowestFinish = outCondition && outCondition !== 'None' ? 2 : 1;
  const start = Number(startScore.slice(1));
  const rounds = [];
  let left = start;
  while (left > 0 && rounds.length < maxRounds) {
    const round = { before: left, darts: [], bust: false };
    while (round.darts.length < 3 && left > 0 && !round.bust) {
      const needsDouble = left === start && inCondition === 'DoubleIn' && separatedBull;
      const dart = hand.dart(needsDouble ? double(20) : aim(left, separatedBull));
      const counts = left < start || meets(inCondition, dart, separatedBull);
      const rest = left - (counts ? pointsOf(dart, separatedBull) : 0);
      round.bust = rest === 0 ? !meets(outCondition, dart, separatedBull) : rest < lowestFinish;
      round.darts.push({ ...dart, left, finished: rest === 0 && !round.bust });
      left = round.bust ? round.before : rest;
    }
    rounds.push({ ...round, points: round.before - left });
  }
  return rounds;
}

const dartsOf = (rounds) => rounds.flatMap((round) => round.darts);
const pointsPerRound = (rounds) => mean(rounds, (round) => round.points);

/** The 80 scale counts the rounds until four fifths of the score are gone, the other the whole game. */
const figures = {
  ppr80: (game) => pointsPerRound(game.filter((round) => round.before > game[0].before / 5)),
  ppd100: (game) => sum(game, (round) => round.points) / dartsOf(game).length,
};

function attempts(tries, succeeded, [triesField, successesField, rateField]) {
  return {
    [triesField]: tries.length,
    [successesField]: count(tries, succeeded),
    [rateField]: rate(tries, succeeded),
  };
}

function checkOutFields(tries, score = '') {
  const fields = ['TryCountTotal', 'SuccessCount', 'SuccessRate'].map((field) => `checkout${score}${field}`);
  return attempts(tries, (dart) => dart.finished, fields);
}

/** A chance is a round whose first two darts hit. */
function threeOfAKind(rounds, hit, name) {
  const chances = rounds.filter(({ darts }) => darts.length === 3 && darts.slice(0, 2).every(hit));
  const fields = [`${name}ChanceCountTotal`, `${name}CountTotal`, `${name}SuccessRate`];
  return attempts(chances, ({ darts }) => hit(darts[2]), fields);
}

function separatedBullFields(games) {
  const roundsOver = (points) => mean(games, (game) => count(game, (round) => round.points >= points));
  return {
    ...threeOfAKind(games.flat(), isTriple20, 'ton80'),
    target20RateAverage: rate(dartsOf(games.flat()), isTwenty),
    over100RoundCountAverage: roundsOver(100),
    over140RoundCountAverage: roundsOver(140),
    ton80RoundCountAverage: roundsOver(180),
  };
}

function fatBullFields(games) {
  const rounds = games.flat();
  const darts = dartsOf(rounds);
  const isHatTrick = (round) => count(round.darts, isBull) === 3;
  return {
    ...threeOfAKind(rounds, isBull, 'hat'),
    innerBullCountDividedByWholeBullCountRateAverage: ratio(count(darts, isInnerBull), count(darts, isBull)),
    noBullRoundRateAverage: rate(rounds, (round) => !round.darts.some(isBull)),
    lowTonRateAverage: rate(
      rounds,
      (round) => round.points >= 100 && round.points <= 150 && !isHatTrick(round),
    ),
    hatTrickRateAverage: rate(rounds, isHatTrick),
  };
}

/** What has a meaning only once there are games. The events of the other bull option stay null. */
function playedFields(games, separatedBull) {
  const darts = dartsOf(games.flat());
  const isTry = (dart) => checkOuts.includes(dart.left);
  const dartsPerGame = (test) => count(darts, test) / games.length;
  return {
    ...(separatedBull ? separatedBullFields(games) : fatBullFields(games)),
    ...checkOutFields(darts.filter(isTry)),
    ...fieldsOf(checkOuts, (score) =>
      checkOutFields(
        darts.filter((dart) => dart.left === score),
        score,
      ),
    ),
    bullRateAverage: rate(darts, isBull),
    firstNineDartsPPRAverage: mean(games, (game) => pointsPerRound(game.slice(0, 3))),
    throwCountToReduceAverage: dartsPerGame((dart) => dart.left > 180),
    throwCountToArrangeAverage: dartsPerGame((dart) => dart.left <= 180 && !isTry(dart)),
    throwCountToFinishAverage: dartsPerGame(isTry),
  };
}

const unplayedFields = {
  hitTriple20RateAverage: null,
  hitOuterBullRateAverage: null,
  hitInnerBullRateAverage: null,
};

export function zeroOneAnalysis(player, { option, playsCountToBeAnalyzed }) {
  const rules = option ?? { startScore: 'Z501' };
  const hand = Hand.forPoints(player, 'zeroOne', rules.startScore);
  const games = latestGames(player, playsCountToBeAnalyzed, () => playGame(hand, rules));
  const rounds = games.flat();
  return {
    ...fieldsOf(Object.entries(figures), ([name, figure]) => ({
      [`${name}Average`]: mean(games, figure),
      [`${name}Max`]: best(games, figure),
    })),
    ...hitRates(dartsOf(rounds)),
    ...attempts(
      rounds.filter(({ before }) => before >= 100 && before <= 170),
      (round) => round.points === round.before,
      ['highOffTryCountTotal', 'highOffCountTotal', 'highOffSuccessRate'],
    ),
    bustCountAverage: mean(games, (game) => count(game, (round) => round.bust)),
    ...(games.length > 0 ? playedFields(games, rules.separatedBull) : unplayedFields),
  };
}
