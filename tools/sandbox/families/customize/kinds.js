// Each kind of item is stored alike. A slot is one value of the kind's `slotField`; `slots` gives, for
// each, the built-in clip that its items play. The remaining members are the kind's names in the schema.

export const kinds = [
  {
    type: 'GameBackground',
    slotField: 'gameCode',
    slots: { ZeroOne: null, Cricket: null, CountUp: null },
    root: 'game_background',
    member: 'gameBackground',
    prices: [0, 300, 300, 400, 500, 500, 600, 800],
  },
  {
    type: 'AwardMovie',
    slotField: 'awardType',
    slots: {
      Ton80: 'award/default_ton80',
      HatTrick: 'award/default_hat',
      HighTon: 'award/default_hton',
      LowTon: 'award/default_lton',
      ThreeInTheBlack: 'award/default_black',
      WhiteHorse: 'award/default_horse',
      ThreeInABed: 'award/default_bed',
    },
    root: 'award_movie',
    member: 'awardMovie',
    prices: [0, 400, 500, 800, 1200, 5000],
  },
  {
    type: 'GameHitSound',
    slotField: 'gameCode',
    slots: { ZeroOne: 'sound/default_normal_hit', Cricket: 'sound/default_cr_hit' },
    // The shop sells a hit sound once, for both games.
    sharesItems: true,
    root: 'game_hit_sound',
    member: 'gameHitSound',
    prices: [0, 100, 200, 200, 300],
  },
  {
    type: 'Sound',
    slotField: 'soundType',
    slots: { SingleBullHit: 'sound/default_sbull', DoubleBullHit: 'sound/default_dbull' },
    root: 'sound',
    member: 'sound',
    prices: [0, 100, 200, 200, 300],
  },
  {
    type: 'PlayerChangeSound',
    slots: { PlayerChange: 'sound/default_change' },
    root: 'player_change_sound',
    member: 'playerChangeSound',
    prices: [0, 100, 200, 300],
  },
  {
    type: 'HitEffect',
    slotField: 'hitEffectType',
    slots: {
      Triple20: 'hiteffect/default_hit_t20',
      DoubleBull: 'hiteffect/default_hit_dbull',
      SingleBull: 'hiteffect/default_hit_sbull',
    },
    root: 'hit_effect',
    member: 'hitEffect',
    prices: [0, 200, 300, 400, 600],
  },
];

export const [backgrounds] = kinds;

/** The slots that an input names: one, several, or the only one that its kind has. */
export const slotsOf = (kind, input) =>
  kind.slotField ? [input[kind.slotField]].flat() : Object.keys(kind.slots);
