// Faces that replace a generated template's typography on slides written in another script.

export type ScriptName = 'hangul' | 'kana' | 'han' | 'deva' | 'thai' | 'arab' | 'cyrl' | 'viet';

export type FaceCategory = 'heavy' | 'round' | 'serif' | 'retro' | 'sans' | 'mono' | 'hand';

export interface ScriptFace {
  family: string;
  weight: number;
}

// Korean display family|heading weight|category
const koreanDisplayRows = `Black Han Sans|400|heavy
Do Hyeon|400|heavy
Gasoek One|400|heavy
Jua|400|round
Bagel Fat One|400|round
Gowun Batang|700|serif
Song Myung|400|serif
Noto Serif KR|800|serif
Nanum Myeongjo|800|serif
Hahmlet|800|serif
Diphylleia|400|serif
Black And White Picture|400|retro
Noto Sans KR|800|sans
Gothic A1|800|sans
IBM Plex Sans KR|700|sans
Sunflower|700|sans
Orbit|400|mono
Nanum Gothic Coding|700|mono
Gugi|400|retro
Stylish|400|retro
Yeon Sung|400|retro
Kirang Haerang|400|retro
Nanum Pen Script|400|hand
Gaegu|700|hand
Hi Melody|400|hand
Poor Story|400|hand
Cute Font|400|hand
Single Day|400|hand
Gamja Flower|400|hand
Dokdo|400|hand
East Sea Dokdo|400|hand`;

/** Korean display families with their heading weight and the category that picks faces in other scripts. */
export const koreanDisplayFonts: ReadonlyMap<string, { weight: number; category: FaceCategory }> = new Map(
  koreanDisplayRows.split('\n').map((line) => {
    const [family, weight, category] = line.split('|');
    return [family, Object.freeze({ weight: Number(weight), category: category as FaceCategory })];
  }),
);

// display|body|types that use the pair
const koreanPairRows = `Jua|Gowun Dodum|y2kSoft, memphisRound, groovyChewy, cuteRound, rounded, krCute, fiesta, claySniglet, kids
Gothic A1|Noto Sans KR|dmsans, careLexend, nunitoSans, jakarta, estateUrban, blockBric, bricolage
Black Han Sans|Noto Sans KR|y2kBlock, anton, sportTeko, krImpact, blockAnton, neo
Gowun Batang|Gowun Dodum|washSerif, luxTenor, botanicVoll, krSerif, vowsAllura, cormorant
Do Hyeon|Noto Sans KR|memphisBold, sportShoulders, oswald, cinema, rubik
Gothic A1|Gothic A1|holoSoft, acidGrotesk, auroraUrban, boldSchib, grotesk
IBM Plex Sans KR|IBM Plex Sans KR|holoExo, auroraHanken, corpRed, grainUnb, plex
Bagel Fat One|Gowun Dodum|y2kBubble, partyBubble, partyLilita, clayTitan
Song Myung|Gowun Dodum|washCaslon, luxGilda, krMyeongjo, vowsGarden
Diphylleia|Gowun Dodum|washPlay, luxPrata, vowsParis, lookInstr
Orbit|IBM Plex Sans KR|holoSpace, neonTube, grainSyne, sora
Nanum Myeongjo|Gowun Dodum|luxForum, botanicCrim, wedding, lookDidot
Yeon Sung|Gowun Dodum|groovy, groovyGloock, righteous, menuChewy
Noto Serif KR|Noto Sans KR|krThesis, estateTenor, scapeMerri, libre
Hahmlet|Gowun Batang|collageBitter, histFell, blackletter
Black Han Sans|Gothic A1|acidHeavy, boldSpartan, gigBowlby
Do Hyeon|Gothic A1|acidAntonio, risoRok, gigAnton
Stylish|IBM Plex Sans KR|neonOx, blueprintTek, hud
Noto Serif KR|Gowun Batang|newsSlab, histCinzel, cinzel
Sunflower|Noto Sans KR|jpKaku, careOutfit, outfit
Do Hyeon|Gowun Dodum|krRetro, menuSlab, tripBebas
Hahmlet|Gowun Dodum|fraunces, tripYoung, abril
Black And White Picture|Gowun Batang|scrapType, newsOld
Song Myung|Gowun Batang|scrapSerif, oldpaper
Nanum Pen Script|Gowun Dodum|scrapNote, hand
Gugi|Noto Sans KR|y2kPixel, memphisCond
Nanum Myeongjo|Gowun Batang|washScript, newsDidone
Gasoek One|Gothic A1|acidGothic, boldAlfa
Gugi|IBM Plex Sans KR|neonWide, gameTek
Gaegu|Gowun Dodum|chalkHand, chalk
Hi Melody|Gowun Dodum|chalkPrint, kidsLucky
Hahmlet|Gothic A1|boldUltra, risoZilla
Single Day|Gowun Dodum|cuteLucky, menuPacifico
Noto Sans KR|Noto Sans KR|corpFig, krGothic
Song Myung|Noto Sans KR|marcellus, jpMincho
Gamja Flower|Gowun Dodum|kidsGochi, doodleGloria
East Sea Dokdo|Gowun Dodum|scrapMarker
Orbit|Noto Sans KR|y2kSpace
Black Han Sans|Gowun Dodum|memphisFun
Do Hyeon|IBM Plex Sans KR|neonTek
Poor Story|Gowun Dodum|chalkMark
Hahmlet|Noto Serif KR|newsBlack
Gugi|Nanum Gothic Coding|pixelPress
Nanum Gothic Coding|Nanum Gothic Coding|pixelScreen
Nanum Gothic Coding|IBM Plex Sans KR|blueprintPlex
Cute Font|Gowun Dodum|cuteSniglet
Kirang Haerang|Gowun Dodum|partyShade
Nanum Gothic Coding|Gowun Dodum|tripType
Gasoek One|Noto Sans KR|sportSaira
Black Han Sans|IBM Plex Sans KR|gameRusso
Sunflower|Gowun Dodum|friendly
Noto Serif KR|Gowun Dodum|bodoni
Dokdo|Gowun Dodum|doodleMarker
Nanum Myeongjo|Noto Sans KR|jpOld
East Sea Dokdo|Noto Sans KR|jpBrush
Gowun Batang|Noto Sans KR|lora`;

/** Korean display and body family by typography type. */
export const koreanPairs: ReadonlyMap<string, { display: string; body: string }> = new Map(
  koreanPairRows.split('\n').flatMap((line) => {
    const [display, body, types] = line.split('|');
    const pair = Object.freeze({ display, body });
    return types.split(', ').map((type) => [type, pair] as const);
  }),
);

// script|body|serif|sans|heavy|round|hand|retro|mono, each face "family weight"; an empty cell takes the sans face
const scriptFaceRows = `kana|Zen Kaku Gothic New|Shippori Mincho 800|Noto Sans JP 800|Dela Gothic One 400|Zen Maru Gothic 900|Klee One 600|Kaisei Decol 700|DotGothic16 400
han|Noto Sans SC|Noto Serif SC 900|Noto Sans SC 900|ZCOOL QingKe HuangYou 400|ZCOOL KuaiLe 400|Ma Shan Zheng 400|ZCOOL XiaoWei 400|
deva|Mukta|Tiro Devanagari Hindi 400|Mukta 800|Mukta 800|Baloo 2 800|Baloo 2 600|Yatra One 400|
thai|Sarabun|Chonburi 400|Kanit 700|Kanit 800|Mitr 600|Mitr 500|Prompt 700|
arab|Tajawal|Amiri 700|Cairo 800|Cairo 900|Tajawal 800|Reem Kufi 500|Reem Kufi 700|
cyrl|PT Sans|PT Serif 700|Montserrat 800|Russo One 400|Nunito 800|Philosopher 400|Philosopher 700|JetBrains Mono 700
viet|Be Vietnam Pro|Playfair Display 800|Be Vietnam Pro 800|Be Vietnam Pro 800|Nunito 800|Lora 600|Lora 700|JetBrains Mono 700`;

const faceColumns: FaceCategory[] = ['serif', 'sans', 'heavy', 'round', 'hand', 'retro', 'mono'];

export interface ScriptFaceTable {
  body: string;
  faces: Readonly<Partial<Record<FaceCategory, ScriptFace>>>;
}

/** Body family and display faces by category for every script but Hangul. */
export const scriptFaceTables: ReadonlyMap<ScriptName, ScriptFaceTable> = new Map(
  scriptFaceRows.split('\n').map((line) => {
    const [script, body, ...cells] = line.split('|');
    const faces: Partial<Record<FaceCategory, ScriptFace>> = {};
    cells.forEach((cell, i) => {
      const m = /^(.+) (\d+)$/.exec(cell);
      if (m) faces[faceColumns[i]] = Object.freeze({ family: m[1], weight: Number(m[2]) });
    });
    return [script as ScriptName, Object.freeze({ body, faces: Object.freeze(faces) })];
  }),
);

/** Heading line heights by script, as written into CSS. */
export const scriptLineHeights: Readonly<Record<ScriptName, string>> = Object.freeze({
  hangul: '1.24',
  kana: '1.24',
  han: '1.24',
  viet: '1.12',
  cyrl: '1.12',
  deva: '1.56',
  thai: '1.46',
  arab: '1.66',
});

// Average glyph advance (em) of a display family in a script, keyed "script:family".
const scriptGlyphRows = `hangul:Jua 0.687, hangul:Gothic A1 0.84, hangul:Black Han Sans 0.88, hangul:Gowun Batang 0.82
hangul:Do Hyeon 0.72, hangul:IBM Plex Sans KR 0.83, hangul:Bagel Fat One 0.94, hangul:Song Myung 0.8
hangul:Diphylleia 0.79, hangul:Orbit 0.86, hangul:Nanum Myeongjo 0.8, hangul:Yeon Sung 0.76
hangul:Noto Serif KR 0.86, hangul:Hahmlet 0.85, hangul:Stylish 0.74, hangul:Sunflower 0.8
hangul:Black And White Picture 0.78, hangul:Nanum Pen Script 0.56, hangul:Gugi 0.9, hangul:Gasoek One 0.98
hangul:Gaegu 0.7, hangul:Hi Melody 0.64, hangul:Single Day 0.8, hangul:Noto Sans KR 0.86
hangul:Gamja Flower 0.74, hangul:East Sea Dokdo 0.6, hangul:Poor Story 0.72, hangul:Nanum Gothic Coding 0.82
hangul:Cute Font 0.58, hangul:Kirang Haerang 0.7, hangul:Dokdo 0.66
kana:Shippori Mincho 0.96, kana:Noto Sans JP 0.98, kana:Dela Gothic One 1.024, kana:Zen Maru Gothic 0.95
kana:Klee One 0.997, kana:Kaisei Decol 0.96, kana:DotGothic16 1
han:Noto Serif SC 1, han:Noto Sans SC 1, han:ZCOOL QingKe HuangYou 0.92, han:ZCOOL KuaiLe 0.98
han:Ma Shan Zheng 0.9, han:ZCOOL XiaoWei 0.96
deva:Tiro Devanagari Hindi 0.56, deva:Mukta 0.58, deva:Baloo 2 0.62, deva:Yatra One 0.64
thai:Chonburi 0.54, thai:Kanit 0.449, thai:Mitr 0.5, thai:Prompt 0.48
arab:Amiri 0.325, arab:Cairo 0.42, arab:Tajawal 0.4, arab:Reem Kufi 0.46
cyrl:PT Serif 0.6, cyrl:Montserrat 0.651, cyrl:Russo One 0.68, cyrl:Nunito 0.6, cyrl:Philosopher 0.56
cyrl:JetBrains Mono 0.6
viet:Playfair Display 0.52, viet:Be Vietnam Pro 0.485, viet:Nunito 0.5, viet:Lora 0.5, viet:JetBrains Mono 0.6`;

/** Script glyph widths keyed by script, a colon and the display family. */
export const scriptGlyphWidths: ReadonlyMap<string, number> = new Map(
  scriptGlyphRows.split(/,\s*|\n/).map((entry) => {
    const m = /^(.+) ([\d.]+)$/.exec(entry.trim())!;
    return [m[1], Number(m[2])];
  }),
);

/** Glyph width of a script when its display family has no entry. */
export const scriptGlyphDefaults: Readonly<Record<ScriptName, number>> = Object.freeze({
  hangul: 0.82,
  kana: 0.95,
  han: 0.95,
  deva: 0.6,
  thai: 0.58,
  arab: 0.5,
  cyrl: 0.62,
  viet: 0.6,
});
