// A line that starts with ">" is the own player's, any other the partner's. A conversation is a list of
// sittings, which lie a day or more apart.

/** Those of the demo's main player, by the partner's public id, the latest first. */
export const knownConversations = {
  jordan_t20: [
    [
      'Good games tonight',
      '> You too. That 121 finish was brutal',
      'I have been practising it all month',
      '> It shows. Rematch this week?',
      'Thursday works',
      '> Deal',
    ],
    [
      '> Online in ten minutes',
      'Warming up now',
      '> 501, master out?',
      'And Cricket for the second leg',
      '> Cork for the decider',
      'You always win the cork',
      '> That is why I suggested it',
    ],
    [
      'Did you change your darts?',
      '> Only the flights, from standard to slim',
      'Your grouping looks a lot tighter',
      '> They land flatter, so the treble is easier to see',
      'I might try that. Mine keep bouncing out',
      '> New tips first. Yours are bent like bananas',
      'Fair point',
    ],
    [
      'The doubles league starts next month and I still need a partner. Eight weeks, Fridays at eight, one medley a night. Interested?',
      '> Only if you take the bulls',
      'I take the bulls, you close the 19s',
      '> Then sign us up',
      'Done. We are the Treble Makers',
      '> Of course we are',
    ],
    [
      '> How did practice go?',
      'Two hat tricks and a white horse',
      '> Save some for Friday',
      'No promises',
      'Up for a few legs tonight?',
    ],
  ],
  sakura88: [
    ['昨日はありがとうございました！', '> Thank you! Great match', 'Your bull rate is amazing'],
    ['> Congratulations on the new rank!', 'ありがとう！', 'Finally!', 'また対戦しましょう'],
  ],
  lena_180: [
    [
      '> Was that a ton 80 in the last leg?',
      'My first one online!',
      '> Well deserved',
      'Danke! Same time next week?',
    ],
  ],
  ollie_oche: [
    ['Any tips for double 16?', '> Step a little to the right and trust it', 'Cheers, that did it'],
  ],
  minjun_k: [['좋은 경기였어요!', 'Good game!', '> Good game! That last Cricket leg was close']],
  maddie_b: [['Are you going to the shop tournament?', '> Yes, I will be there at six', 'Save me a board']],
  big_mike: [
    ['> You left your dart case at the bar', 'So that is where it went', '> I will bring it on Friday'],
  ],
};

/** Sittings that suit any two players. */
export const smallTalk = [
  ['Thanks for the match!', '> Any time'],
  ['> Good game', 'Good game, well played'],
  ['> Free for a medley later?', 'After nine, yes'],
  ['Nice hat trick!', '> Lucky darts, but I will take them'],
  ['> What weight do you throw?', '18 grams, front loaded'],
  ['Sorry, my connection dropped', '> No problem, we can replay it'],
  ['> Thanks for the follow', 'See you on the board'],
  ['Rematch?', '> Tomorrow, my arm is done'],
  ['> How far are you from the next rank?', 'Half a point. So close'],
  ['That comeback in Cricket!', '> I still do not know how', 'I want my revenge'],
  ['> Best of five this time?', 'You are on'],
];
