// Fixed inputs of the photo set generator.

export const designIds = [
  'swiss-grid', 'japandi', 'yohaku', 'gamsung', 'nordic-light', 'rive-gauche', 'jianyue', 'seed-pitch',
  'product-stage', 'mnml-grid', 'sabai-minimal', 'white-studio', 'public-report', 'policy-briefing',
  'proposal-charcoal', 'startup-ir', 'zukai', 'kaisha', 'shangwu-blue', 'shuzhi', 'mittelstand',
  'action-title', 'dashboard', 'kurumsal', 'delovoy', 'company-profile', 'vision-green',
  'infographic-report', 'data-brief', 'split-feature', 'hero-contrast', 'cinematic', 'western-overlay',
  'blue-band-kr', 'cover-story', 'dark-academia', 'daily-extra', 'mincho-editorial', 'trend-report',
  'data-weekly', 'zazhi', 'wenyi', 'broken-grid', 'giant-type', 'typographic-hero', 'formosa-spring',
  'folio-review', 'dark-saas', 'frosted-glass', 'aurora', 'neural', 'keji-blue', 'neon-district',
  'esports-arena', 'tech-lt', 'retro-os', 'y2k-chrome', 'acid-graphic', 'fluid-gradient', 'diffuse',
  'soft-volume', 'flat-two', 'origami', 'layered-depth', 'bento', 'vivid-gradient', 'code-review', 'groovy',
  'mid-century', 'newtro', 'showa-retro', 'shanghai-1930', 'art-deco', 'nouveau', 'bistro', 'synthwave',
  'old-parchment', 'constructivist', 'dinner-club', 'riso-duo', 'bauhaus', 'memphis-pop', 'neo-brutal',
  'raw-web', 'shape-theory', 'collage-max', 'comic-pop', 'duotone-agency', 'sticker-grid', 'woodblock',
  'hangul-poster', 'kanji-hero', 'op-swiss-poster', 'pop-art', 'sticker-play', 'pastel-aesthetic',
  'classroom-doodle', 'kawaii-pop', 'narak', 'cartoon-cloud', 'school-project', 'rangoli', 'water-splash',
  'holi-colors', 'tropical', 'papel-picado', 'lantern-night', 'chalkboard', 'doodle-notebook', 'party-pop',
  'torn-paper', 'cottagecore', 'note-study', 'shouhui', 'folk-line', 'kraft-menu', 'cork-board',
  'field-journal', 'black-gold', 'estate', 'garden-vows', 'invitation-kr', 'marigold-royal', 'songket',
  'grand-hotel', 'ebru', 'xin-zhongshi', 'parfum', 'velvet-noir', 'restorative', 'leaf-shadow', 'fresh-mint',
  'clinic-clean', 'health-mint', 'soft-care', 'boho-arch', 'serene-light', 'forest-trail', 'ocean-calm',
  'wafu', 'wa-modern', 'fude-brush', 'oshinagaki', 'hanok', 'ink-wash', 'guochao', 'gongbi', 'paper-cut',
  'red-ribbon', 'batik-indigo', 'batik-sogan', 'merah-putih', 'tiranga', 'mughal', 'bronze-drum',
  'lacquer-lotus', 'kanok-gold', 'thai-mural', 'iznik', 'khokhloma', 'gzhel', 'mihrab', 'ramadan-night',
  'arabesque', 'girih', 'khatt', 'year-end-gala', 'tet-blossom', 'diya-glow', 'holiday-lights',
  'festival-moon', 'award-night', 'autumn-harvest', 'spring-bloom', 'winter-frost', 'summer-beach',
  'oktoberfest', 'halloween-night', 'skripsi-blue', 'almamater', 'thesis-kr', 'dabian', 'ud-municipal',
  'resume-sidebar', 'green-board', 'lab-notes', 'lecture-hall', 'espanol-clase',
];

export const topicIds = [
  'quarterly-review', 'annual-report', 'board-meeting', 'business-plan', 'strategy-offsite', 'okr-planning',
  'project-kickoff', 'project-status', 'consulting-proposal', 'case-study', 'pitch-deck', 'investor-update',
  'demo-day', 'product-launch', 'product-roadmap', 'saas-product', 'accelerator-application',
  'market-analysis', 'marketing-plan', 'brand-guidelines', 'social-media-strategy', 'campaign-report',
  'content-calendar', 'sales-deck', 'customer-onboarding', 'webinar', 'lecture', 'lesson-plan', 'workshop',
  'thesis-defense', 'research-findings', 'book-report', 'language-lesson', 'kids-class', 'study-guide',
  'history-lesson', 'science-fair', 'lab-report', 'tech-talk', 'ai-ml-overview', 'cybersecurity-briefing',
  'engineering-design-review', 'data-analysis', 'climate-sustainability', 'portfolio',
  'photography-showcase', 'architecture-proposal', 'fashion-lookbook', 'music-artist-epk', 'film-pitch',
  'game-pitch', 'art-exhibition', 'wedding', 'birthday', 'memorial-tribute', 'travel-itinerary',
  'event-plan', 'conference-talk', 'award-ceremony', 'team-building', 'nonprofit-impact', 'fundraising-gala',
  'mosque-community', 'buddhist-temple', 'hindu-temple', 'church-sermon', 'city-proposal', 'public-health',
  'volunteer-recruitment', 'real-estate-listing', 'restaurant-menu-launch', 'healthcare-case',
  'fitness-program', 'hr-onboarding', 'recruitment-employer-brand', 'retail-merchandising', 'logistics-ops',
  'ecommerce-growth', 'finance-budget', 'legal-briefing', 'hotel-hospitality',
];

// Topics whose decks have no card photos.
export const cardlessTopics = ['project-status', 'investor-update', 'demo-day', 'lesson-plan', 'research-findings', 'science-fair', 'lab-report', 'birthday'];

export const firstNames = [
  'Aarav', 'Abebe', 'Ada', 'Adaeze', 'Adrian', 'Agnieszka', 'Ahmed', 'Aiko', 'Alejandro', 'Alessia', 'Alex',
  'Ali', 'Alina', 'Amara', 'Amelia', 'Ana', 'Andrea', 'Andrei', 'Anna', 'Antoine', 'Arjun', 'Astrid',
  'Ayesha', 'Beatriz', 'Ben', 'Bianca', 'Björn', 'Bruno', 'Camila', 'Carlos', 'Catalina', 'Chen', 'Chiara',
  'Chloe', 'Clara', 'Daniel', 'Daria', 'Dmitri', 'Eduardo', 'Elena', 'Elif', 'Eliza', 'Emeka', 'Emil',
  'Emma', 'Ethan', 'Fatima', 'Felix', 'Femi', 'Finn', 'Francesca', 'Gabriel', 'Grace', 'Hana', 'Hannah',
  'Haruto', 'Hugo', 'Ibrahim', 'Ines', 'Isabel', 'Ivan', 'Jakub', 'Jamal', 'James', 'Javier', 'Jia', 'Joao',
  'Jonas', 'Julia', 'Kai', 'Kamal', 'Karin', 'Kenji', 'Kofi', 'Laila', 'Lars', 'Laura', 'Leo', 'Lena',
  'Liam', 'Lina', 'Lucas', 'Lucia', 'Luis', 'Maja', 'Malik', 'Marco', 'Maria', 'Mateo', 'Max', 'Maya', 'Mei',
  'Mia', 'Milan', 'Mina', 'Nadia', 'Naomi', 'Nikolai', 'Noah', 'Nora', 'Olga', 'Omar', 'Oscar', 'Pablo',
  'Pedro', 'Priya', 'Rafael', 'Rahul', 'Rania', 'Rosa', 'Ryan', 'Sara', 'Sebastian', 'Selin', 'Sofia',
  'Sophie', 'Tariq', 'Thomas', 'Tomás', 'Valentina', 'Vera', 'Viktor', 'Yara', 'Yuki', 'Yusuf', 'Zainab',
  'Zoe',
];

export const lastNames = [
  'Abdullah', 'Adeyemi', 'Aguilar', 'Ahn', 'Alvarez', 'Andersen', 'Arslan', 'Bakker', 'Banerjee', 'Barros',
  'Becker', 'Bergström', 'Bianchi', 'Bose', 'Brandt', 'Brooks', 'Campbell', 'Castillo', 'Chan', 'Chaudhry',
  'Choi', 'Costa', 'Cruz', 'Dahl', 'Das', 'Delgado', 'Dubois', 'Eriksen', 'Espinoza', 'Ferrari', 'Fischer',
  'Fonseca', 'Fujita', 'Garcia', 'Gomez', 'Greco', 'Gupta', 'Haddad', 'Hansen', 'Hartmann', 'Hernandez',
  'Hoang', 'Horvat', 'Ibrahim', 'Iyer', 'Jansen', 'Jensen', 'Kaplan', 'Kapoor', 'Kato', 'Keller', 'Khan',
  'Kim', 'Kowalski', 'Kruger', 'Kumar', 'Lambert', 'Larsen', 'Laurent', 'Lee', 'Lindqvist', 'Lopez',
  'Marino', 'Martens', 'Mendes', 'Meyer', 'Molina', 'Morales', 'Moreau', 'Mukherjee', 'Müller', 'Nakamura',
  'Nguyen', 'Novak', 'Nowak', 'Okafor', 'Oliveira', 'Olsen', 'Ortiz', 'Owusu', 'Park', 'Pereira', 'Petrov',
  'Popescu', 'Quispe', 'Rahman', 'Ramos', 'Reyes', 'Ricci', 'Rossi', 'Ruiz', 'Saito', 'Santos', 'Sato',
  'Schmidt', 'Schneider', 'Silva', 'Singh', 'Sokolov', 'Suzuki', 'Tanaka', 'Torres', 'Tran', 'Vargas',
  'Varga', 'Vasquez', 'Vogel', 'Wagner', 'Walker', 'Wang', 'Weber', 'Wong', 'Yamamoto', 'Yilmaz', 'Zhang',
  'Zielinski',
];
