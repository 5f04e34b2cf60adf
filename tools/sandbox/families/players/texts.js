/** By public id. */
export const knownIntroductions = {
  alex_180: 'League nights on Tuesday, online most other evenings. Always up for a medley, so say hello!',
  'night-owl': 'My late-night practice card. Working on doubles until they stop being a lottery.',
  alex_132: 'Same arm, smaller board. Keeps my grouping honest.',
  'lefty-lex': 'Lost a bet, so this card only plays left-handed.',
  mika_t20: 'Cricket first, 01 if I must. 対戦よろしくお願いします！',
  mika_132: '13.2インチの練習用です。ブル率60%が目標！',
};

/** By the account's language. */
export const introductions = {
  en: [
    'Started in my local pub and never stopped. Happy to play anyone, any rating.',
    'Chasing my first Ton 80. It will happen any day now.',
    'Weeknights once the kids are asleep. Best of three, loser picks the next game.',
    'Back from steel tip after ten years away. Be gentle!',
    'Cricket specialist. Yes, I will point on you. No, it is nothing personal.',
    'One hundred bulls a day before breakfast. Looking for a doubles partner.',
    'Here for good games and good company. I follow back.',
    'New barrels, same old excuses.',
  ],
  ja: [
    '仕事帰りに投げています。レーティング問わず、気軽に対戦してください！',
    '今年の目標はAフライト。毎晩カウントアップで練習中です。',
    'クリケットが好きです。メドレーのお誘い、いつでも歓迎します。',
    '家投げ中心です。フォローはお気軽にどうぞ。',
    'ハットトリックが出た日はビールがおいしい。',
  ],
  ko: ['퇴근 후에 주로 던집니다. 편하게 대전 신청해 주세요!', '크리켓을 좋아합니다. 더블스 파트너 구해요.'],
  'zh-Hans': ['下班后每天练一小时，欢迎来切磋！', '最喜欢米老鼠，正在苦练三倍二十。'],
  de: ['Dienstags Liga, sonst online. Good Darts!', 'Scoring läuft, nur die Doppel wollen noch nicht.'],
  fr: ['Je joue tous les soirs après le travail. Partant pour un cricket !'],
  es: ['Juego casi todas las noches. ¡Siempre listo para un 501!'],
};

export const makers = [
  'Northpoint',
  'Kestrel Darts',
  'Tungsten Works',
  'Hayabusa',
  'Oche & Co.',
  'Flightline',
];

const homes = {
  US: [-5, 'The Oche, Brooklyn', 'Bullpen Tavern, Chicago', 'My garage'],
  CA: [-5, 'Maple & Flight, Toronto'],
  JP: [9, '渋谷 Darts Bar Arrow', '大阪・梅田', '札幌すすきの', '自宅'],
  KR: [9, '서울 홍대', '부산 서면'],
  CN: [8, '上海静安', '深圳南山'],
  TW: [8, '台北信義', '台中'],
  HK: [8, '旺角', '銅鑼灣'],
  SG: [8, 'Clarke Quay'],
  AU: [10, 'The Nine Darter, Melbourne'],
  GB: [0, 'The Red Lion, Leeds', 'The Crown, Camden'],
  DE: [1, 'Dartkeller Köln', 'Hamburg'],
  FR: [1, 'Le Triple, Lyon'],
  ES: [1, 'La Diana, Madrid'],
  IT: [1, 'Bar Sport, Bologna', 'Milano Navigli'],
  NL: [1, 'Café De Roos, Utrecht'],
  PL: [1, 'Kraków Kazimierz'],
  SE: [1, 'Södermalm, Stockholm'],
  GR: [2, 'Θεσσαλονίκη'],
  UA: [2, 'Київ, Поділ'],
  VN: [7, 'Quận 1, Sài Gòn', 'Hà Nội'],
  BR: [-3, 'Vila Madalena, São Paulo'],
  MX: [-6, 'La Diana, Guadalajara'],
};

/** A country's offset from UTC in hours, and where people there play. */
export function homeOf(countryCode) {
  const [utcOffset, ...places] = homes[countryCode] ?? [1, 'At home', 'The club around the corner'];
  return { utcOffset, places };
}
