// Hand-picked attributes of the 188 designs, in catalog order:
// id | origin languages | typography type | tags | background accent accent2
export const designTable = `
swiss-grid|de en|swiss|consulting-proposal strategy-offsite annual-report case-study data-analysis|#FFFFFF #E30613 #111111
japandi|ja da|jpGothic|portfolio architecture-proposal real-estate-listing hotel-hospitality|#F3EFE8 #8A6E52 #5F6B57
yohaku|ja|jpNote|photography-showcase portfolio book-report art-exhibition|#FAFAF8 #B23A2A #2E2E2E
gamsung|ko|krMyeongjo|photography-showcase travel-itinerary wedding portfolio|#F5F1EC #A68A7A #7E8C8A
nordic-light|sv en|lexend|brand-guidelines product-launch saas-product hr-onboarding|#F7F8F6 #4F7CAC #C9A227
rive-gauche|fr|italiana|fashion-lookbook art-exhibition hotel-hospitality photography-showcase|#F8F4EE #1F3B63 #C8553D
jianyue|zh|zhLight|product-launch brand-guidelines portfolio market-analysis|#FAFAFA #2E6FF2 #111111
seed-pitch|id|sora|pitch-deck accelerator-application investor-update demo-day|#FFFFFF #16A34A #0F172A
product-stage|zh en|geometric|product-launch saas-product demo-day product-roadmap ecommerce-growth|#F5F5F7 #0071E3 #1D1D1F
mnml-grid|en|grotesk|portfolio case-study brand-guidelines architecture-proposal|#FFFFFF #111111 #FF3B00
sabai-minimal|th en|thai|hotel-hospitality fitness-program travel-itinerary restaurant-menu-launch|#F6F3EE #3E7C6B #D4A373
white-studio|ko en|krGothic|portfolio photography-showcase fashion-lookbook brand-guidelines|#FFFFFF #222222 #9A9A9A
public-report|de|plex|annual-report nonprofit-impact city-proposal public-health research-findings|#FFFFFF #005EA5 #00703C
policy-briefing|en|nunitoSans|legal-briefing city-proposal board-meeting public-health|#F7F7F5 #1D4E89 #B5862B
proposal-charcoal|en|dmsans|consulting-proposal business-plan sales-deck strategy-offsite|#F4F4F2 #E4572E #2B2D31
startup-ir|ko en|jakarta|investor-update pitch-deck board-meeting finance-budget|#FFFFFF #3B5BFD #00C2A8
zukai|ja|jpRound|lecture data-analysis hr-onboarding customer-onboarding|#FFFFFF #0A84FF #FF9F0A
kaisha|ja|jpKaku|annual-report board-meeting hr-onboarding recruitment-employer-brand|#FFFFFF #C8102E #1A2B4C
shangwu-blue|zh|zhSans|business-plan quarterly-review sales-deck project-kickoff|#F5F8FC #1456D8 #0B2C6B
shuzhi|zh|tcSans|data-analysis market-analysis ecommerce-growth ai-ml-overview|#F7FAFF #00A6A6 #3D5AFE
mittelstand|de|neo|business-plan logistics-ops engineering-design-review annual-report|#FFFFFF #00508C #E2001A
action-title|en|mbb|consulting-proposal strategy-offsite board-meeting case-study market-analysis|#FFFFFF #00205B #00A3E0
dashboard|zh en|plex|quarterly-review data-analysis okr-planning project-status campaign-report|#F3F5F8 #2563EB #10B981
kurumsal|tr|rubik|annual-report hr-onboarding business-plan sales-deck|#FFFFFF #E30A17 #1C2541
delovoy|ru en|outfit|quarterly-review business-plan finance-budget logistics-ops|#F4F6F9 #0033A0 #D52B1E
company-profile|id|jakarta|recruitment-employer-brand annual-report hr-onboarding sales-deck|#FFFFFF #0F766E #F59E0B
vision-green|ko en|friendly|climate-sustainability annual-report nonprofit-impact strategy-offsite|#F4FAF6 #1B8A5A #0B3D2E
infographic-report|zh|bricolage|data-analysis annual-report campaign-report research-findings|#FFFFFF #FF6B35 #004E89
data-brief|zh en|plex|data-analysis market-analysis quarterly-review finance-budget|#0E1726 #38BDF8 #F472B6
split-feature|zh|sora|product-launch saas-product sales-deck case-study|#FFFFFF #6D28D9 #F97316
hero-contrast|en|anton|pitch-deck product-launch conference-talk sales-deck|#111111 #FFD400 #FFFFFF
cinematic|en|cinema|film-pitch case-study brand-guidelines annual-report|#0B0C10 #E50914 #C5A880
western-overlay|en|rye|real-estate-listing travel-itinerary case-study hotel-hospitality|#1B1B1B #D9822B #F2E8CF
blue-band-kr|ko|krImpact|quarterly-review project-status business-plan board-meeting|#FFFFFF #1747C9 #0E1B4D
cover-story|fr|playfair|fashion-lookbook campaign-report brand-guidelines portfolio|#F5F0E8 #D7263D #111111
dark-academia|en|academia|book-report thesis-defense history-lesson lecture|#1E1A16 #B08D57 #7A2E2E
daily-extra|en|newsSlab|campaign-report case-study social-media-strategy content-calendar|#F3F1EA #C1121F #111111
mincho-editorial|ja|jpMincho|book-report art-exhibition photography-showcase research-findings|#F7F5F0 #9B1B30 #222222
trend-report|en|grotesk|market-analysis social-media-strategy campaign-report marketing-plan ecommerce-growth|#F2F2EE #FF4F00 #1F1F1F
data-weekly|en|newsSlab|data-analysis research-findings campaign-report quarterly-review|#FFFFFF #0057FF #FFB000
zazhi|zh|zhSerif|fashion-lookbook photography-showcase art-exhibition brand-guidelines|#F4EFE9 #B22222 #1A1A1A
wenyi|zh|zhSerifLight|book-report history-lesson art-exhibition language-lesson|#F5F1E6 #5B7065 #A0522D
broken-grid|fr|syne|portfolio art-exhibition architecture-proposal fashion-lookbook|#EDEDED #FF2E63 #08D9D6
giant-type|fr|unbounded|conference-talk product-launch brand-guidelines event-plan|#FFFFFF #111111 #FF5A1F
typographic-hero|en|shoulders|conference-talk tech-talk webinar music-artist-epk|#111111 #F2FF49 #FFFFFF
formosa-spring|zh en|tcSerif|travel-itinerary restaurant-menu-launch book-report hotel-hospitality|#F8F3EC #D96C75 #4A7C59
folio-review|fr|bodoni|book-report research-findings annual-report portfolio|#FBF8F3 #7B2D26 #2F3E46
dark-saas|en|jakarta|saas-product product-launch demo-day investor-update product-roadmap|#0B0D17 #7C5CFF #22D3EE
frosted-glass|zh|outfit|saas-product product-roadmap tech-talk ai-ml-overview|#EEF2FF #6366F1 #EC4899
aurora|en|auroraHanken|ai-ml-overview product-launch pitch-deck tech-talk|#0A0F1F #5EEAD4 #A78BFA
neural|en zh|auroraHanken|ai-ml-overview data-analysis research-findings tech-talk|#070B14 #00E5FF #FF3DCB
keji-blue|zh|zhSans|ai-ml-overview tech-talk product-launch cybersecurity-briefing|#061A40 #1E90FF #00F0FF
neon-district|en|neonWide|game-pitch music-artist-epk event-plan tech-talk|#0D0221 #FF2A6D #05D9E8
esports-arena|en|russo|game-pitch event-plan social-media-strategy team-building|#0A0A12 #FF3C38 #FFD60A
tech-lt|ja en|rajdhani|tech-talk conference-talk webinar workshop|#FFFFFF #00B8A9 #F6416C
retro-os|en|pixel|tech-talk game-pitch workshop saas-product|#D4D0C8 #000080 #008080
y2k-chrome|en pt|orbit|music-artist-epk fashion-lookbook social-media-strategy event-plan|#E8EAF0 #8A2BE2 #00BFFF
acid-graphic|de en|grotesk|music-artist-epk event-plan campaign-report art-exhibition|#F0F0F0 #C6FF00 #FF00A0
fluid-gradient|zh|syne|product-launch brand-guidelines saas-product pitch-deck|#FFF5F7 #FF4D8D #7C3AED
diffuse|zh|unbounded|ai-ml-overview product-roadmap webinar saas-product|#F6F4FF #8B5CF6 #F59E0B
soft-volume|ko zh|outfit|product-launch saas-product ecommerce-growth customer-onboarding|#F2F4F8 #4F46E5 #F472B6
flat-two|zh|orbit|tech-talk customer-onboarding webinar saas-product|#FFFFFF #FF6F3C #155263
origami|ja en|sora|product-roadmap workshop customer-onboarding lesson-plan|#FBF9F4 #E94F37 #393E41
layered-depth|zh|dmsans|saas-product product-roadmap tech-talk engineering-design-review|#101827 #3B82F6 #F43F5E
bento|zh en|grotesk|product-launch saas-product product-roadmap demo-day|#F5F5F4 #EA580C #0EA5E9
vivid-gradient|zh|syne|product-launch marketing-plan social-media-strategy pitch-deck|#12002F #FF2E93 #FFB800
code-review|en|plex|tech-talk engineering-design-review cybersecurity-briefing workshop|#0D1117 #58A6FF #3FB950
groovy|en es|groovy|music-artist-epk event-plan birthday restaurant-menu-launch|#FFF1D6 #E8590C #2B9348
mid-century|en|josefin|real-estate-listing architecture-proposal hotel-hospitality brand-guidelines|#F4EBD9 #D9782D #2A7F62
newtro|ko|krRetro|restaurant-menu-launch social-media-strategy music-artist-epk event-plan|#FDF0D5 #C1121F #003049
showa-retro|ja|jpRetro|restaurant-menu-launch history-lesson travel-itinerary event-plan|#F6E7C8 #C0392B #2C6E8F
shanghai-1930|zh|zhXiaowei|film-pitch fashion-lookbook history-lesson award-ceremony|#1C1A17 #C9A14A #8C1C13
art-deco|en fr|deco|award-ceremony fundraising-gala hotel-hospitality wedding|#101417 #D4AF37 #1F6F6B
nouveau|fr|cormorant|art-exhibition wedding fashion-lookbook book-report|#F3EAD7 #6B8F71 #B5654A
bistro|fr|abril|restaurant-menu-launch hotel-hospitality event-plan travel-itinerary|#F6EEDF #8E1B1B #1E3A2F
synthwave|en|neonWide|music-artist-epk game-pitch event-plan film-pitch|#140A33 #FF3CAC #2DE2E6
old-parchment|en|oldpaper|history-lesson book-report memorial-tribute lecture|#EFE3C8 #7B3F1E #3E4A3D
constructivist|ru|russo|campaign-report volunteer-recruitment history-lesson art-exhibition|#EFE6D2 #D7261E #111111
dinner-club|en|limelight|restaurant-menu-launch fundraising-gala event-plan hotel-hospitality|#14201B #C8A24A #B23A48
riso-duo|en|bricolage|campaign-report art-exhibition music-artist-epk content-calendar|#F7F3EA #FF48B0 #0078BF
bauhaus|de|bauhaus|art-exhibition architecture-proposal lecture brand-guidelines|#F2EDE4 #E1261C #1F4E9B
memphis-pop|en pt|memphisBold|event-plan birthday social-media-strategy workshop|#FFF8E7 #FF5C8A #21B6A8
neo-brutal|de|anton|product-launch saas-product pitch-deck portfolio|#FFFDF5 #FF6B6B #4ECDC4
raw-web|de|typewriter|portfolio tech-talk art-exhibition campaign-report|#FFFFFF #0000EE #FF0000
shape-theory|de|geometric|brand-guidelines lecture art-exhibition workshop|#F4F1EA #2B50AA #FF9F1C
collage-max|en pt|abril|art-exhibition fashion-lookbook music-artist-epk portfolio|#EDE6DA #E4572E #29335C
comic-pop|en|comic|kids-class game-pitch social-media-strategy event-plan|#FFFFFF #FFD60A #EF233C
duotone-agency|en|anton|brand-guidelines marketing-plan case-study campaign-report|#1A1A2E #FF4F5A #2EC4B6
sticker-grid|zh|rounded|social-media-strategy content-calendar event-plan brand-guidelines|#F9F7F1 #7B61FF #FF8A00
woodblock|ja|jpMincho|art-exhibition history-lesson book-report travel-itinerary|#EFE4CF #1D4E89 #C8553D
hangul-poster|ko|krImpact|art-exhibition language-lesson event-plan campaign-report|#F5F2EA #E63946 #1D3557
kanji-hero|ja zh|jpKaku|conference-talk event-plan film-pitch language-lesson|#FFFFFF #D7000F #111111
op-swiss-poster|de en|swiss|art-exhibition conference-talk event-plan lecture|#F0F0F0 #111111 #FF2400
pop-art|en|memphisBold|art-exhibition social-media-strategy music-artist-epk birthday|#FFF200 #E4007C #00A0E9
sticker-play|en|cuteSniglet|kids-class birthday social-media-strategy workshop|#FFF7EC #FF6F91 #4D96FF
pastel-aesthetic|ko zh|krCute|birthday social-media-strategy content-calendar portfolio|#FDF2F8 #F472B6 #A78BFA
classroom-doodle|en|amatic|lesson-plan kids-class study-guide workshop|#FFFDF6 #2F80ED #F2994A
kawaii-pop|ja|quicksand|kids-class birthday social-media-strategy game-pitch|#FFF0F5 #FF69B4 #7FDBFF
narak|th|thaiCute|kids-class birthday lesson-plan language-lesson|#FFF8E1 #FF8FAB #5CC8FF
cartoon-cloud|id|comic|kids-class science-fair birthday lesson-plan|#EAF6FF #FF7A59 #3D9BE9
school-project|id|friendly|science-fair study-guide kids-class lesson-plan|#FFFFFF #FFB400 #2D7DD2
rangoli|hi|indianKids|hindu-temple event-plan birthday kids-class|#FFF6E5 #E4007C #FF9933
water-splash|th vi|fiesta|event-plan travel-itinerary birthday team-building|#EFFAFF #00A8E8 #FFB703
holi-colors|hi en|yatra|event-plan hindu-temple birthday social-media-strategy|#FFF9F0 #E91E63 #00BCD4
tropical|id vi|rounded|travel-itinerary hotel-hospitality event-plan restaurant-menu-launch|#FFF8EC #00A86B #FF6F3C
papel-picado|es|fiesta|event-plan birthday fundraising-gala restaurant-menu-launch|#FFFDF7 #E63946 #2A9D8F
lantern-night|zh|zhCute|event-plan kids-class birthday travel-itinerary|#1B1033 #FF7F11 #FFD23F
chalkboard|en|chalkHand|lesson-plan kids-class study-guide lecture|#24332B #F2D479 #9ED8DB
doodle-notebook|en|doodleGloria|study-guide lesson-plan workshop kids-class|#FFFEF7 #3A86FF #FF006E
party-pop|es|fiesta|birthday event-plan team-building award-ceremony|#FFF4FB #FF3D7F #FFC700
torn-paper|en|scrapNote|book-report portfolio travel-itinerary workshop|#F1EAD9 #D1495B #00798C
cottagecore|en|washCaslon|restaurant-menu-launch wedding birthday climate-sustainability|#F7F1E3 #B56576 #6B8F71
note-study|ko|doodleGloria|study-guide lecture lesson-plan book-report|#FDFCF6 #4361EE #F72585
shouhui|zh|zhWenkai|travel-itinerary kids-class restaurant-menu-launch lesson-plan|#FBF6EC #E07A5F #3D405B
folk-line|en ru|doodleGloria|art-exhibition workshop book-report travel-itinerary|#F6F0E4 #C44536 #197278
kraft-menu|en pt|oldpaper|restaurant-menu-launch retail-merchandising event-plan hotel-hospitality|#D8C3A5 #8E3B2E #2F4858
cork-board|en|doodleGloria|content-calendar project-status team-building workshop|#E9D8BE #D62828 #003049
field-journal|en|washCaslon|climate-sustainability research-findings travel-itinerary lab-report|#F1EBDC #6A7F3A #9C6644
black-gold|ar en|luxTenor|award-ceremony fundraising-gala hotel-hospitality annual-report|#0C0C0C #C9A227 #F5E6C8
estate|ar|luxTenor|real-estate-listing hotel-hospitality architecture-proposal finance-budget|#F7F4EF #8C6D46 #1F2A36
garden-vows|en|cormorant|wedding birthday memorial-tribute event-plan|#FBF8F3 #8DA47E #D8A7B1
invitation-kr|ko|krMyeongjo|wedding award-ceremony fundraising-gala memorial-tribute|#FAF7F2 #9C7A54 #3C4A3E
marigold-royal|hi en|devanagari|wedding hindu-temple award-ceremony event-plan|#3B0A14 #F2A900 #E85D04
songket|ms id|cinzel|wedding award-ceremony hotel-hospitality art-exhibition|#2B0F0F #D4AF37 #8B1E3F
grand-hotel|fr|luxTenor|hotel-hospitality wedding award-ceremony real-estate-listing|#F3EEE6 #1E3D59 #B08D57
ebru|tr|cormorant|art-exhibition hotel-hospitality fashion-lookbook wedding|#F4F1EC #1F5F8B #C0392B
xin-zhongshi|zh|zhSerif|hotel-hospitality restaurant-menu-launch wedding art-exhibition|#F4EFE6 #8B1E1E #2E4A3F
parfum|fr|bodoni|fashion-lookbook brand-guidelines product-launch retail-merchandising|#F6EFEA #B76E79 #2B2B2B
velvet-noir|fr|bodoni|fashion-lookbook film-pitch music-artist-epk award-ceremony|#120A10 #B3124B #E5C07B
restorative|hi|careLexend|fitness-program healthcare-case public-health hr-onboarding|#F3F7F4 #3C8D6E #E9C46A
leaf-shadow|en|cormorant|climate-sustainability brand-guidelines hotel-hospitality fitness-program|#EEF1EA #4F772D #A3B18A
fresh-mint|ko en|careLexend|healthcare-case fitness-program public-health customer-onboarding|#F2FBF8 #00A88F #FF8C69
clinic-clean|id|careLexend|healthcare-case public-health lab-report hr-onboarding|#FFFFFF #0077B6 #00B4D8
health-mint|id en|nunitoSans|public-health healthcare-case fitness-program nonprofit-impact|#F0FAF6 #12A37F #F4A261
soft-care|en|jpRound|healthcare-case memorial-tribute public-health customer-onboarding|#FBF7F4 #D08C8C #7FA7A1
boho-arch|id|washCaslon|wedding fitness-program brand-guidelines hotel-hospitality|#F3E9DD #C26A4A #7D8B6A
serene-light|hi|cormorant|fitness-program buddhist-temple memorial-tribute church-sermon|#F8F6F1 #7A8B99 #C2A878
forest-trail|en de|outfit|climate-sustainability travel-itinerary team-building nonprofit-impact|#17261C #8FBF6A #E9B44C
ocean-calm|vi|lexend|travel-itinerary hotel-hospitality climate-sustainability fitness-program|#EFF6F8 #1B6F8A #F4A259
wafu|ja|jpMincho|history-lesson language-lesson restaurant-menu-launch art-exhibition|#F2EDE3 #B7282E #2E4A62
wa-modern|ja en|jpMincho|brand-guidelines hotel-hospitality portfolio product-launch|#F5F2EC #C0392B #1F2D3D
fude-brush|ja|zhBrush|history-lesson language-lesson art-exhibition event-plan|#F6F1E7 #1A1A1A #B22222
oshinagaki|ja|jpMincho|restaurant-menu-launch hotel-hospitality event-plan travel-itinerary|#F3EADB #6B2D2D #2F4F3A
hanok|ko|krMyeongjo|history-lesson hotel-hospitality travel-itinerary language-lesson|#F1E9DA #8C3B2E #3F5E4A
ink-wash|zh|zhBrush|art-exhibition history-lesson buddhist-temple book-report|#F4F1EA #222222 #8E2C2C
guochao|zh|zhGuochao|product-launch brand-guidelines social-media-strategy event-plan|#F6E9D7 #C8102E #0F5257
gongbi|zh|zhSerif|art-exhibition history-lesson wedding book-report|#F5EFE2 #A23B2A #4D7C6B
paper-cut|zh|zhGuochao|event-plan kids-class history-lesson birthday|#FBF3E4 #D0021B #F5A623
red-ribbon|zh en|tcSans|event-plan award-ceremony fundraising-gala nonprofit-impact|#FFF8F0 #C8102E #D4A017
batik-indigo|id|cormorant|art-exhibition fashion-lookbook history-lesson hotel-hospitality|#EEF0F5 #1F3A68 #B5832A
batik-sogan|id|oldpaper|art-exhibition history-lesson wedding retail-merchandising|#F3E6D3 #6F3B1A #2E2A24
merah-putih|id|jakarta|city-proposal volunteer-recruitment history-lesson event-plan|#FFFFFF #CE1126 #1A1A1A
tiranga|hi en|devanagari|city-proposal volunteer-recruitment public-health history-lesson|#FFFFFF #FF9933 #138808
mughal|hi ur|cinzel|history-lesson art-exhibition wedding hotel-hospitality|#F4ECDC #1F5F5B #B8860B
bronze-drum|vi|vietSerif|history-lesson art-exhibition language-lesson travel-itinerary|#EDE3D0 #8B5A2B #2F4F4F
lacquer-lotus|vi|vietSerif|art-exhibition buddhist-temple wedding hotel-hospitality|#1A0E0A #C5372D #D4AF37
kanok-gold|th|thaiFormal|buddhist-temple history-lesson award-ceremony wedding|#2A0F1A #D4AF37 #8E2436
thai-mural|th|thaiFormal|history-lesson buddhist-temple art-exhibition travel-itinerary|#F1E4C8 #A4161A #1E5F74
iznik|tr|cinzel|art-exhibition history-lesson hotel-hospitality travel-itinerary|#F6F8FB #1C5D99 #2A9D8F
khokhloma|ru|philosopher|art-exhibition history-lesson kids-class restaurant-menu-launch|#141010 #D62828 #F2B134
gzhel|ru|philosopher|art-exhibition history-lesson wedding restaurant-menu-launch|#FFFFFF #1D4E9E #6C8EBF
mihrab|ar tr|kufi|mosque-community history-lesson art-exhibition lecture|#F4EEDF #0F5F5C #B8860B
ramadan-night|ar id|naskh|mosque-community event-plan nonprofit-impact fundraising-gala|#0D1B2A #E0B64A #4EA699
arabesque|ar|cairo|mosque-community art-exhibition history-lesson hotel-hospitality|#F5F0E6 #0B6E4F #C08B2C
girih|ar en|arabicGov|mosque-community architecture-proposal art-exhibition lecture|#F2F4F3 #155E75 #C2410C
khatt|ar|naskh|mosque-community language-lesson art-exhibition history-lesson|#F7F1E5 #1E1E1E #9E2A2B
year-end-gala|en|luxTenor|award-ceremony fundraising-gala event-plan team-building|#0E0B1F #E6B325 #C0265F
tet-blossom|vi|vietSerif|event-plan birthday travel-itinerary restaurant-menu-launch|#FFF6EE #D7263D #F4B400
diya-glow|hi|yatra|hindu-temple event-plan birthday fundraising-gala|#1F0B2E #FF9E00 #E63946
holiday-lights|en|fiesta|event-plan birthday team-building fundraising-gala|#0F2A1D #E63946 #F4D35E
festival-moon|zh vi|zhXiaowei|event-plan birthday travel-itinerary restaurant-menu-launch|#14213D #FCA311 #E5E5E5
award-night|ar|cinzel|award-ceremony fundraising-gala conference-talk event-plan|#0B0B12 #D4AF37 #8A1C7C
autumn-harvest|en|groovy|event-plan restaurant-menu-launch fundraising-gala birthday|#F7EBDD #C0562F #6A7F3A
spring-bloom|en|washCaslon|wedding birthday event-plan restaurant-menu-launch|#FFF7F8 #E07A9A #7FB069
winter-frost|ru|cormorant|event-plan fundraising-gala birthday team-building|#EEF4F9 #2E6DA4 #9AC2E6
summer-beach|es pt|fiesta|travel-itinerary event-plan team-building birthday|#FFF8EA #00A6ED #FF7F50
oktoberfest|de|blackletter|event-plan restaurant-menu-launch team-building|#F5F1E6 #1C4E9B #C8102E
halloween-night|en|blackletter|event-plan birthday kids-class|#1A1423 #FF7518 #7FB800
skripsi-blue|id|dmserif|thesis-defense research-findings lab-report study-guide|#FFFFFF #1E3A8A #F59E0B
almamater|id|academia|thesis-defense lecture research-findings history-lesson|#F8F6F0 #7A1F2B #1F3A5F
thesis-kr|ko|krThesis|thesis-defense research-findings lab-report data-analysis|#FFFFFF #003876 #C8A951
dabian|zh|zhSans|thesis-defense research-findings lecture data-analysis|#FFFFFF #8B0000 #1F4E79
ud-municipal|ja|lexend|city-proposal public-health lecture hr-onboarding|#FFFFFF #005BAC #E95513
resume-sidebar|en|sora|recruitment-employer-brand hr-onboarding portfolio|#FFFFFF #2F4858 #F6AE2D
green-board|ko|chalkHand|lesson-plan study-guide lecture kids-class|#1F4D3A #F7F3E3 #F2C14E
lab-notes|de|blueprintTek|lab-report science-fair research-findings data-analysis|#F7F9FC #0B7285 #E8590C
lecture-hall|en|academia|lecture thesis-defense workshop study-guide|#F4F1EA #6D2E46 #2F5D62
espanol-clase|es|rubik|language-lesson lesson-plan kids-class study-guide|#FFF9EE #E4572E #2A9D8F
`;
