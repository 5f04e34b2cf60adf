import { refuse } from '../../core/errors.js';
import { day } from '../../support/time.js';
import { community } from '../community/index.js';
import { awardsOf } from './awards.js';
import { countUpAnalysis, countUpGames, cricketCountUpAnalysis, cricketCountUpGames } from './count-up.js';
import { cricketAnalysis } from './cricket.js';
import { deltaShoot, halfIt, halvingAnalysis, halvingGames } from './halving.js';
import { gamesKept } from './hand.js';
import { activityOn, historyOf, ratingOn } from './history.js';
import { best, fieldsOf, mean, times } from './tally.js';
import { rotationAnalysis, rotationGames, targetAnalysis, targetBull, targetTwenty } from './targets.js';
import { zeroOneAnalysis } from './zero-one.js';

const maxDays = 366;

/** Play data is public: anybody signed in may ask for any player's. */
function ofPlayer(answer) {
  return ({ input }, { world }) => {
    const player = community(world).player(input.playerId);
    return answer(player, input, historyOf(world, player));
  };
}

/** A root field for one day, and its `_list` twin for a run of days. */
function daily(name, answerOn) {
  const startOf = (text) => new Date(text).getTime();
  return {
    [name]: ofPlayer((player, { date }, history) => answerOn(history, startOf(date))),
    [`${name}_list`]: ofPlayer((player, { startDate, days }, history) =>
      days > maxDays
        ? refuse('INVALID_INPUT_VALUE')
        : times(days, (index) => answerOn(history, startOf(startDate) + index * day)),
    ),
  };
}

const latestFigures = (game) => ofPlayer((player, input, history) => history[game].slice(0, gamesKept));

/** One figure of each practice game's scores. Nobody here plays the party games. */
function practiceScores(player, wanted, figure) {
  const countUpFatBull = countUpGames(player, false, wanted);
  const countUpSeparatedBull = countUpGames(player, true, wanted);
  const games = {
    countUp: [...countUpFatBull, ...countUpSeparatedBull],
    countUpFatBull,
    countUpSeparatedBull,
    cricketCountUp: cricketCountUpGames(player, wanted),
    halfIt: halvingGames(player, halfIt, wanted),
    deltaShoot: halvingGames(player, deltaShoot, wanted),
    rotation: rotationGames(player, null, wanted),
    oniren: [],
    pirates: [],
    shootForce: [],
    spider: [],
  };
  return fieldsOf(Object.entries(games), ([name, played]) => ({
    [name]: figure(played, ({ score }) => score),
  }));
}

export default {
  roots: {
    ...daily('get_zero_one_activity', (history, start) => activityOn(history, 'zeroOne', start)),
    ...daily('get_cricket_activity', (history, start) => activityOn(history, 'cricket', start)),
    ...daily('get_overall_rating_information', ratingOn),
    get_zero_one_stats: latestFigures('zeroOne'),
    get_cricket_stats: latestFigures('cricket'),
    get_award: ofPlayer((player, { dateRange }, history) => awardsOf(player, history, dateRange)),

    practice_average_score: ofPlayer((player, input) =>
      practiceScores(player, input.playsCountToBeAveraged, mean),
    ),
    practice_best_score: ofPlayer((player) => practiceScores(player, gamesKept, best)),
    get_count_up_score: ofPlayer((player, { separatedBull }) =>
      countUpGames(player, separatedBull).map(({ score }) => score),
    ),

    get_zero_one_analysis_result: ofPlayer(zeroOneAnalysis),
    get_cricket_analysis_result: ofPlayer(cricketAnalysis),
    get_count_up_analysis_result: ofPlayer(countUpAnalysis),
    get_cricket_count_up_analysis_result: ofPlayer(cricketCountUpAnalysis),
    get_half_it_analysis_result: ofPlayer((player, input) => halvingAnalysis(player, halfIt, input)),
    get_delta_shoot_analysis_result: ofPlayer((player, input) => halvingAnalysis(player, deltaShoot, input)),
    get_rotation_analysis_result: ofPlayer(rotationAnalysis),
    get_target_bull_analysis_result: ofPlayer((player, input) => targetAnalysis(player, targetBull, input)),
    get_target_twenty_analysis_result: ofPlayer((player, input) =>
      targetAnalysis(player, targetTwenty, input),
    ),
  },
};
