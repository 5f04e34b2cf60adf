/** The service's languages, as `Language` records. The id is the code that the app sends. */
export const languages = [
  ['ja', '日本語', 'ja-JP'],
  ['en', 'English', 'en-US'],
  ['fr', 'français', 'fr-FR'],
  ['it', 'italiano', 'it-IT'],
  ['ko', '한국어', 'ko-KR'],
  ['zh-Hans', '簡体中文', 'zh-Hans'],
  ['zh-Hant', '繁体中文', 'zh-Hant'],
  ['es', 'español', 'es-ES'],
  ['de', 'Deutsch', 'de-DE'],
].map(([id, name, locale]) => ({ id, name, locale }));

export const findLanguage = (code) => languages.find((language) => language.id === code);
