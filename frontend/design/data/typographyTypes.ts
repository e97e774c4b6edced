// The typography types: fixed pairings of display, body and label faces with heading settings.

export interface TypographyType {
  display: string;
  body: string;
  label: string;
  script?: string;
  hw: number;
  track: number;
  lh: number;
  scale?: number;
  labelTrack?: number;
  caps?: true;
  italic?: true;
  labelCaps?: false;
}

// key|display|body|label|script|hw|track|lh|scale|labelTrack|flags (c caps, i italic, n labels not in capitals)
const rows = `swiss|Inter Tight|Inter|IBM Plex Mono||800|-0.035|0.98|||
grotesk|Space Grotesk|Inter|Space Mono||700|-0.03|1|||
neo|Archivo Black|Archivo|Archivo||400|-0.02|0.96|1.08|0.12|c
bauhaus|Jost|Work Sans|Jost||700|0.02|1|||c
geometric|Montserrat|Inter|Montserrat||800|-0.02|1.02|||
friendly|Nunito|Nunito Sans|Nunito||800|-0.01|1.06||0.08|
rounded|Fredoka|Nunito|Fredoka||600|0|1.04|1.06||
kids|Baloo 2|Nunito|Baloo 2||800|0|1.02|1.12|0.06|n
jakarta|Plus Jakarta Sans|Inter|Plus Jakarta Sans||700|-0.03|1.05|||
sora|Sora|Inter|Sora||700|-0.03|1.02|||
unbounded|Unbounded|Manrope|Unbounded||800|-0.04|0.98|0.92||
syne|Syne|Inter|Syne||800|-0.03|0.96|1.1||
bricolage|Bricolage Grotesque|DM Sans|DM Sans||800|-0.04|0.95|1.08||
cinema|Bebas Neue|Inter|Oswald||400|0.02|0.92|1.3|0.24|c
anton|Anton|Inter|Special Elite||400|0|0.98|1.18||c
oswald|Oswald|Source Sans 3|Oswald||600|0|1|1.1|0.18|c
shoulders|Big Shoulders Display|Barlow|Barlow Condensed||800|0.01|0.92|1.24|0.2|c
orbit|Orbitron|Exo 2|Orbitron||700|0.04|1.04|0.9|0.24|c
hud|Chakra Petch|Rajdhani|Share Tech Mono||700|0.02|1.02|||c
rajdhani|Rajdhani|Barlow|Rajdhani||700|0.01|0.98|1.12||
pixel|Press Start 2P|Space Mono|VT323||400|0|1.2|0.7|0.06|
playfair|Playfair Display|Source Sans 3|Source Sans 3||700|-0.02|1.04|||
abril|Abril Fatface|Lato|Lato||400|-0.01|1.02|1.06||
bodoni|Bodoni Moda|Mulish|Mulish|Alex Brush|600|-0.02|1|1.06||
cormorant|Cormorant Garamond|Lato|Lato|Great Vibes|600|-0.01|1.04|1.1|0.2|i
fraunces|Fraunces|Inter|Inter||700|-0.03|1.02|||
dmserif|DM Serif Display|DM Sans|DM Sans||400|-0.01|1.04|||
lora|Lora|Source Sans 3|Lora|Dancing Script|600|-0.01|1.12|||
academia|EB Garamond|Source Serif 4|EB Garamond||500|0|1.12||0.12|i
deco|Poiret One|Josefin Sans|Josefin Sans||400|0.06|1.02|1.08|0.28|c
limelight|Limelight|Josefin Sans|Josefin Sans||400|0.02|1.04|||c
cinzel|Cinzel|EB Garamond|Cinzel||700|0.04|1.06|||c
marcellus|Marcellus|Lato|Marcellus||400|0.02|1.08|||
oldpaper|Old Standard TT|PT Serif|Old Standard TT||700|0|1.1|||
blackletter|UnifrakturMaguntia|EB Garamond|EB Garamond||400|0|1.06|1.12||n
groovy|Shrikhand|Nunito|Righteous||400|-0.01|1|1.08||
righteous|Righteous|Poppins|Righteous||400|0.01|1.02|||
comic|Bangers|Comic Neue|Bangers||400|0.03|1|1.16|0.1|c
chalk|Cabin Sketch|Patrick Hand|Patrick Hand||700|0.01|1.1|||n
hand|Caveat|Patrick Hand|Patrick Hand||700|0|1.08|1.2|0.04|n
typewriter|Special Elite|Courier Prime|Courier Prime||400|0|1.14|0.92||
amatic|Amatic SC|Josefin Sans|Amatic SC||700|0.04|1|1.4||
fiesta|Lilita One|Nunito|Lilita One||400|0.01|1|1.1||
rye|Rye|PT Serif|Rye||400|0.02|1.06|||
wedding|Parisienne|Cormorant Garamond|Cormorant Garamond|Great Vibes|400|0|1.12|1.2|0.22|
josefin|Josefin Sans|Lato|Josefin Sans||600|0.03|1.04|||c
italiana|Italiana|Lato|Italiana|Allura|400|0.04|1.08|1.06|0.26|
outfit|Outfit|Inter|Outfit||700|-0.02|1.02|||
lexend|Lexend|Lexend|Lexend||700|-0.02|1.04|||
quicksand|Quicksand|Nunito|Quicksand||700|-0.01|1.06|||
rubik|Rubik|Rubik|Rubik||800|-0.02|1|||
dmsans|DM Sans|DM Sans|DM Sans||700|-0.03|1.02|||
nunitoSans|Nunito Sans|Nunito Sans|Nunito Sans||800|-0.02|1.04|||
plex|IBM Plex Sans|IBM Plex Sans|IBM Plex Mono||600|-0.01|1.06|||
mbb|Libre Franklin|Libre Franklin|Libre Franklin||700|-0.02|1.08|0.94|0.06|
libre|Libre Baskerville|Source Sans 3|Source Sans 3||700|-0.01|1.08|||
krGothic|Noto Sans KR|Noto Sans KR|Noto Sans KR||800|-0.03|1.12|||
krImpact|Black Han Sans|Noto Sans KR|Noto Sans KR||400|0|1.1|1.08||
krRetro|Do Hyeon|Noto Sans KR|Jua||400|0|1.1|1.06||
krSerif|Gowun Batang|Gowun Dodum|Gowun Dodum||700|-0.01|1.16|||
krMyeongjo|Song Myung|Noto Serif KR|Noto Serif KR||400|0|1.18|||
krCute|Jua|Gowun Dodum|Jua||400|0|1.14|||n
krThesis|Noto Serif KR|Noto Sans KR|Noto Sans KR||700|-0.02|1.16|0.92||
jpGothic|Noto Sans JP|Noto Sans JP|Noto Sans JP||800|-0.02|1.14|||
jpMincho|Shippori Mincho|Noto Sans JP|Noto Sans JP||700|0|1.16|||
jpOld|Zen Old Mincho|Zen Kaku Gothic New|Zen Kaku Gothic New||700|0.01|1.18|||
jpKaku|Zen Kaku Gothic New|Noto Sans JP|Zen Kaku Gothic New||900|-0.02|1.12|||
jpBrush|Yuji Syuku|Zen Kaku Gothic New|Zen Kaku Gothic New||400|0.02|1.2|1.08||
jpRound|Zen Maru Gothic|Zen Maru Gothic|Zen Maru Gothic||700|0|1.14|||n
jpRetro|Kaisei Decol|Zen Kaku Gothic New|Kaisei Decol||700|0|1.16|||
jpImpact|Dela Gothic One|Noto Sans JP|Noto Sans JP||400|0|1.08|1.1||
jpNote|Klee One|Zen Kaku Gothic New|Klee One||600|0|1.2|||n
zhSans|Noto Sans SC|Noto Sans SC|Noto Sans SC||900|0|1.16|||
zhLight|Noto Sans SC|Noto Sans SC|Noto Sans SC||300|0.02|1.2|||
zhSerif|Noto Serif SC|Noto Sans SC|Noto Sans SC||900|0|1.16|||
zhSerifLight|Noto Serif SC|Noto Serif SC|Noto Sans SC||400|0.02|1.22|||
zhBrush|Ma Shan Zheng|Noto Sans SC|Noto Sans SC||400|0.02|1.14|1.12||
zhGuochao|ZCOOL QingKe HuangYou|Noto Sans SC|Noto Sans SC||400|0.02|1.1|1.1||
zhCute|ZCOOL KuaiLe|Noto Sans SC|ZCOOL KuaiLe||400|0|1.14|||
zhXiaowei|ZCOOL XiaoWei|Noto Serif SC|Noto Serif SC||400|0.02|1.18|||
zhWenkai|LXGW WenKai TC|Noto Sans TC|LXGW WenKai TC||400|0|1.2|||
tcSans|Noto Sans TC|Noto Sans TC|Noto Sans TC||800|0|1.16|||
tcSerif|Noto Serif TC|Noto Sans TC|Noto Sans TC||800|0|1.18|||
devanagari|Mukta|Mukta|Mukta||800|0|1.2|||
indianKids|Baloo 2|Mukta|Baloo 2||800|0|1.16|1.06||
yatra|Yatra One|Mukta|Mukta||400|0|1.2|||
thai|Kanit|Sarabun|Kanit||700|0|1.2|||
thaiFormal|Chonburi|Sarabun|Sarabun||400|0|1.22|||
thaiCute|Mitr|Sarabun|Mitr||600|0|1.2|||
kufi|Reem Kufi|Tajawal|Reem Kufi||700|0|1.22|||
naskh|Amiri|Tajawal|Tajawal||700|0|1.26|||
cairo|Cairo|Cairo|Cairo||800|0|1.2|||
arabicGov|IBM Plex Sans Arabic|IBM Plex Sans Arabic|IBM Plex Sans Arabic||700|0|1.22|||
viet|Be Vietnam Pro|Be Vietnam Pro|Be Vietnam Pro||800|-0.02|1.08|||
vietSerif|Playfair Display|Be Vietnam Pro|Be Vietnam Pro||700|-0.01|1.1|||
russo|Russo One|PT Sans|PT Sans||400|0.01|1|||c
philosopher|Philosopher|PT Sans|Philosopher||700|0|1.06|||
scrapMarker|Permanent Marker|Patrick Hand|Special Elite||400|0|1.04|1.08|0.08|
scrapType|Special Elite|Courier Prime|Special Elite||400|0|1.1||0.1|
scrapSerif|DM Serif Display|Lora|Special Elite||400|-0.01|1.04||0.1|
scrapNote|Reenie Beanie|Patrick Hand|Patrick Hand||400|0|1|1.3|0.02|n
y2kBubble|Chango|Nunito|Space Mono||400|0|1|0.9|0.12|
y2kPixel|Pixelify Sans|Space Mono|Silkscreen||700|0|1.04|1.06|0.08|
y2kSpace|Audiowide|Space Grotesk|Space Mono||400|0.04|1.02|0.94|0.2|c
y2kBlock|Rubik Mono One|Space Grotesk|Space Mono||400|0|0.98|0.86||c
y2kSoft|Tilt Neon|Nunito|Space Mono||400|0|1.04|1.08|0.12|
washSerif|Cormorant Garamond|Lora|Lora||600|0|1.06|1.12||
washScript|Forum|Lora|Lora|Allura|400|0.01|1.08||0.02|n
washCaslon|Libre Caslon Display|Lora|Lora||400|0|1.06|1.1||
washPlay|Playfair Display|Lora|Lora|Sacramento|400|-0.01|1.06|||i
memphisBold|Archivo Black|Poppins|Poppins||400|-0.02|0.96|1.08|0.12|c
memphisFun|Bungee|Poppins|Poppins||400|0|1||0.1|c
memphisRound|Fredoka|Poppins|Fredoka||700|-0.01|1|1.1|0.08|
memphisCond|Barlow Condensed|Poppins|Barlow Condensed||800|0|0.94|1.24||c
holoSpace|Syncopate|Manrope|Syncopate||700|0.06|1.02|0.84|0.3|c
holoSoft|Urbanist|Manrope|Urbanist||700|-0.03|1.02|1.1||
holoExo|Exo 2|Manrope|Exo 2||800|-0.02|1|1.08||
acidHeavy|Archivo Black|Space Grotesk|Space Mono||400|-0.04|0.9|1.2|0.1|c
acidGothic|UnifrakturMaguntia|Space Grotesk|Space Mono||400|0|1|1.16|0.12|
acidGrotesk|Space Grotesk|Space Grotesk|Space Mono||700|-0.05|0.92|1.26|0.12|
acidAntonio|Antonio|Space Grotesk|Space Mono||700|0|0.9|1.3||c
neonWide|Michroma|Exo 2|Share Tech Mono||400|0.04|1.08|0.86|0.24|c
neonTube|Tilt Neon|Exo 2|Share Tech Mono||400|0.02|1.04|1.06|0.2|
neonTek|Tektur|Exo 2|Share Tech Mono||800|0|1|1.06|0.2|c
neonOx|Oxanium|Exo 2|Share Tech Mono||700|0.01|1.02||0.2|
chalkHand|Rock Salt|Schoolbell|Schoolbell||400|0|1.24|0.68|0.02|n
chalkPrint|Cabin Sketch|Patrick Hand|Patrick Hand||700|0.01|1.1||0.06|
chalkMark|Permanent Marker|Kalam|Kalam||400|0|1.12||0.04|n
newsDidone|Playfair Display|Source Serif 4|Old Standard TT||900|-0.03|0.96|1.12|0.18|
newsOld|Old Standard TT|PT Serif|Old Standard TT||700|-0.01|1|1.1||c
newsBlack|UnifrakturMaguntia|Libre Baskerville|Libre Baskerville||400|0|1.02|1.14||
newsSlab|Zilla Slab|Source Serif 4|Zilla Slab||700|-0.02|1|1.08||
luxTenor|Tenor Sans|Lato|Tenor Sans||400|0.08|1.1||0.3|c
luxPrata|Prata|Lato|Lato|Alex Brush|400|0|1.1|1.06|0.26|
luxGilda|Gilda Display|Lato|Lato|Great Vibes|400|0.02|1.08|1.08|0.28|
luxForum|Forum|Lato|Forum|Parisienne|400|0.04|1.08|1.1|0.3|c
auroraUrban|Urbanist|Inter|Urbanist||800|-0.04|0.98|1.12|0.12|
auroraHanken|Hanken Grotesk|Inter|Hanken Grotesk||700|-0.03|1|1.08|0.12|
boldUltra|Ultra|Work Sans|Work Sans||400|-0.02|0.94|1.2|0.12|
boldSchib|Schibsted Grotesk|Work Sans|Work Sans||900|-0.05|0.84|1.36|0.1|
boldSpartan|League Spartan|Work Sans|League Spartan||900|-0.04|0.9|1.32|0.12|c
boldAlfa|Alfa Slab One|Work Sans|Work Sans||400|-0.02|0.94|1.24|0.12|
groovyChewy|Chewy|Nunito|Chewy||400|0.01|1|1.14|0.06|
groovyGloock|Gloock|Nunito|Nunito||400|-0.01|1|1.14|0.1|
pixelPress|Press Start 2P|VT323|VT323||400|0|1.26|0.72|0.06|
pixelScreen|VT323|VT323|VT323||400|0|1|1.4|0.08|
botanicVoll|Vollkorn|Lora|Lora|Sacramento|600|-0.01|1.08||0.18|i
botanicCrim|Crimson Pro|Lora|Lora|Dancing Script|600|-0.01|1.06|1.1|0.18|
risoZilla|Zilla Slab|Work Sans|Space Mono||700|-0.02|0.96|1.16|0.12|
risoRok|Rokkitt|Work Sans|Space Mono||800|-0.02|0.96|1.14|0.12|
collageBitter|Bitter|Lora|Special Elite||800|-0.02|1|1.08|0.12|
blueprintPlex|IBM Plex Mono|IBM Plex Sans|IBM Plex Mono||600|-0.01|1.08|0.94|0.18|
blueprintTek|Tektur|IBM Plex Sans|IBM Plex Mono||700|0.02|1.02||0.18|c
cuteRound|Grandstander|Nunito|Grandstander||800|0|1.04|1.06|0.06|
cuteSniglet|Sniglet|Nunito|Sniglet||800|0|1.04|1.06|0.06|n
cuteLucky|Luckiest Guy|Nunito|Nunito||400|0.02|1|1.08|0.08|
corpFig|Figtree|Inter|Figtree||800|-0.03|1.02||0.12|
corpRed|Red Hat Display|Inter|Red Hat Display||800|-0.03|1.02||0.12|
partyBubble|Bagel Fat One|Nunito|Nunito||400|0|1|1.1|0.1|
partyLilita|Lilita One|Nunito|Lilita One||400|0.01|1|1.12|0.08|
partyShade|Bungee Shade|Nunito|Bungee||400|0|1||0.1|c
vowsAllura|Cormorant Garamond|Cormorant Garamond|Cormorant Garamond|Allura|500|0.01|1.1|1.08|0.24|i
vowsParis|Italiana|Cormorant Garamond|Italiana|Parisienne|400|0.04|1.1||0.26|
vowsGarden|Libre Caslon Display|Lora|Lora|Great Vibes|400|0|1.08|1.1|0.22|
menuChewy|Chewy|Karla|Karla|Pacifico|400|0.01|1.02|1.1|0.1|
menuPacifico|Pacifico|Karla|Karla||400|0|1.12||0.12|
menuSlab|Alfa Slab One|Karla|Karla||400|-0.01|0.98|1.1|0.12|c
tripBebas|Bebas Neue|Karla|Courier Prime||400|0.02|0.92|1.28|0.2|c
tripYoung|Young Serif|Karla|Courier Prime||400|-0.01|1.04|1.08||
tripType|Courier Prime|Karla|Courier Prime||700|0|1.08|||
sportTeko|Teko|Barlow|Teko||600|0|0.86|1.5||c
sportSaira|Saira Condensed|Barlow|Saira Condensed||800|0|0.9|1.36|0.18|ci
sportShoulders|Big Shoulders Display|Barlow|Barlow Condensed||900|0|0.88|1.4|0.18|c
gameRusso|Russo One|Exo 2|Oxanium||400|0.01|1|1.06||c
gameTek|Tektur|Exo 2|Oxanium||800|0|0.98|1.06||
careLexend|Lexend|Lexend|Lexend||600|-0.02|1.08||0.08|
careOutfit|Outfit|Figtree|Outfit||600|-0.02|1.08||0.08|
estateTenor|Tenor Sans|Figtree|Tenor Sans|Sacramento|400|0.04|1.1||0.26|
estateUrban|Urbanist|Figtree|Urbanist||700|-0.02|1.04|||
clayTitan|Titan One|Nunito|Nunito||400|0|1|1.08|0.08|
claySniglet|Sniglet|Nunito|Sniglet||800|0|1.04|1.06|0.06|
kidsLucky|Luckiest Guy|Nunito|Nunito||400|0.03|1.02|1.1|0.06|
kidsGochi|Gochi Hand|Nunito|Gochi Hand||400|0|1.06|1.14|0.04|n
histCinzel|Cinzel|EB Garamond|Cinzel||600|0.06|1.08||0.28|c
histFell|IM Fell English|EB Garamond|EB Garamond|Alex Brush|400|0|1.08|1.08|0.2|i
gigAnton|Anton|Inter|Space Mono||400|0.01|0.92|1.34||c
gigBowlby|Bowlby One|Inter|Space Mono||400|0|0.92|1.2|0.14|c
lookDidot|Bodoni Moda|Manrope|Manrope|Alex Brush|500|-0.03|0.96|1.56|0.32|i
lookInstr|Instrument Serif|Manrope|Manrope||400|-0.03|0.94|1.44|0.24|i
doodleGloria|Gloria Hallelujah|Patrick Hand|Patrick Hand||400|0|1.12||0.04|n
doodleMarker|Permanent Marker|Indie Flower|Indie Flower||400|0|1.08||0.04|n
blockAnton|Anton|Archivo|Archivo||400|0|0.9|1.3|0.14|c
blockBric|Bricolage Grotesque|Archivo|Archivo||800|-0.04|0.92|1.2|0.12|
grainSyne|Syne|Manrope|Space Mono||700|-0.03|0.96|1.12|0.14|
grainUnb|Unbounded|Manrope|Space Mono||700|-0.04|0.98|0.94|0.16|
scapeMerri|Merriweather|Source Sans 3|Source Sans 3||900|-0.02|1.06|1.04|0.14|`;

function parseTypes(): Readonly<Record<string, TypographyType>> {
  const types: Record<string, TypographyType> = {};
  for (const line of rows.split('\n')) {
    const [key, display, body, label, script, hw, track, lh, scale, labelTrack, flags] = line.split('|');
    const type: TypographyType = { display, body, label, hw: Number(hw), track: Number(track), lh: Number(lh) };
    if (script) type.script = script;
    if (scale) type.scale = Number(scale);
    if (labelTrack) type.labelTrack = Number(labelTrack);
    if (flags.includes('c')) type.caps = true;
    if (flags.includes('i')) type.italic = true;
    if (flags.includes('n')) type.labelCaps = false;
    types[key] = Object.freeze(type);
  }
  return Object.freeze(types);
}

/** The 196 typography types in table order, keyed by their short name. */
export const typographyTypes: Readonly<Record<string, TypographyType>> = parseTypes();

export interface TypeGlyphWidths {
  /** Average advance of a display-face character, in em. */
  display: number;
  /** Advance of a weight-1 letter in the longest-word estimate, in em. */
  word: number;
}

// Only the types that generated templates use have measured widths.
const glyphRows = `
grotesk 0.52 0.64, neo 0.6 0.74, friendly 0.5 0.64, rounded 0.53 0.68, kids 0.5 0.65
jakarta 0.478 0.59, sora 0.54 0.66, bricolage 0.47 0.6, cinema 0.36 0.46, anton 0.421 0.526
oswald 0.4 0.5, hud 0.52 0.65, abril 0.5 0.66, bodoni 0.46 0.6, cormorant 0.396 0.555
fraunces 0.5 0.64, lora 0.5 0.64, cinzel 0.62 0.78, marcellus 0.52 0.67, oldpaper 0.5 0.66
blackletter 0.45 0.64, groovy 0.6 0.8, righteous 0.53 0.67, chalk 0.52 0.7, hand 0.4 0.58
fiesta 0.49 0.64, wedding 0.46 0.7, outfit 0.48 0.6, rubik 0.52 0.64, dmsans 0.5 0.62
nunitoSans 0.5 0.62, plex 0.5 0.62, libre 0.56 0.7, krGothic 0.5 0.62, krRetro 0.46 0.58
krSerif 0.5 0.65, krMyeongjo 0.55 0.7, krCute 0.52 0.68, krThesis 0.5 0.64, jpMincho 0.5 0.64
jpOld 0.5 0.64, jpKaku 0.5 0.62, jpBrush 0.55 0.72, scrapMarker 0.56 0.78, scrapType 0.6 0.74
scrapSerif 0.48 0.63, scrapNote 0.38 0.56, y2kBubble 0.8 0.99, y2kPixel 0.528 0.692
y2kSpace 0.62 0.78, y2kBlock 0.82 0.98, y2kSoft 0.52 0.66, washSerif 0.396 0.555, washScript 0.45 0.6
washCaslon 0.43 0.58, washPlay 0.47 0.62, memphisBold 0.6 0.74, memphisFun 0.66 0.8
memphisRound 0.53 0.68, memphisCond 0.4 0.5, holoSpace 0.78 0.94, holoSoft 0.48 0.6
holoExo 0.51 0.64, acidHeavy 0.6 0.74, acidGothic 0.45 0.64, acidGrotesk 0.52 0.64
acidAntonio 0.38 0.48, neonWide 0.74 0.9, neonTube 0.52 0.66, neonTek 0.56 0.7, neonOx 0.53 0.66
chalkHand 0.625 0.919, chalkPrint 0.52 0.7, chalkMark 0.56 0.78, newsDidone 0.47 0.62
newsOld 0.5 0.66, newsBlack 0.45 0.64, newsSlab 0.47 0.6, luxTenor 0.55 0.69, luxPrata 0.52 0.66
luxGilda 0.47 0.6, luxForum 0.45 0.6, auroraUrban 0.48 0.6, auroraHanken 0.49 0.61
boldUltra 0.68 0.86, boldSchib 0.5 0.62, boldSpartan 0.52 0.64, boldAlfa 0.6 0.76
groovyChewy 0.5 0.66, groovyGloock 0.49 0.63, pixelPress 0.96 1.129, pixelScreen 0.4 0.52
botanicVoll 0.48 0.63, botanicCrim 0.42 0.56, risoZilla 0.47 0.6, risoRok 0.45 0.58
collageBitter 0.52 0.66, blueprintPlex 0.6 0.66, blueprintTek 0.56 0.7, cuteRound 0.55 0.72
cuteSniglet 0.55 0.71, cuteLucky 0.58 0.74, corpFig 0.49 0.61, corpRed 0.5 0.62
partyBubble 0.62 0.78, partyLilita 0.49 0.64, partyShade 0.7 0.86, vowsAllura 0.396 0.555
vowsParis 0.45 0.62, vowsGarden 0.43 0.58, menuChewy 0.5 0.66, menuPacifico 0.55 0.8
menuSlab 0.6 0.76, tripBebas 0.36 0.46, tripYoung 0.52 0.67, tripType 0.6 0.66, sportTeko 0.328 0.42
sportSaira 0.38 0.49, sportShoulders 0.37 0.47, gameRusso 0.6 0.74, gameTek 0.56 0.7
careLexend 0.54 0.67, careOutfit 0.48 0.6, estateTenor 0.55 0.69, estateUrban 0.48 0.6
clayTitan 0.58 0.74, claySniglet 0.55 0.71, kidsLucky 0.58 0.74, kidsGochi 0.47 0.66
histCinzel 0.62 0.78, histFell 0.44 0.6, gigAnton 0.421 0.526, gigBowlby 0.66 0.82
lookDidot 0.46 0.6, lookInstr 0.4 0.53, doodleGloria 0.6 0.88, doodleMarker 0.56 0.78
blockAnton 0.421 0.526, blockBric 0.47 0.6, grainSyne 0.55 0.7, grainUnb 0.7 0.86
scapeMerri 0.56 0.7`;

function parseGlyphWidths(): Readonly<Record<string, TypeGlyphWidths>> {
  const widths: Record<string, TypeGlyphWidths> = {};
  for (const entry of glyphRows.trim().split(/,\s*|\n/)) {
    const [key, display, word] = entry.trim().split(' ');
    widths[key] = Object.freeze({ display: Number(display), word: Number(word) });
  }
  return Object.freeze(widths);
}

/** Glyph widths keyed by typography type. */
export const typeGlyphWidths: Readonly<Record<string, TypeGlyphWidths>> = parseGlyphWidths();

/** Widths used for a type without a measured entry. */
export const defaultGlyphWidths: TypeGlyphWidths = Object.freeze({ display: 0.58, word: 0.64 });
