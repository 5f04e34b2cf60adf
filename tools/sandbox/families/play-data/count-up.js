import { bull, isBull, isTriple, isTriple20, isTwenty, marksOf, nameOf, pointsOf, triple } from './board.js';
import { cricketNumbers } from './cricket.js';
import { Hand, latestGames } from './hand.js';
import { fieldsOf, hitRates, mean, rate, sum, times } from './tally.js';

/** Eight rounds of scoring. */
export function countUpGames(player, separatedBull, wanted) {
  const hand = Hand.forPoints(player, 'countUp', separatedBull);
  return latestGames(player, wanted, () => {
    const rounds = times(8, () => hand.round(separatedBull ? triple(20) : bull));
    return { rounds, score: sum(rounds.flat(), (dart) => pointsOf(dart, separatedBull)) };
  });
}

export function countUpAnalysis(player, { option, playsCountToBeAnalyzed }) {
  const separatedBull = option?.separatedBull ?? false;
  const rounds = countUpGames(player, separatedBull, playsCountToBeAnalyzed).flatMap((game) => game.rounds);
  const darts = rounds.flat();
  const events = separatedBull
    ? {
        target20RateAverage: rate(darts, isTwenty),
        target20TripleRateAverage: rate(darts, isTriple20),
        ton80RateAverage: rate(rounds, (round) => round.every(isTriple20)),
      }
    : { bullRateAverage: rate(darts, isBull), hatRateAverage: rate(rounds, (round) => round.every(isBull)) };
  return { ...hitRates(darts), ...events };
}

/** A round at each Cricket number and a last one at the 20. Darts beside the number count nothing. */
export function cricketCountUpGames(player, wanted) {
  const hand = Hand.forMarks(player, 'cricketCountUp');
  return latestGames(player, wanted, () => {
    const rounds = [...cricketNumbers, 20].map((number) => ({
      number,
      hits: hand.round(triple(number)).filter((dart) => dart.number === number),
    }));
    return { rounds, score: sum(rounds, ({ number, hits }) => number * sum(hits, marksOf)) };
  });
}

export function cricketCountUpAnalysis(player, { playsCountToBeAnalyzed }) {
  const rounds = cricketCountUpGames(player, playsCountToBeAnalyzed).flatMap((game) => game.rounds);
  const marks = ({ hits }) => sum(hits, marksOf);
  const tripleRate = ({ hits }) => hits.filter(isTriple).length / 3;
  return {
    mpr100Average: mean(rounds, marks),
    tripleRateAverage: mean(
      rounds.filter(({ number }) => number !== 25),
      tripleRate,
    ),
    ...fieldsOf(cricketNumbers, (number) => {
      const aimed = rounds.filter((round) => round.number === number);
      return {
        [`target${nameOf(number)}MarkCountAverage`]: mean(aimed, marks),
        [`target${nameOf(number)}TripleRateAverage`]: mean(aimed, tripleRate),
      };
    }),
  };
}
