import { round } from '../../support/numbers.js';
import { Random } from '../../support/random.js';
import { awardsIn } from '../play-data/awards.js';
import { cricketMarksOf, playGame as playCricket } from '../play-data/cricket.js';
import { Hand } from '../play-data/hand.js';
import { mean, sum } from '../play-data/tally.js';
import { playGame as playZeroOne } from '../play-data/zero-one.js';

const ringOffsets = { InnerSingle: 3, Triple: 2, OuterSingle: 1, Double: 0 };
const otherThrowNumbers = { InnerBull: 81, OuterBull: 82, Miss: 84 };
const throwNumberOf = ({ number, ring }) => otherThrowNumbers[ring] ?? 4 * number - ringOffsets[ring];

/** Team-mates take turns, so each has every so-many-th round. `resultOf` gives a player's stats and awards. */
function unit(side, index, score, rounds, resultOf) {
  return {
    id: index + 1,
    throwingIndex: index,
    score,
    playersAndResults: side.map((player, place) => {
      const own = rounds.filter((played, turn) => turn % side.length === place);
      const keys = own.flatMap(({ darts }) => darts.map(throwNumberOf));
      return { player, result: { actualHitAreaKeys: keys, virtualHitAreaKeys: keys, ...resultOf(own) } };
    }),
  };
}

const dartsIn = (rounds) => rounds.map(({ darts }) => darts);

function zeroOneLeg(sides, random) {
  const separatedBull = random.chance(0.3);
  const option = {
    startScore: random.pick(['Z301', 'Z501', 'Z501', 'Z701']),
    separatedBull,
    inCondition: separatedBull && random.chance(0.3) ? 'DoubleIn' : 'None',
    outCondition: separatedBull ? 'DoubleOut' : random.pick(['None', 'MasterOut']),
    maxRound: 60,
    handicap: false,
  };
  const games = sides.map(([captain]) => playZeroOne(Hand.forPoints(captain, random.next()), option));
  const start = Number(option.startScore.slice(1));
  // The first to finish wins; at the round limit, whoever has less left. The first to throw wins a tie.
  const left = games.map((rounds) => start - sum(rounds, ({ points }) => points));
  const finishedIn = games.map((rounds, index) => (left[index] === 0 ? rounds.length : Infinity));
  const [first, second] = finishedIn[0] === finishedIn[1] ? left : finishedIn;
  const winner = second < first ? 1 : 0;

  const resultOf = (rounds) => {
    const points = (played) => played.points;
    const early = rounds.filter(({ before }) => before > start / 5);
    const darts = Math.max(1, dartsIn(rounds).flat().length);
    return {
      stats: { ppr80: round(mean(early, points)), ppd100: round(sum(rounds, points) / darts) },
      award: awardsIn(dartsIn(rounds), []),
    };
  };
  const unitsAfter = (roundsOf) =>
    sides.map((side, index) => {
      const rounds = games[index].slice(0, roundsOf(index));
      return unit(side, index, start - sum(rounds, ({ points }) => points), rounds, resultOf);
    });
  const length = games[winner].length;
  return {
    gameCode: 'ZeroOne',
    option,
    // Whoever throws after the winner has had one round less.
    units: unitsAfter((index) => length - (index > winner ? 1 : 0)),
    winnerUnitId: winner + 1,
    // Halfway through, nobody has checked out yet.
    halfway: () => unitsAfter(() => Math.ceil(length / 2)),
  };
}

function cricketLeg(sides, random) {
  const [first, second] = sides.map(([captain]) => Hand.forMarks(captain, random.next()));
  const { own, other, won } = playCricket(first, true, second);
  const firstWins = won || (!other.hasBeaten(own) && own.points >= other.points);

  const resultOf = (rounds) => {
    const marks = round(mean(dartsIn(rounds), (darts) => sum(darts, cricketMarksOf)));
    return { stats: { mpr80: marks, mpr100: marks }, award: awardsIn([], dartsIn(rounds)) };
  };
  const units = [own, other].map(({ points, rounds }, index) =>
    unit(
      sides[index],
      index,
      points,
      rounds.map((darts) => ({ darts })),
      resultOf,
    ),
  );
  return {
    gameCode: 'Cricket',
    option: { maxRound: 15, handicap: false },
    units,
    winnerUnitId: firstWins ? 1 : 2,
  };
}

function medleyLegs(sides, random) {
  const legs = [zeroOneLeg(sides, random), cricketLeg(sides, random)];
  const isLevel = legs[0].winnerUnitId !== legs[1].winnerUnitId;
  return isLevel ? [...legs, random.pick([zeroOneLeg, cricketLeg])(sides, random)] : legs;
}

const formats = {
  ZeroOne: (sides, random) => [zeroOneLeg(sides, random)],
  Cricket: (sides, random) => [cricketLeg(sides, random)],
  Medley: medleyLegs,
};

/** A match's legs, thrown on first use. The last leg of an unfinished match is still being played. */
export function legsOf(match) {
  if (match.legs) return match.legs;
  const legs = formats[match.game](match.sides, new Random('legs', match.id));
  match.legs = legs.map(({ halfway, ...leg }, index) => {
    const isFinished = match.isFinished || index < legs.length - 1;
    return {
      ...leg,
      id: `${match.id}/${index}`,
      isFinished,
      winnerUnitId: isFinished ? leg.winnerUnitId : null,
      units: isFinished || !halfway ? leg.units : halfway(),
    };
  });
  return match.legs;
}
