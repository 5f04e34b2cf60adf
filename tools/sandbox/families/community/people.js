/**
 * The accounts that people and tests sign in with. A player is its nick name, public id, board and
 * rating on the 80 scale; one without a rating has never played.
 */
export const knownAccounts = {
  demo: {
    email: 'demo@example.com',
    password: 'bullseye180',
    country_code: 'US',
    languageCode: 'en',
    coin_balance: 1200,
    players: [
      ['Alex', 'alex_180', 'SoftTip155', 11.4],
      ['Night Owl', 'night-owl', 'SoftTip155', 7.6],
      ['Rookie', 'rookie_01', 'SoftTip155'],
      ['Alex 132', 'alex_132', 'SoftTip132', 9.8],
      ['Lefty', 'lefty-lex', 'SoftTip132', 5.2],
    ],
  },
  rival: {
    email: 'rival@example.com',
    password: 'tripletwenty',
    country_code: 'JP',
    languageCode: 'en',
    coin_balance: 300,
    players: [
      ['Mika', 'mika_t20', 'SoftTip155', 12.7],
      ['ミカ', 'mika_132', 'SoftTip132', 10.9],
    ],
  },
};

/** The password of every other seeded account. Its address is `<public id>@example.com`. */
export const commonPassword = 'gameshot501';

/** Everybody else, by country and language: `nick name=public id`. */
export const neighbours = [
  [
    'JP',
    'ja',
    `はると=haruto_d さくら=sakura88 蓮=ren_bull ゆうき=yuuki301 ダーツ侍=samurai20 あおい=aoi_aoi
    翔太=shota_t19 ミサキ=misaki_k Kenji=kenji_501 ひなた=hinata07 大輔=daisuke_x ブル職人=bullsmith Yui=yui_flight
    たくみ=takumi_s 美咲=misa_rose リョウ=ryo_ton80 こはる=koharu_33 Sora=sora_blue 健太郎=kentaro9 ねこパンチ=nekopunch
    結衣=yui_chan Hiro=hiro_hat まさ=masa_2001 七海=nanami773`,
  ],
  [
    'US',
    'en',
    `Jordan=jordan_t20 Maddie=maddie_b BigMike=big_mike Tyler=tyler_ton Ashley=ash_darts
    DoubleDan=double_dan Casey=casey_c Brooklyn=brook_lyn Hawkeye=hawkeye77 Sam=sam_slam Riley=riley_r
    TheMightyWarwick=mighty_warwick16 Nina=nina_nine Cody=cody_cork`,
  ],
  [
    'KR',
    'ko',
    `민준=minjun_k 서연=seoyeon7 다트왕=dart_king 지우=jiwoo_20 Hana=hana_seoul 도윤=doyun_d 하은=haeun_h
    불스아이=bulls_kr 준호=junho_01 수빈=subin_s`,
  ],
  [
    'CN',
    'zh-Hans',
    `小龙=xiaolong 飞镖侠=feibiao 王伟=wang_wei 美玲=meiling8 子涵=zihan_z 百步穿杨=baibu100 浩然=haoran_h
    Lina=lina_sh 一诺=yinuo_1`,
  ],
  ['TW', 'zh-Hant', '阿豪=a_hao_tw 怡君=yichun_t 紅心獵人=redheart 冠宇=kuanyu_k 小雯=hsiaowen'],
  ['HK', 'zh-Hant', '家樂=kalok_hk Winnie=winnie_w 鏢神=biu_san Marco=marco_hk'],
  [
    'DE',
    'de',
    `Jürgen=juergen_d Lena=lena_180 Pfeilchen=pfeilchen Maximilian=maxi_mal Sören=soeren_s
    Käthe=kaethe_k Felix=felix_fx Greta=greta_g`,
  ],
  [
    'FR',
    'fr',
    'Élodie=elodie_f François=francois9 Fléchette=flechette Théo=theo_t20 Chloé=chloe_c Loïc=loic_bzh Inès=ines_75',
  ],
  [
    'ES',
    'es',
    'Iñigo=inigo_es Lucía=lucia_l ElToro=el_toro Álvaro=alvaro_a Diana=diana_50 Nuria=nuria_n Pablo=pablo_p',
  ],
  [
    'IT',
    'it',
    'Niccolò=niccolo_i Giulia=giulia_g Freccia=freccia Matteo=matteo_m Chiara=chiara_c Enzo=enzo_170',
  ],
  ['GB', 'en', 'Oliver=ollie_oche Poppy=poppy_p Tungsten=tungsten Harriet=hattie_h Gaz=gaz_tops'],
  ['NL', 'en', 'Daan=daan_nl Femke=femke_f Sjoerd=sjoerd_s'],
  ['CA', 'en', 'Maple=maple_20 Noah=noah_yvr'],
  ['AU', 'en', 'Matilda=tilly_au Lachie=lachie_l'],
  ['BR', 'en', 'João=joao_br Luíza=luiza_rj'],
  ['MX', 'es', 'Ximena=ximena_x Chuy=chuy_mx'],
  ['SG', 'en', 'WeiJie=weijie_sg Aisyah=aisyah_a'],
  ['UA', 'en', 'Олена=olena_ua Тарас=taras_t'],
  ['GR', 'en', 'Νίκος=nikos_gr Ελένη=eleni_e'],
  ['PL', 'en', 'Łukasz=lukasz_pl Zośka=zoska_z'],
  ['SE', 'en', 'Åsa=asa_pil Björn=bjorn_b'],
  ['VN', 'en', 'Thảo=thao_vn Đức=duc_hanoi'],
].flatMap(([country_code, languageCode, names]) =>
  names.split(/\s+/).map((entry) => {
    const [name, kemuId] = entry.split('=');
    return { country_code, languageCode, name, kemuId };
  }),
);
