// Web-font families the templates name: family -> [CSS2 family spec or null, class].
// A spec is the family name with "+" for spaces, optionally ":" and its axis list.
// Inter is null because the page ships it itself.

export type FontClass = 'sans' | 'serif' | 'mono' | 'hand' | 'script';

export interface FontEntry {
  spec: string | null;
  fontClass: FontClass;
}

// One line per family: name, then axis list ("" for a family served without one).
const rows: Record<FontClass, string> = {
  sans: `Inter|-
Inter Tight|wght@400..900
Archivo|wdth,wght@62..125,400..900
Archivo Black|
Anton|
Bebas Neue|
Fredoka|wght@300..700
IBM Plex Sans|wght@300;400;500;600;700
Instrument Sans|wght@400..700
Plus Jakarta Sans|wght@400..800
Syne|wght@400..800
Manrope|wght@400..800
Space Grotesk|wght@300..700
Jost|wght@300..900
Work Sans|wght@300..900
Montserrat|wght@300..900
Poppins|wght@300;400;500;600;700;800;900
Nunito|wght@300..900
Nunito Sans|wght@300..900
Baloo 2|wght@400..800
Sora|wght@300..800
Unbounded|wght@300..900
Bricolage Grotesque|wght@300..800
DM Sans|wght@300..900
Outfit|wght@300..900
Lexend|wght@300..900
Quicksand|wght@300..700
Rubik|wght@300..900
Oswald|wght@300..700
Barlow|wght@300;400;500;600;700;800;900
Barlow Condensed|wght@400;500;600;700;800;900
Big Shoulders Display|wght@400..900
Orbitron|wght@400..900
Rajdhani|wght@400;500;600;700
Chakra Petch|wght@400;500;600;700
Righteous|
Bangers|
Lilita One|
Mulish|wght@300..900
Libre Franklin|wght@300..900
Poiret One|
Josefin Sans|wght@300..700
Karla|wght@300..800
Lato|wght@300;400;700;900
Source Sans 3|wght@300..900
Noto Sans KR|wght@300..900
Black Han Sans|
Do Hyeon|
Jua|
Gowun Dodum|
Noto Sans JP|wght@300..900
Zen Kaku Gothic New|wght@400;500;700;900
Zen Maru Gothic|wght@400;500;700;900
Dela Gothic One|
Mochiy Pop One|
Noto Sans SC|wght@300..900
ZCOOL QingKe HuangYou|
ZCOOL KuaiLe|
Noto Sans TC|wght@300..900
Mukta|wght@400;500;600;700;800
Kanit|wght@300;400;500;600;700;800
Sarabun|wght@300;400;500;600;700
Mitr|wght@300;400;500;600;700
Prompt|wght@300;400;500;600;700;800
Reem Kufi|wght@400..700
Tajawal|wght@300;400;500;700;800;900
Cairo|wght@300..900
IBM Plex Sans Arabic|wght@300;400;500;600;700
Be Vietnam Pro|wght@300;400;500;600;700;800
Russo One|
PT Sans|wght@400;700
Philosopher|wght@400;700
Rubik Mono One|
Bungee|
Tilt Neon|
Audiowide|
Michroma|
Chango|
Bagel Fat One|
Bowlby One|
Titan One|
Luckiest Guy|
Tenor Sans|
Chewy|
Sniglet|wght@400;800
Fugaz One|
Figtree|wght@300..900
Urbanist|wght@300..900
Red Hat Display|wght@300..900
Hanken Grotesk|wght@300..900
Schibsted Grotesk|wght@400..900
Darker Grotesque|wght@300..900
League Spartan|wght@300..900
League Gothic|
Antonio|wght@300..700
Tektur|wght@400..900
Exo 2|wght@300..900
Oxanium|wght@300..800
Syncopate|wght@400;700
Julius Sans One|
Grandstander|wght@300..900
Gothic A1|wght@300;400;500;600;700;800;900
IBM Plex Sans KR|wght@300;400;500;600;700
Gugi|
Orbit|
Stylish|
Gasoek One|
Sunflower|wght@300;500;700
Saira Condensed|wght@400;500;600;700;800
Teko|wght@300..700
Modak|
Bungee Shade|`,
  serif: `Cinzel|wght@400..900
Cormorant Garamond|ital,wght@0,400..700;1,400..700
DM Serif Display|ital@0;1
Abril Fatface|
Fraunces|ital,opsz,wght@0,9..144,300..900;1,9..144,300..900
Playfair Display|ital,wght@0,400..900;1,400..900
Bodoni Moda|ital,opsz,wght@0,6..96,400..900;1,6..96,400..900
Shrikhand|
Libre Baskerville|ital,wght@0,400;0,700;1,400
Source Serif 4|ital,opsz,wght@0,8..60,300..900;1,8..60,300..900
Rye|
Lora|ital,wght@0,400..700;1,400..700
EB Garamond|ital,wght@0,400..800;1,400..800
Old Standard TT|ital,wght@0,400;0,700;1,400
PT Serif|ital,wght@0,400;0,700;1,400;1,700
UnifrakturMaguntia|
Limelight|
Italiana|
Marcellus|
Noto Serif KR|wght@300..900
Gowun Batang|wght@400;700
Song Myung|
Shippori Mincho|wght@400;500;600;700;800
Zen Old Mincho|wght@400;700;900
Yuji Syuku|
Kaisei Decol|wght@400;500;700
Noto Serif SC|wght@300..900
ZCOOL XiaoWei|
Noto Serif TC|wght@300..900
Tiro Devanagari Hindi|ital@0;1
Yatra One|
Chonburi|
Amiri|ital,wght@0,400;0,700;1,400;1,700
Gloock|
Instrument Serif|ital@0;1
Young Serif|
Alfa Slab One|
Ultra|
Gravitas One|
Libre Caslon Display|
Forum|
Gilda Display|
Prata|
Playfair Display SC|ital,wght@0,400;0,700;0,900;1,400
Spectral|ital,wght@0,300;0,400;0,600;0,800;1,400
Newsreader|ital,opsz,wght@0,6..72,300..800;1,6..72,300..800
Merriweather|ital,wght@0,300;0,400;0,700;0,900;1,400
IM Fell English|ital@0;1
Rozha One|
Vollkorn|ital,wght@0,400..900;1,400..900
Crimson Pro|ital,wght@0,300..900;1,300..900
Bitter|ital,wght@0,300..900;1,300..900
Rokkitt|wght@300..900
Zilla Slab|ital,wght@0,400;0,700;1,400
Hahmlet|wght@300..900
Nanum Myeongjo|wght@400;700;800
Yeon Sung|
Diphylleia|
Black And White Picture|`,
  mono: `IBM Plex Mono|ital,wght@0,400;0,500;0,700;1,400
Space Mono|ital,wght@0,400;0,700;1,400
Special Elite|
JetBrains Mono|ital,wght@0,300..800;1,300..800
VT323|
Courier Prime|ital,wght@0,400;0,700;1,400
Press Start 2P|
Silkscreen|wght@400;700
Pixelify Sans|wght@400..700
Share Tech Mono|
Nanum Gothic Coding|wght@400;700
DotGothic16|`,
  hand: `Caveat|wght@400..700
Comic Neue|ital,wght@0,300;0,400;0,700;1,400
Cabin Sketch|wght@400;700
Patrick Hand|
Amatic SC|wght@400;700
Klee One|wght@400;600
LXGW WenKai TC|wght@300;400;700
Homemade Apple|
Reenie Beanie|
Gochi Hand|
Kalam|wght@300;400;700
Schoolbell|
Permanent Marker|
Rock Salt|
Gaegu|wght@300;400;700
Indie Flower|
Shadows Into Light|
Covered By Your Grace|
Pangolin|
Dokdo|
Gamja Flower|
Hi Melody|
Poor Story|
Cute Font|
Single Day|
Kirang Haerang|
East Sea Dokdo|
Nanum Pen Script|
Gloria Hallelujah|`,
  script: `Great Vibes|
Ma Shan Zheng|
Pacifico|
Sacramento|
Parisienne|
Allura|
Alex Brush|
Dancing Script|wght@400..700`,
};

function buildRegistry(): ReadonlyMap<string, FontEntry> {
  const registry = new Map<string, FontEntry>();
  for (const fontClass of Object.keys(rows) as FontClass[]) {
    for (const line of rows[fontClass].split('\n')) {
      const [name, axes] = line.split('|');
      const base = name.replace(/ /g, '+');
      const spec = axes === '-' ? null : axes ? `${base}:${axes}` : base;
      registry.set(name, { spec, fontClass });
    }
  }
  return registry;
}

/** The families in registry order, keyed by family name. */
export const fontRegistry: ReadonlyMap<string, FontEntry> = buildRegistry();
