import { isBed, isTriple, marksOf, nameOf, triple } from './board.js';
import { Hand, latestGames } from './hand.js';
import { best, fieldsOf, mean, rate, sum, times } from './tally.js';

const maxRounds = 15;

export const cricketNumbers = [20, 19, 18, 17, 16, 15, 25];
export const cricketMarksOf = (dart) => (cricketNumbers.includes(dart.number) ? marksOf(dart) : 0);

/** Three different triples that count. */
export const isWhiteHorse = (darts) =>
  new Set(darts.filter((dart) => cricketMarksOf(dart) === 3).map((dart) => dart.number)).size === 3;

/** One side of a game. */
class Side {
  rounds = [];
  points = 0;
  deficit = 0;
  marks = fieldsOf(cricketNumbers, (number) => ({ [number]: 0 }));
  /** The numbers that this side had three marks on before the other. */
  opened = new Set();
  scoredOn = new Set();

  has(number) {
    return this.marks[number] >= 3;
  }

  hasBeaten(other) {
    return cricketNumbers.every((number) => this.has(number)) && this.points >= other.points;
  }

  /** Scores while behind, and otherwise works down the numbers. */
  aim(other) {
    const scoring = cricketNumbers.find((number) => this.has(number) && !other.has(number));
    const missing = cricketNumbers.find((number) => !this.has(number));
    return (this.points < other.points ? scoring : missing) ?? missing ?? scoring ?? 25;
  }

  playRound(hand, other) {
    const darts = [];
    while (darts.length < 3 && !this.hasBeaten(other)) {
      const aimed = this.aim(other);
      const opening = !this.has(aimed);
      const dart = hand.dart(triple(aimed));
      darts.push({ ...dart, aimed, opening });
      times(cricketMarksOf(dart), () => this.#mark(dart.number, other));
    }
    this.rounds.push(darts);
    this.deficit = Math.max(this.deficit, other.points - this.points);
  }

  #mark(number, other) {
    if (!other.has(number) && this.has(number)) {
      this.points += number;
      this.scoredOn.add(number);
    }
    this.marks[number] += 1;
    if (this.has(number) && !other.has(number)) this.opened.add(number);
  }
}

/** A game, unless `otherHand` is given against somebody just as good. */
export function playGame(hand, throwsFirst, otherHand = hand) {
  const [own, other] = [new Side(), new Side()];
  let [next, waiting] = throwsFirst ? [own, other] : [other, own];
  while (next.rounds.length < maxRounds && !waiting.hasBeaten(next)) {
    next.playRound(next === own ? hand : otherHand, waiting);
    [next, waiting] = [waiting, next];
  }
  return { own, other, won: own.hasBeaten(other) };
}

function targetFields(games, number) {
  const name = nameOf(number);
  const completed = games.filter(({ own }) => own.has(number));
  const defended = games.filter(({ other }) => other.opened.has(number));
  const dartsNeeded = ({ own }) => own.rounds.flat().filter((dart) => dart.opening && dart.aimed === number);
  return {
    [`dartCountToGet3Marks${name}Average`]: mean(completed, (game) => Math.max(1, dartsNeeded(game).length)),
    [`opened${name}Rate`]: rate(games, ({ own }) => own.opened.has(number)),
    [`closed${name}BeforeOpponentScoredRate`]: rate(
      defended,
      ({ own, other }) => own.has(number) && !other.scoredOn.has(number),
    ),
  };
}

/** The averages are those of the history, so that the analysis and the charts agree. */
export function cricketAnalysis(player, { playsCountToBeAnalyzed }, history) {
  const hand = Hand.forMarks(player, 'cricket');
  const games = latestGames(player, playsCountToBeAnalyzed, (index) => playGame(hand, index % 2 === 0));
  const figures = history.cricket.slice(0, games.length);
  const rounds = games.flatMap(({ own }) => own.rounds);
  const darts = rounds.flat();
  const onTarget = (dart) => dart.number === dart.aimed;
  const firstMarks = ({ own }) => sum(own.rounds[0], cricketMarksOf);
  const wins = games.filter(({ won }) => won);

  return {
    ...fieldsOf(['mpr80', 'mpr100'], (figure) => ({
      [`${figure}Average`]: mean(figures, (game) => game[figure]),
      [`${figure}Max`]: best(figures, (game) => game[figure]),
    })),
    ...fieldsOf(times(10, Number), (marks) => ({
      [`mark${marks}RateAverage`]: rate(rounds, (round) => sum(round, cricketMarksOf) === marks),
    })),
    ...fieldsOf(cricketNumbers, (number) => targetFields(games, number)),
    tripleRateAverage: rate(darts, (dart) => onTarget(dart) && isTriple(dart)),
    shootRateAverage: rate(darts, onTarget),
    keepRateAverage: rate(rounds, (round) => round.every(onTarget)),
    whiteHorseRateAverage: rate(rounds, isWhiteHorse),
    bedRateAverage: rate(rounds, isBed),
    firstRoundMarkCountAverage: mean(games, firstMarks),
    firstRoundOpenRate: rate(games, (game) => firstMarks(game) >= 3),
    winRoundAverage: mean(wins, ({ own }) => own.rounds.length),
    havingControlRate: rate(games, ({ own, won }) => won && own.deficit === 0),
    comebackRate: rate(games, ({ own, won }) => won && own.deficit >= 40),
  };
}
