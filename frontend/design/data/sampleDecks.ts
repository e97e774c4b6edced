// The six starter slides of every presentation topic that templates are tagged with.
// Builders keep each layout to the fields its sample shape allows.

import type { DeckPurpose, Slide, StructuredLayout } from '../../deck/types';

export type SampleDeckGroup =
  | 'business'
  | 'startup'
  | 'marketing'
  | 'education'
  | 'science'
  | 'creative'
  | 'events'
  | 'community'
  | 'industry';

/** A structured slide as the catalog hands it out before it gets an id. */
export type SampleSlide = Omit<Slide, 'id' | 'layout'> & { layout: StructuredLayout };

export interface SampleDeck {
  id: string;
  group: SampleDeckGroup;
  purpose: DeckPurpose;
  sample: SampleSlide[];
}

type Pair = [string, string];

const cover = (eyebrow: string, title: string, subtitle: string): SampleSlide => ({
  layout: 'cover',
  eyebrow,
  title,
  subtitle,
});
const agenda = (title: string, items: string[]): SampleSlide => ({ layout: 'agenda', title, bullets: items });
const bullets = (title: string, items: string[]): SampleSlide => ({
  layout: 'bullets',
  title,
  subtitle: null,
  bullets: items,
});
const columns = (title: string, cols: Pair[]): SampleSlide => ({
  layout: 'columns',
  title,
  columns: cols.map(([heading, body]) => ({ heading, body, bullets: null })),
});
const stats = (title: string, figures: Pair[]): SampleSlide => ({
  layout: 'stats',
  title,
  stats: figures.map(([value, label]) => ({ value, label })),
});
const timeline = (title: string, steps: Pair[]): SampleSlide => ({
  layout: 'timeline',
  title,
  steps: steps.map(([label, detail]) => ({ label, detail })),
});
const quote = (text: string, attribution: string): SampleSlide => ({ layout: 'quote', quote: { text, attribution } });
const statement = (title: string, body: string): SampleSlide => ({ layout: 'statement', title, body });
const comparison = (title: string, left: Pair, right: Pair): SampleSlide => ({
  layout: 'comparison',
  title,
  columns: [left, right].map(([heading, body]) => ({ heading, body, bullets: null })),
});
const section = (eyebrow: string, title: string, subtitle: string): SampleSlide => ({
  layout: 'section',
  eyebrow,
  title,
  subtitle,
});
const closing = (title: string, subtitle: string): SampleSlide => ({ layout: 'closing', title, subtitle });

const deck = (id: string, purpose: DeckPurpose, sample: SampleSlide[]) => ({ id, purpose, sample });

const inGroup = (group: SampleDeckGroup, decks: ReturnType<typeof deck>[]): SampleDeck[] =>
  decks.map((d) => ({ id: d.id, group, purpose: d.purpose, sample: d.sample }));

const business = inGroup('business', [
  deck('quarterly-review', 'report', [
    cover('Q3 Business Review', 'Growth held while costs came down', 'Results, drivers and priorities for next quarter'),
    stats('The quarter by the numbers', [
      ['$4.2M', 'Revenue, 108% of target'],
      ['31%', 'Gross margin, up 3 points'],
      ['-12%', 'Operating costs versus Q2'],
      ['94%', 'Customer retention'],
    ]),
    columns('What drove the result', [
      ['Enterprise renewals', 'Three large accounts renewed early and grew their seat counts by a fifth.'],
      ['Leaner delivery', 'Merging two support vendors saved $180K without slowing response times.'],
      ['Pricing discipline', 'Fewer end-of-quarter discounts kept the average deal steady at $46K.'],
    ]),
    bullets('Where we fell short', [
      'New-logo sales reached only 71% of plan in the mid-market segment',
      'The partner channel launch slipped six weeks behind schedule',
      'Two engineering roles are still open after 90 days',
    ]),
    timeline('Next quarter priorities', [
      ['October', 'Relaunch the mid-market offer with a shorter trial and clearer pricing'],
      ['November', 'Sign the first three channel partners and train their sales teams'],
      ['December', 'Fill the open engineering roles and lock next year\'s budget'],
    ]),
    closing('Decisions we need today', 'Approve the mid-market relaunch budget and two additional hires'),
  ]),
  deck('annual-report', 'report', [
    cover('Annual Report 2025', 'A year of steady, profitable growth', 'Performance, milestones and outlook for the year ahead'),
    stats('The year in figures', [
      ['$58M', 'Total revenue, up 19%'],
      ['$7.4M', 'Net income'],
      ['1,240', 'Employees across nine offices'],
      ['4.6/5', 'Average customer rating'],
    ]),
    timeline('Milestones of the year', [
      ['Q1', 'Opened our first office in Singapore to serve Asia-Pacific clients'],
      ['Q2', 'Launched the self-service platform, now used by 3,000 companies'],
      ['Q3', 'Acquired a small analytics firm and its team of 40 specialists'],
      ['Q4', 'Reached carbon-neutral operations across all sites'],
    ]),
    quote(
      'We grew because we kept listening to customers, even when what they told us was hard to hear.',
      'Elena Marsh, Chief Executive Officer',
    ),
    columns('Outlook for next year', [
      ['Grow internationally', 'Double revenue outside our home market through the new regional offices.'],
      ['Invest in product', 'Put 14% of revenue back into research and development.'],
      ['Protect margins', 'Keep operating costs growing more slowly than revenue.'],
    ]),
    closing('Thank you to our shareholders', 'The full financial statements are in the appendix'),
  ]),
  deck('board-meeting', 'report', [
    cover('Board Meeting, March 2026', 'Quarterly update to the board', 'Performance, risks and resolutions for approval'),
    agenda('Agenda', [
      'Approval of the previous minutes',
      'Chief executive\'s report',
      'Financial performance and forecast',
      'Review of the risk register',
      'Resolutions and any other business',
    ]),
    stats('Financial snapshot', [
      ['$12.8M', 'Revenue year to date'],
      ['$3.1M', 'Cash reserves, 14 months of runway'],
      ['22%', 'EBITDA margin'],
    ]),
    bullets('Key risks under watch', [
      'Supplier concentration: two vendors provide 60% of our components',
      'Higher interest rates raise the cost of the planned credit line',
      'A data-protection audit is scheduled for May',
    ]),
    comparison(
      'Options for the new facility',
      ['Lease', 'Lower upfront cost and the freedom to move in five years, at a higher total cost.'],
      ['Purchase', 'Saves about $2M over fifteen years but ties up cash we need for growth.'],
    ),
    closing('Resolutions for approval', 'Adopt the revised budget and authorise negotiation of the facility lease'),
  ]),
  deck('business-plan', 'strategy', [
    cover('Business Plan', 'Fresh lunches delivered to offices in under 30 minutes', 'How we will build a profitable meal business in three cities'),
    statement(
      'The opportunity',
      'Office workers spend an average of $14 a day on lunch, yet most nearby options are slow, repetitive or unhealthy. A focused delivery kitchen can serve them better for less.',
    ),
    columns('Our business model', [
      ['Central kitchens', 'Two kitchens per city cook a rotating menu of twelve dishes each day.'],
      ['Company plans', 'Employers prepay for staff meals, which smooths demand and cash flow.'],
      ['Smart routing', 'Orders close at 11am so drivers deliver in short, efficient loops.'],
    ]),
    stats('Financial projections', [
      ['$2.4M', 'Revenue in year two'],
      ['38%', 'Gross margin at scale'],
      ['Month 18', 'Break-even point'],
    ]),
    timeline('Road to launch', [
      ['Spring', 'Open the first kitchen and sign ten pilot companies'],
      ['Summer', 'Refine the menu and delivery routes with pilot feedback'],
      ['Autumn', 'Launch in a second city with a local sales team'],
    ]),
    closing('Join us as an early partner', 'We are raising $800K to fund the first two kitchens'),
  ]),
  deck('strategy-offsite', 'strategy', [
    cover('Leadership Offsite 2026', 'Choosing where to win', 'Two days to agree our strategy for the next three years'),
    agenda('How we will spend the two days', [
      'Where we stand today',
      'What our customers will need by 2029',
      'Three strategic bets',
      'Trade-offs and what we stop doing',
      'Commitments and owners',
    ]),
    statement(
      'The question we must answer',
      'We cannot lead in every market we serve. By Friday we need to choose the two segments where we will invest to be first, and accept being good enough elsewhere.',
    ),
    comparison(
      'Two paths forward',
      ['Go deep in healthcare', 'Build specialist products for hospitals, where we already hold 18% share and strong references.'],
      ['Go broad in retail', 'Offer a simpler product to thousands of small stores, trading margin for volume.'],
    ),
    columns('Ground rules for the discussion', [
      ['Evidence first', 'Bring data and customer stories, not just opinions.'],
      ['Disagree openly', 'Challenge ideas in the room, not in the corridor afterwards.'],
      ['Commit together', 'Once we decide, everyone backs the choice.'],
    ]),
    closing('From discussion to decisions', 'Every bet leaves the offsite with an owner, a budget and a first milestone'),
  ]),
  deck('okr-planning', 'project', [
    cover('OKR Planning, Q2', 'Fewer goals, bolder ambitions', 'Objectives and key results for the product team'),
    statement(
      'Our objective for the quarter',
      'Make onboarding so simple that new customers reach their first success on day one, without needing to contact support.',
    ),
    stats('Key results we will measure', [
      ['75%', 'New accounts active within 24 hours, up from 52%'],
      ['-40%', 'Onboarding support tickets'],
      ['+15', 'Points on the onboarding satisfaction score'],
    ]),
    columns('Initiatives that move the numbers', [
      ['Guided setup', 'A five-step checklist that adapts to each customer\'s industry.'],
      ['Sample data', 'Ready-made projects so users can explore before importing their own.'],
      ['In-app help', 'Short videos placed exactly where people get stuck today.'],
    ]),
    bullets('How we will track progress', [
      'Weekly check-ins with a confidence score for each key result',
      'A shared dashboard refreshed automatically every morning',
      'A mid-quarter review to drop or adjust initiatives that stall',
    ]),
    closing('Let\'s commit to the quarter', 'Owners confirm their key results by Friday'),
  ]),
  deck('project-kickoff', 'project', [
    cover('Project Kickoff', 'Building the new customer portal', 'Goals, team, timeline and ways of working'),
    statement(
      'Why this project matters',
      'Customers call us today for tasks they could do themselves. A self-service portal will cut waiting times and free our service team for the complex cases.',
    ),
    columns('Scope of the first release', [
      ['Account management', 'Customers update their details, users and billing on their own.'],
      ['Order tracking', 'Live status of every order with delivery estimates.'],
      ['Support requests', 'Open and follow tickets with file uploads and replies.'],
    ]),
    timeline('Timeline', [
      ['Weeks 1-2', 'Discovery interviews and sign-off of requirements'],
      ['Weeks 3-8', 'Design and build in two-week sprints'],
      ['Weeks 9-10', 'User testing with twenty pilot customers'],
      ['Week 12', 'Launch to all customers'],
    ]),
    bullets('How we will work together', [
      'A fifteen-minute stand-up every day at 9:30',
      'Sprint demos every other Thursday, open to all stakeholders',
      'Every decision recorded in the shared project log',
    ]),
    closing('Questions before we start?', 'Discovery interviews begin on Monday'),
  ]),
  deck('project-status', 'project', [
    cover('Project Status Report', 'Warehouse system upgrade is on track', 'Progress, risks and next steps as of week 14'),
    stats('Where we are', [
      ['68%', 'Of planned work completed'],
      ['$1.1M', 'Spent of a $1.6M budget'],
      ['2', 'Milestones ahead of schedule'],
      ['1', 'Milestone at risk'],
    ]),
    columns('Status by workstream', [
      ['Software', 'Configuration is finished; integration testing started this week.'],
      ['Hardware', 'Scanners are installed in two of the three warehouses.'],
      ['Training', 'Sixty of ninety staff are trained; the rest are booked for May.'],
    ]),
    bullets('Risks and issues', [
      'The label printer vendor has delayed delivery by three weeks',
      'Data migration found 4% of records with missing product codes',
      'Peak season starts in August, leaving little room for slippage',
    ]),
    timeline('Next steps', [
      ['This week', 'Agree a workaround with the printer vendor'],
      ['Week 16', 'Finish cleaning the product records'],
      ['Week 18', 'Go live in the final warehouse'],
    ]),
    closing('Support we need', 'A decision on temporary printers and two extra days of data-team time'),
  ]),
  deck('consulting-proposal', 'sales', [
    cover('Proposal for Fairfield Foods', 'Cutting supply chain costs by 12%', 'Our approach, team and investment'),
    statement(
      'Your challenge',
      'Freight and warehousing costs have risen 20% in two years while retailers demand ever stricter delivery windows. You need savings that do not put service levels at risk.',
    ),
    timeline('Our approach', [
      ['Diagnose', 'Four weeks mapping costs across 40 routes and five warehouses'],
      ['Design', 'Build and test three network scenarios with your planners'],
      ['Deliver', 'Support the rollout of the chosen scenario for six months'],
    ]),
    columns('Why our team', [
      ['Sector experience', 'Twelve similar projects for food and drink companies since 2019.'],
      ['Proven tools', 'Our network model has been tested on more than $3B of freight spend.'],
      ['Shared risk', 'Part of our fee is tied to the savings you actually achieve.'],
    ]),
    stats('Investment and return', [
      ['$420K', 'Total fee over ten months'],
      ['$3.6M', 'Expected annual savings'],
      ['8.5x', 'Return in the first year'],
    ]),
    closing('How we would start', 'A two-hour workshop with your logistics team to confirm the scope'),
  ]),
  deck('case-study', 'sales', [
    cover('Customer Case Study', 'How Brightline Clinics halved missed appointments', 'From paper reminders to automated patient messages'),
    statement(
      'The challenge',
      'Brightline\'s 14 clinics lost nearly 900 appointments a month to no-shows. Staff spent hours on reminder calls, and patients still forgot.',
    ),
    columns('What we did', [
      ['Automatic reminders', 'Text messages sent three days and two hours before each visit.'],
      ['Easy rescheduling', 'Patients move an appointment with one tap instead of calling.'],
      ['Waitlist filling', 'Freed slots go straight to patients waiting for an earlier visit.'],
    ]),
    stats('Results after six months', [
      ['-52%', 'No-show rate'],
      ['11 hrs', 'Staff time saved per clinic each week'],
      ['$640K', 'Additional annual revenue'],
    ]),
    quote(
      'Our front desk finally has time for the patients standing in front of them instead of chasing the ones who forget.',
      'Dr. Priya Nair, Medical Director, Brightline Clinics',
    ),
    closing('Could this work for you?', 'Book a thirty-minute call to see the results in your own data'),
  ]),
]);

const startup = inGroup('startup', [
  deck('pitch-deck', 'pitch', [
    cover('Seed Round Pitch', 'Greenhouse: farm-fresh produce for city kitchens', 'Cutting food waste between the farm and the restaurant'),
    statement(
      'The problem',
      'Restaurants throw away up to 10% of the produce they buy because orders arrive late, in the wrong amounts or past their best. Small farms lose buyers for the same reason.',
    ),
    columns('Our solution', [
      ['Next-morning delivery', 'Farms harvest to order and we deliver before lunch service.'],
      ['Demand forecasting', 'Our app suggests order sizes from each restaurant\'s bookings.'],
      ['Fair prices', 'Farmers earn 30% more than when they sell through wholesalers.'],
    ]),
    stats('Traction so far', [
      ['140', 'Restaurants ordering every week'],
      ['$95K', 'Monthly revenue, growing 18% a month'],
      ['32', 'Partner farms'],
    ]),
    bullets('Why now', [
      'Restaurant margins are at a ten-year low, so cutting waste matters more than ever',
      'Cities are funding short supply chains to reduce emissions',
      'Chefs increasingly name their local farms on the menu',
    ]),
    closing('We are raising $1.5M', 'To expand to three new cities over the next 18 months'),
  ]),
  deck('investor-update', 'report', [
    cover('Investor Update, May', 'Our strongest month yet', 'Highlights, metrics and where we need your help'),
    stats('Key metrics', [
      ['$312K', 'Monthly recurring revenue, up 11%'],
      ['4.1%', 'Monthly churn, down from 5.3%'],
      ['21 months', 'Runway at the current burn rate'],
      ['38', 'Team members'],
    ]),
    bullets('Highlights of the month', [
      'Signed our largest customer to date, a 2,000-seat retail chain',
      'Shipped the mobile app; 40% of active users tried it in the first week',
      'Hired a VP of Sales with fifteen years in enterprise software',
    ]),
    bullets('Lowlights', [
      'Two senior engineers left to join larger companies',
      'The German launch is a month late because of translation work',
    ]),
    columns('How you can help', [
      ['Introductions', 'We would like to meet heads of operations at grocery chains.'],
      ['Hiring', 'Referrals for senior backend engineers are very welcome.'],
      ['Advice', 'We would value a call on pricing for multi-country contracts.'],
    ]),
    closing('Thank you for your support', 'Our next update arrives in early June'),
  ]),
  deck('demo-day', 'pitch', [
    cover('Demo Day 2026', 'Lumen closes the books in an afternoon', 'Month-end accounting for small businesses, automated'),
    statement(
      'Month-end takes far too long',
      'Small-business accountants spend five to eight days a month matching receipts, invoices and bank lines by hand. Most of that work follows the same rules every time.',
    ),
    timeline('How Lumen works', [
      ['Connect', 'Link bank accounts, cards and the accounting system in minutes'],
      ['Match', 'Our engine pairs 92% of transactions with their documents automatically'],
      ['Review', 'Accountants approve the exceptions and close the month'],
    ]),
    stats('Early results', [
      ['6x', 'Faster month-end close'],
      ['85', 'Accounting firms on the platform'],
      ['$1.2M', 'Annual recurring revenue'],
    ]),
    quote(
      'We closed March in one afternoon. That used to take my whole team a week.',
      'Carla Reyes, Partner, Reyes & Park Accounting',
    ),
    closing('See the live demo at table 12', 'We are raising a $3M seed round to grow our sales team'),
  ]),
  deck('product-launch', 'marketing', [
    cover('Product Launch', 'Meet Aero, our quietest air purifier ever', 'Launch plan, positioning and first-month goals'),
    statement(
      'The big idea',
      'Clean air should not come with noise. Aero runs at 19 decibels, quieter than a whisper, so people finally leave their purifier on all night.',
    ),
    columns('Who it is for', [
      ['Light sleepers', 'People who switch their purifier off at night because of the hum.'],
      ['Young families', 'Parents who want clean air in the nursery without waking the baby.'],
      ['Home offices', 'Remote workers who need fresh air without noise on their calls.'],
    ]),
    timeline('Launch plan', [
      ['Four weeks before', 'Review units go to sleep and technology journalists'],
      ['Launch day', 'Online event, pre-orders open and partner store displays'],
      ['Week two', 'Social campaign built on real bedroom noise tests'],
      ['Month one', 'In-store demonstrations in 60 electronics shops'],
    ]),
    stats('First-month goals', [
      ['25,000', 'Units sold'],
      ['4.7', 'Average review rating'],
      ['12M', 'Campaign impressions'],
    ]),
    closing('Ready for launch', 'Final creative approvals are due by the end of this week'),
  ]),
  deck('product-roadmap', 'project', [
    cover('Product Roadmap 2026', 'From a solid tool to a platform', 'What we will build this year, and why'),
    columns('Themes for the year', [
      ['Reliability', 'Halve page load times and reach 99.95% uptime.'],
      ['Collaboration', 'Let teams comment, assign and review work together in real time.'],
      ['Integrations', 'Open an API and connect the ten tools customers ask for most.'],
    ]),
    timeline('Quarter by quarter', [
      ['Q1', 'Performance overhaul and a new permissions model'],
      ['Q2', 'Real-time comments, mentions and review flows'],
      ['Q3', 'Public API and the first five integrations'],
      ['Q4', 'Integration marketplace and partner program'],
    ]),
    bullets('What we are not doing this year', [
      'A native desktop app, since usage data shows little demand',
      'Custom reporting, until the API lets partners build it',
      'New markets outside English-speaking countries',
    ]),
    quote(
      'A roadmap is a set of bets. We will revisit every one of them each quarter with fresh customer evidence.',
      'Tomás Ortega, Head of Product',
    ),
    closing('Your feedback is welcome', 'Comment on the roadmap board before the planning review on the 15th'),
  ]),
  deck('saas-product', 'sales', [
    cover('Product Overview', 'Shiftly makes staff scheduling painless', 'Scheduling software for restaurants, shops and clinics'),
    statement(
      'Scheduling eats your week',
      'Managers spend around six hours a week building rotas in spreadsheets, and then more time filling gaps when people call in sick.',
    ),
    columns('What Shiftly does', [
      ['Rotas in minutes', 'Templates and auto-fill build a week\'s schedule in a few clicks.'],
      ['Easy shift swaps', 'Staff trade shifts in the app and managers approve with a tap.'],
      ['Labour cost control', 'See the cost of every schedule against the sales forecast.'],
    ]),
    stats('Results our customers see', [
      ['5 hrs', 'Saved per manager each week'],
      ['-8%', 'Overtime costs'],
      ['98%', 'Shifts filled without a call from the manager'],
    ]),
    comparison(
      'Plans and pricing',
      ['Starter', '$4 per employee a month: scheduling, shift swaps and the mobile app.'],
      ['Business', '$7 per employee a month: adds labour forecasting, payroll export and priority support.'],
    ),
    closing('Start a free 30-day trial', 'No credit card needed: set up your first schedule today'),
  ]),
  deck('accelerator-application', 'pitch', [
    cover('Accelerator Application', 'Tidewater tracks river plastic before it reaches the sea', 'Application for the spring cohort'),
    statement(
      'What we do',
      'Tidewater uses low-cost river sensors and satellite images to show cities exactly where plastic enters the water, so clean-up money goes where it stops the most waste.',
    ),
    columns('The team', [
      ['Amara Okafor, CEO', 'Marine biologist who led river clean-up programs in Lagos for six years.'],
      ['Jonas Berg, CTO', 'Built sensor networks for a national weather service.'],
      ['Mei Lin, Data Lead', 'PhD in remote sensing and author of twelve papers on water quality.'],
    ]),
    stats('Progress so far', [
      ['3', 'Pilot cities'],
      ['42', 'Sensors in the water'],
      ['$180K', 'Grant funding raised'],
    ]),
    bullets('What we want from the program', [
      'Help turning pilot contracts with cities into paid annual agreements',
      'Introductions to investors who back climate technology',
      'Mentoring on manufacturing hardware at scale',
    ]),
    closing('Why we will succeed', 'Field experience, working technology and pilot customers who already pay'),
  ]),
  deck('market-analysis', 'strategy', [
    cover('Market Analysis', 'Home fitness equipment in 2026', 'Size, trends, competitors and where we can win'),
    stats('The market at a glance', [
      ['$14B', 'Global market size'],
      ['6.2%', 'Expected annual growth to 2030'],
      ['38%', 'Share of sales made online'],
    ]),
    columns('Trends shaping demand', [
      ['Compact equipment', 'Smaller homes drive demand for foldable, multi-use gear.'],
      ['Connected training', 'Buyers expect apps, classes and progress tracking.'],
      ['Second-hand boom', 'Resale platforms now account for one purchase in five.'],
    ]),
    comparison(
      'Competitive landscape',
      ['Premium connected brands', 'High prices and subscription fees; loyal buyers but slowing growth.'],
      ['Budget retailers', 'Low prices and wide reach, but basic products and weak after-sales service.'],
    ),
    bullets('Our opportunity', [
      'A mid-priced connected range with no compulsory subscription',
      'Modular kits that grow with the buyer\'s fitness level',
      'A trade-in program that builds loyalty and stocks our refurbished line',
    ]),
    closing('Recommendation', 'Enter the mid-priced connected segment with a modular range next spring'),
  ]),
]);

const marketing = inGroup('marketing', [
  deck('marketing-plan', 'marketing', [
    cover('Marketing Plan 2026', 'Making Harbor Coffee the neighbourhood favourite', 'Goals, audiences, channels and budget for the year'),
    statement(
      'Our goal',
      'Grow weekly visits across our eight cafés by 20% by turning first-time visitors into regulars.',
    ),
    columns('Who we want to reach', [
      ['Commuters', 'Grab-and-go customers who value speed and a reliable morning order.'],
      ['Remote workers', 'People who stay for hours and want good Wi-Fi and refills.'],
      ['Weekend families', 'Groups who come for brunch and pastries on Saturdays.'],
    ]),
    timeline('Campaign calendar', [
      ['January', 'Launch the loyalty app with a free drink after five visits'],
      ['April', 'Spring menu and outdoor seating campaign'],
      ['September', 'Back-to-work offers for commuters'],
      ['November', 'Holiday gift cards and seasonal drinks'],
    ]),
    bullets('Channels and budget', [
      'Loyalty app and email: 35% of the $120K budget',
      'Local social media and creators: 30%',
      'In-store events and community partnerships: 20%',
      'Print and local radio: 15%',
    ]),
    stats('How we will measure success', [
      ['+20%', 'Weekly visits'],
      ['15,000', 'Loyalty app members'],
      ['40%', 'Share of sales from repeat customers'],
      ['4.8', 'Average review rating'],
    ]),
  ]),
  deck('brand-guidelines', 'marketing', [
    cover('Brand Guidelines', 'How Fieldnote looks, sounds and feels', 'A guide for everyone who creates on behalf of the brand'),
    statement(
      'Our brand in one line',
      'Fieldnote helps curious people capture ideas before they slip away: simple, warm and quietly clever.',
    ),
    columns('Voice and tone', [
      ['Clear', 'Short sentences and everyday words, with no jargon.'],
      ['Warm', 'Write like a helpful friend, never like a manual.'],
      ['Playful, not silly', 'A light touch of humour, used only where it helps.'],
    ]),
    bullets('Using the logo', [
      'Keep clear space around the logo equal to the height of its letter F',
      'Use the full-colour logo on light backgrounds and the white one on dark',
      'Never stretch, recolour, rotate or add effects to the logo',
    ]),
    comparison(
      'Colour and type',
      ['Colour', 'Forest green leads, with paper white and a coral accent used sparingly.'],
      ['Type', 'A friendly serif for headlines and a clean sans-serif for body text.'],
    ),
    closing('When in doubt, ask', 'The brand team reviews new materials within two working days'),
  ]),
  deck('social-media-strategy', 'marketing', [
    cover('Social Media Strategy', 'Turning followers into a community', 'Platforms, content pillars and goals for the next six months'),
    stats('Where we stand', [
      ['48K', 'Followers across four platforms'],
      ['1.9%', 'Average engagement rate'],
      ['7%', 'Website visits that come from social'],
    ]),
    columns('Content pillars', [
      ['Behind the scenes', 'How our products are designed and made, told by the makers.'],
      ['Customer stories', 'Real people showing how they use our products every day.'],
      ['Practical tips', 'Short, saveable guides that solve everyday problems.'],
    ]),
    comparison(
      'Where we focus',
      ['Short video', 'Daily clips on the fastest-growing platforms to reach new audiences.'],
      ['Community groups', 'Weekly conversations and live sessions to deepen loyalty.'],
    ),
    timeline('Six-month plan', [
      ['Month 1', 'Set up the content calendar and creator partnerships'],
      ['Months 2-3', 'Test formats and double down on what performs'],
      ['Months 4-6', 'Launch an ambassador program with 50 customers'],
    ]),
    closing('Our goal: 4% engagement by June', 'Progress is reviewed monthly with the whole marketing team'),
  ]),
  deck('campaign-report', 'report', [
    cover('Campaign Report', 'The Summer Sale beat its targets', 'Results, lessons and recommendations'),
    stats('Headline results', [
      ['$1.8M', 'Campaign sales, 124% of target'],
      ['3.4x', 'Return on ad spend'],
      ['62K', 'New email subscribers'],
      ['$29', 'Cost per new customer'],
    ]),
    columns('What worked', [
      ['Early-access emails', 'Subscribers given a 24-hour head start bought at twice the usual rate.'],
      ['Short video ads', 'Fifteen-second product demos beat still images on every platform.'],
      ['Bundles', 'Two-item bundles raised the average order value by 18%.'],
    ]),
    bullets('What did not', [
      'Radio ads brought little measurable traffic for their cost',
      'Checkout slowed at peak hours, losing an estimated 3% of orders',
      'Two best-sellers ran out of stock in the first week',
    ]),
    statement(
      'The key lesson',
      'Our loyal customers respond best when they feel they get something first. Exclusive early access worked better than deeper discounts.',
    ),
    closing('Recommendations for next time', 'Extend early access, move radio spend to video and add checkout capacity'),
  ]),
  deck('content-calendar', 'project', [
    cover('Content Calendar, Q3', 'A steady rhythm of useful stories', 'What we publish, where and when'),
    columns('Weekly rhythm', [
      ['Monday', 'A practical how-to article on the blog, shared in the newsletter.'],
      ['Wednesday', 'A short video answering one customer question.'],
      ['Friday', 'A customer story or behind-the-scenes post on social media.'],
    ]),
    timeline('Big moments this quarter', [
      ['July', 'Mid-year industry survey and results report'],
      ['August', 'A five-part back-to-school guide series'],
      ['September', 'Product update webinar and recap article'],
    ]),
    bullets('Deadlines that keep us on time', [
      'Drafts are due one week before publishing',
      'Editors review within two working days',
      'Design requests go in at least ten days ahead',
    ]),
    stats('Targets for the quarter', [
      ['36', 'Pieces of content'],
      ['120K', 'Page views'],
      ['2,500', 'New newsletter subscribers'],
    ]),
    closing('Ideas are always welcome', 'Add them to the shared backlog before the monthly planning meeting'),
  ]),
  deck('sales-deck', 'sales', [
    cover('Sales Presentation', 'Fleetwise keeps your vans on the road', 'Fleet maintenance software for delivery companies'),
    statement(
      'Breakdowns cost more than repairs',
      'Every unplanned breakdown costs a delivery company around $750 in missed deliveries, overtime and towing, before the repair itself is paid.',
    ),
    columns('How Fleetwise helps', [
      ['Predict problems', 'Sensor data flags worn brakes and batteries weeks before they fail.'],
      ['Plan maintenance', 'Services are booked automatically in quiet hours.'],
      ['Track every cost', 'One dashboard shows spend per vehicle, route and driver.'],
    ]),
    stats('What customers achieve', [
      ['-35%', 'Unplanned breakdowns'],
      ['$1,900', 'Saved per vehicle each year'],
      ['3 months', 'Typical payback period'],
    ]),
    quote(
      'Fleetwise paid for itself before the end of the first quarter, and our drivers notice the difference too.',
      'Marcus Bell, Operations Director, Swift Parcel',
    ),
    closing('Let\'s plan a pilot', 'Twenty vehicles for ninety days, with the results reviewed together'),
  ]),
  deck('customer-onboarding', 'education', [
    cover('Welcome to Ledgerly', 'Getting started with your new account', 'Everything you need for a smooth first month'),
    agenda('What we will cover', [
      'Your account and team setup',
      'Connecting your bank accounts',
      'Creating your first invoice',
      'Reports you will use every week',
      'Where to get help',
    ]),
    timeline('Your first 30 days', [
      ['Day 1', 'Invite your team and connect your bank'],
      ['Week 1', 'Import customers and send your first invoice'],
      ['Week 2', 'Set up recurring invoices and payment reminders'],
      ['Day 30', 'Review your first monthly report with your success manager'],
    ]),
    columns('Tips from successful customers', [
      ['Automate early', 'Turn on payment reminders from day one; they cut late payments by a third.'],
      ['Use the mobile app', 'Snap receipts the moment you get them.'],
      ['Check in weekly', 'Ten minutes every Friday keeps your books clean.'],
    ]),
    bullets('Where to get help', [
      'The help centre, with step-by-step guides and short videos',
      'Live chat from 8am to 8pm on working days',
      'A monthly onboarding webinar for new customers',
    ]),
    closing('We are glad you are here', 'Your success manager will check in at the end of week one'),
  ]),
  deck('webinar', 'education', [
    cover('Live Webinar', 'Email marketing that people actually read', 'Practical techniques for small businesses'),
    agenda('Today\'s session', [
      'Why most marketing emails get ignored',
      'Subject lines that earn the click',
      'Designing for small screens',
      'Timing and frequency',
      'Live questions and answers',
    ]),
    stats('Why email still matters', [
      ['4.2B', 'Email users worldwide'],
      ['$36', 'Average return for every $1 spent'],
      ['61%', 'Of emails opened on a phone'],
    ]),
    bullets('Three habits of great emails', [
      'One clear message and one clear call to action',
      'Personal, specific subject lines of under 50 characters',
      'Plenty of white space and buttons big enough for a thumb',
    ]),
    quote('Write every email as if you were sending it to one person you know well.', 'Hannah Cole, email strategist and today\'s host'),
    closing('Thanks for joining', 'The recording and slides will reach your inbox within 24 hours'),
  ]),
]);

const education = inGroup('education', [
  deck('lecture', 'education', [
    cover('Economics 101, Lecture 4', 'Supply, demand and the price of things', 'How buyers and sellers settle on what goods cost'),
    agenda('Today\'s lecture', [
      'What we mean by demand',
      'What we mean by supply',
      'Finding the market equilibrium',
      'What happens when conditions change',
      'Review and reading for next week',
    ]),
    columns('Key ideas', [
      ['Demand', 'As prices rise, people usually buy less of a good, all else being equal.'],
      ['Supply', 'As prices rise, producers are usually willing to sell more.'],
      ['Equilibrium', 'The price at which the amount demanded equals the amount supplied.'],
    ]),
    statement(
      'A worked example',
      'When a frost destroys part of the orange harvest, supply falls. At the old price there are more buyers than oranges, so the price rises until the two match again.',
    ),
    bullets('Key takeaways', [
      'Prices carry information about scarcity to buyers and sellers',
      'A shift in supply or demand moves both the equilibrium price and quantity',
      'Price controls tend to create shortages or surpluses',
    ]),
    closing('For next week', 'Read chapter 5 on elasticity and try problems 1 to 6'),
  ]),
  deck('lesson-plan', 'education', [
    cover('Lesson Plan, Grade 6 Science', 'The water cycle', 'A 50-minute lesson with a hands-on experiment'),
    bullets('Learning objectives', [
      'Name the four main stages of the water cycle',
      'Explain how the sun\'s energy drives evaporation',
      'Connect the water cycle to the local weather',
    ]),
    timeline('Lesson flow', [
      ['10 min', 'Warm-up: where does a puddle go on a sunny day?'],
      ['15 min', 'The teacher explains each stage with a diagram'],
      ['20 min', 'Groups build a water cycle in a sealed bag'],
      ['5 min', 'Exit ticket: draw and label the cycle'],
    ]),
    columns('Materials', [
      ['For each group', 'A zip bag, tape, blue food colouring and a marker.'],
      ['For the class', 'A large wall diagram, a sunny window and a timer.'],
    ]),
    statement(
      'Assessment',
      'Students meet the goal when their exit ticket labels evaporation, condensation, precipitation and collection in the right order.',
    ),
    closing('Homework', 'Watch the sky for three days and note any signs of the water cycle'),
  ]),
  deck('workshop', 'education', [
    cover('Hands-on Workshop', 'Design thinking for everyday problems', 'A practical half-day session for teams'),
    agenda('Workshop plan', [
      'Warm-up: the worst commute ever',
      'Empathise: interview a partner',
      'Define the real problem',
      'Ideate: thirty ideas in ten minutes',
      'Prototype and test',
    ]),
    columns('The stages we will practise', [
      ['Empathise', 'Understand people\'s needs by watching and listening.'],
      ['Define and ideate', 'Frame the problem clearly, then generate many ideas.'],
      ['Prototype and test', 'Build rough versions quickly and learn from real reactions.'],
    ]),
    bullets('Rules for today', [
      'Defer judgement: every idea is welcome while we brainstorm',
      'Build on the ideas of others',
      'Show, don\'t tell: sketch and make things',
    ]),
    quote(
      'The goal today is not a perfect answer. It is a better question, tested with real people.',
      'Sofia Lind, workshop facilitator',
    ),
    closing('Take it back to your team', 'Try one round of interviews with a real customer this week'),
  ]),
  deck('thesis-defense', 'report', [
    cover('Master\'s Thesis Defense', 'Street trees and summer heat in mid-sized cities', 'Department of Environmental Science'),
    statement(
      'Research question',
      'How much do street trees lower surface temperatures during heat waves, and does the effect differ between wealthy and low-income neighbourhoods?',
    ),
    columns('Methods', [
      ['Satellite data', 'Land surface temperatures for 14 cities over five summers.'],
      ['Canopy mapping', 'Aerial images classified to measure tree cover on every block.'],
      ['Statistical model', 'Regression controlling for building density and distance to water.'],
    ]),
    stats('Main findings', [
      ['2.8°C', 'Cooler surfaces for every 10% more canopy'],
      ['41%', 'Less canopy on low-income blocks'],
      ['3x', 'Gap in heat exposure during heat waves'],
    ]),
    bullets('Contributions and limits', [
      'The first multi-city study of tree cover and heat inequality in the region',
      'Results measure surface temperature, not air temperature',
      'Future work: link heat exposure to health outcomes',
    ]),
    closing('Thank you to the committee', 'I welcome your questions'),
  ]),
  deck('research-findings', 'report', [
    cover('Research Findings', 'How remote work changed where people live', 'Survey results from 4,800 workers'),
    stats('What we found', [
      ['27%', 'Moved house since going remote'],
      ['64 km', 'Median distance moved'],
      ['58%', 'Would turn down a full-time office job'],
    ]),
    columns('Three patterns', [
      ['Suburbs gain', 'Most movers left city centres for nearby suburbs with more space.'],
      ['Small towns revive', 'One mover in six chose a town of under 20,000 people.'],
      ['Hybrid holds', 'Most people now work from home three days a week.'],
    ]),
    quote(
      'I gained a garden and two hours a day. I would take a pay cut before giving that back.',
      'Survey respondent, software tester',
    ),
    bullets('Implications', [
      'Employers need hybrid policies to keep skilled staff',
      'Suburban transport and broadband face new demand',
      'City-centre offices must offer more than desks to draw people in',
    ]),
    closing('The full report is available', 'Methods, data tables and the questionnaire are in the appendix'),
  ]),
  deck('book-report', 'education', [
    cover('Book Report', 'To Kill a Mockingbird by Harper Lee', 'Justice, courage and growing up in a divided town'),
    columns('The story in brief', [
      ['Setting', 'Maycomb, Alabama, during the Great Depression of the 1930s.'],
      ['Narrator', 'Scout Finch, looking back on her childhood.'],
      ['Central event', 'Her father, Atticus, defends a Black man falsely accused of a crime.'],
    ]),
    bullets('Main themes', [
      'Moral courage: doing what is right when it is unpopular',
      'Prejudice and injustice in a small community',
      'Losing innocence and learning empathy',
    ]),
    quote(
      'You never really understand a person until you consider things from his point of view.',
      'Atticus Finch, in To Kill a Mockingbird',
    ),
    statement(
      'My opinion',
      'The book made me think about how easily a whole town can ignore the truth. Scout\'s honest voice makes a serious story easy to follow and hard to forget.',
    ),
    closing('Would I recommend it?', 'Yes, to every reader aged twelve and up'),
  ]),
  deck('language-lesson', 'education', [
    cover('Spanish for Beginners, Lesson 3', 'Ordering at a café', 'Useful phrases, vocabulary and practice'),
    columns('Key phrases', [
      ['Quisiera un café, por favor', 'I would like a coffee, please.'],
      ['¿Cuánto cuesta?', 'How much does it cost?'],
      ['La cuenta, por favor', 'The bill, please.'],
    ]),
    bullets('New vocabulary', [
      'el agua: water; el zumo: juice; el té: tea',
      'el bocadillo: sandwich; la tostada: toast',
      'caliente: hot; frío: cold; con leche: with milk',
    ]),
    statement(
      'Grammar tip',
      'Use quisiera, meaning I would like, to order politely. It sounds softer than quiero, which means I want.',
    ),
    timeline('Practice in pairs', [
      ['Step 1', 'One partner plays the waiter and greets the customer'],
      ['Step 2', 'The customer orders a drink and something to eat'],
      ['Step 3', 'Ask for the price and the bill, then swap roles'],
    ]),
    closing('¡Muy bien! Well done', 'Next lesson: asking for directions'),
  ]),
  deck('kids-class', 'education', [
    cover('Fun Science for Kids', 'Why do things float?', 'A class for curious 7 to 9 year olds'),
    statement(
      'Let\'s guess!',
      'Will a big apple float or sink? What about a tiny coin? Make your guess before we test it in the water tub.',
    ),
    columns('Float or sink?', [
      ['Floats', 'Apple, cork, rubber duck and wooden spoon.'],
      ['Sinks', 'Coin, marble, key and a small stone.'],
    ]),
    bullets('Why it happens', [
      'Water pushes up on everything we put in it',
      'Things that are light for their size float',
      'Things that are heavy for their size sink',
    ]),
    timeline('Our experiment', [
      ['Guess', 'Write float or sink for each object'],
      ['Test', 'Drop each object gently into the tub'],
      ['Share', 'Tell the class which results surprised you'],
    ]),
    closing('Great job, scientists!', 'At home, make a foil boat and count how many coins it can carry'),
  ]),
  deck('study-guide', 'education', [
    cover('Study Guide', 'Biology final exam: cells and genetics', 'Key topics, terms and study tips'),
    agenda('Topics on the exam', [
      'Cell structure and organelles',
      'Mitosis and meiosis',
      'DNA structure and replication',
      'Mendelian inheritance',
      'Mutations and genetic variation',
    ]),
    columns('Must-know terms', [
      ['Organelle', 'A structure inside a cell with a specific job, such as the nucleus.'],
      ['Allele', 'One version of a gene, for example for brown or blue eyes.'],
      ['Genotype', 'The combination of alleles an organism carries.'],
    ]),
    comparison(
      'Mitosis versus meiosis',
      ['Mitosis', 'One division that makes two identical cells; used for growth and repair.'],
      ['Meiosis', 'Two divisions that make four unique cells with half the chromosomes; used for reproduction.'],
    ),
    bullets('Study tips', [
      'Draw each stage of cell division from memory',
      'Practise Punnett squares until each takes under two minutes',
      'Test yourself with flashcards instead of rereading notes',
    ]),
    closing('You\'ve got this', 'Review session on Thursday at 4pm in room 210'),
  ]),
  deck('history-lesson', 'education', [
    cover('History, Year 9', 'The Industrial Revolution in Britain', 'How steam, cotton and coal changed the way people lived'),
    timeline('Key moments', [
      ['1712', 'Thomas Newcomen builds the first practical steam engine'],
      ['1769', 'James Watt patents his improved steam engine'],
      ['1830', 'The Liverpool and Manchester Railway opens'],
      ['1833', 'The Factory Act limits child labour in textile mills'],
    ]),
    columns('Causes', [
      ['Resources', 'Plentiful coal and iron ore close to growing towns.'],
      ['Inventions', 'Machines such as the spinning jenny multiplied what one worker could make.'],
      ['Trade and capital', 'Profits from trade paid for new factories and canals.'],
    ]),
    comparison(
      'Life before and after',
      ['Before', 'Most people worked on farms or at home, following the seasons.'],
      ['After', 'Millions moved to crowded cities to work long hours in factories.'],
    ),
    bullets('Discussion questions', [
      'Who gained most from industrialisation, and who lost?',
      'Why did reforms such as the Factory Acts take so long?',
      'Which changes from this period still shape our lives today?',
    ]),
    closing('Your task for next lesson', 'Write one page as a mill worker describing a day in 1820'),
  ]),
]);

const science = inGroup('science', [
  deck('science-fair', 'education', [
    cover('Science Fair Project', 'Which wrapping keeps ice frozen longest?', 'Testing everyday insulators at home'),
    statement(
      'Hypothesis',
      'Wool will keep an ice cube frozen longer than foil, newspaper or plastic wrap, because it traps more air around the ice.',
    ),
    bullets('Method', [
      'Wrap identical ice cubes in wool, foil, newspaper and plastic wrap',
      'Leave one cube unwrapped as the control',
      'Check every ten minutes and note when each cube has fully melted',
      'Repeat the whole test three times',
    ]),
    stats('Results', [
      ['142 min', 'Wool, the slowest to melt'],
      ['96 min', 'Newspaper'],
      ['58 min', 'Foil'],
      ['41 min', 'No wrapping'],
    ]),
    columns('What I learned', [
      ['Hypothesis confirmed', 'Wool kept ice frozen more than three times longer than no wrapping.'],
      ['Air is the key', 'The materials that trap the most air insulate best.'],
    ]),
    closing('Thank you for visiting', 'Next I want to test wrappings made from recycled plastic'),
  ]),
  deck('lab-report', 'report', [
    cover('Lab Report', 'Temperature and enzyme activity', 'Chemistry 2, Practical 5'),
    statement(
      'Aim',
      'To measure how the rate at which the enzyme catalase breaks down hydrogen peroxide changes between 10°C and 60°C.',
    ),
    timeline('Procedure', [
      ['Prepare', 'Blend potato tissue as the catalase source and set up water baths'],
      ['React', 'Add hydrogen peroxide and collect the oxygen released for two minutes'],
      ['Repeat', 'Test at six temperatures, with three trials each'],
    ]),
    stats('Measurements', [
      ['37°C', 'Temperature with the fastest reaction'],
      ['18 ml', 'Oxygen collected at 37°C'],
      ['2 ml', 'Oxygen collected at 60°C'],
    ]),
    bullets('Analysis', [
      'Activity rose with temperature up to 37°C as molecules collided more often',
      'Above 40°C activity fell sharply as the enzyme lost its shape',
      'Small differences between trials came from uneven potato samples',
    ]),
    closing('Conclusion', 'Catalase works best near body temperature and is denatured by high heat'),
  ]),
  deck('tech-talk', 'education', [
    cover('Tech Talk', 'Web pages that load in under a second', 'Practical performance lessons from our own site'),
    stats('Why speed matters', [
      ['3.1 s', 'Our median load time a year ago'],
      ['1.2 s', 'Our median load time after the changes'],
      ['+9%', 'Sign-ups after the speed work'],
    ]),
    columns('What made the biggest difference', [
      ['Smaller images', 'Modern formats and correct sizes cut image weight by 70%.'],
      ['Less JavaScript', 'Loading scripts only when needed halved the main bundle.'],
      ['Caching', 'A content delivery network serves most pages from a nearby city.'],
    ]),
    timeline('How we worked', [
      ['Measure', 'Real-user monitoring to find the slowest pages'],
      ['Fix', 'One change at a time, each behind a feature flag'],
      ['Guard', 'A performance budget that fails the build when it is exceeded'],
    ]),
    quote(
      'Performance is a feature. If you do not measure it, it quietly gets worse with every release.',
      'Ravi Shah, Staff Engineer',
    ),
    closing('Questions?', 'Slides and code samples are on the engineering blog'),
  ]),
  deck('ai-ml-overview', 'education', [
    cover('AI and Machine Learning', 'What machine learning can and cannot do', 'A plain-language introduction for business teams'),
    statement(
      'What is machine learning?',
      'Machine learning is software that learns patterns from examples instead of following rules written by hand. It improves as it sees more good data.',
    ),
    columns('Three common types', [
      ['Supervised learning', 'Learns from labelled examples, such as emails marked as spam or not.'],
      ['Unsupervised learning', 'Finds groups and patterns in data that has no labels.'],
      ['Generative models', 'Create new text, images or code from what they have learned.'],
    ]),
    comparison(
      'Strengths and limits',
      ['Good at', 'Spotting patterns in large data sets, predicting outcomes and automating repetitive judgements.'],
      ['Not good at', 'Explaining its reasons, handling situations unlike its training data, or knowing when it is wrong.'],
    ),
    bullets('Getting started responsibly', [
      'Start with a clear business question and good data',
      'Keep a person in the loop for important decisions',
      'Test for bias and keep monitoring results after launch',
    ]),
    closing('Next: a hands-on session', 'We will build a simple prediction model together next week'),
  ]),
  deck('cybersecurity-briefing', 'report', [
    cover('Cybersecurity Briefing', 'Threat update for the second quarter', 'Incidents, risks and actions for leadership'),
    stats('The quarter in numbers', [
      ['1,340', 'Phishing emails reported by staff'],
      ['3', 'Incidents that needed a response'],
      ['0', 'Data breaches'],
      ['92%', 'Staff who completed security training'],
    ]),
    columns('Top threats we see', [
      ['Phishing', 'Fake invoices and login pages aimed at the finance team.'],
      ['Ransomware', 'Attacks on companies like ours rose 30% this year.'],
      ['Supplier risk', 'Two software vendors reported breaches affecting their customers.'],
    ]),
    timeline('Incident of note', [
      ['09:12', 'An employee reported a suspicious login prompt'],
      ['09:40', 'Security reset the account and blocked the sender'],
      ['Day 3', 'A review confirmed that no data was accessed'],
    ]),
    bullets('Actions we recommend', [
      'Require hardware security keys for all finance and admin accounts',
      'Test recovery from backups every quarter',
      'Add a security review to every new vendor contract',
    ]),
    closing('Security is everyone\'s job', 'Report anything suspicious to the security desk straight away'),
  ]),
  deck('engineering-design-review', 'project', [
    cover('Engineering Design Review', 'Battery cooling for the E4 scooter', 'Preliminary design, review 2 of 3'),
    statement(
      'Design goal',
      'Keep the battery cells below 45°C during a 30-minute climb at full load, while adding no more than 400 grams to the scooter.',
    ),
    comparison(
      'Options considered',
      ['Passive aluminium fins', 'Simple, silent and light, but in our tests cells still reached 49°C.'],
      ['Active air channel', 'A small fan and ducting keep cells at 42°C for 310 grams, with one moving part.'],
    ),
    stats('Test results for the chosen design', [
      ['42°C', 'Peak cell temperature'],
      ['310 g', 'Added weight'],
      ['3 dB', 'Extra noise at full fan speed'],
    ]),
    bullets('Open issues', [
      'Fan sealing against rain needs a water-spray test',
      'The supplier quote for the fan is 15% over target',
      'Service access to the fan filter must be confirmed',
    ]),
    closing('Decision requested', 'Approve the active air channel for the prototype build'),
  ]),
  deck('data-analysis', 'report', [
    cover('Data Analysis', 'What drives repeat purchases in our online store', 'Findings from 18 months of order data'),
    statement(
      'The question',
      'Which first-order experiences make a customer likely to buy again within 90 days?',
    ),
    stats('The data set', [
      ['212K', 'Orders analysed'],
      ['61K', 'Unique customers'],
      ['34%', 'Bought again within 90 days'],
    ]),
    columns('What the data shows', [
      ['Fast delivery', 'Customers whose first order arrived within two days were 1.6 times as likely to return.'],
      ['Free returns', 'Using a free return did not reduce repeat buying.'],
      ['First category', 'Beauty buyers came back most often; furniture buyers least.'],
    ]),
    bullets('Caveats', [
      'Correlation is not causation: a controlled test should confirm these effects',
      'The data excludes orders placed through marketplaces',
      'Seasonal peaks may overstate repeat rates in December',
    ]),
    closing('Next step', 'Run a two-month test of guaranteed two-day delivery on first orders'),
  ]),
  deck('climate-sustainability', 'strategy', [
    cover('Sustainability Strategy', 'Net zero by 2040', 'Our plan to cut emissions across operations and the supply chain'),
    stats('Our footprint today', [
      ['48,000 t', 'CO2 emitted per year'],
      ['71%', 'From our supply chain'],
      ['22%', 'From energy used in our buildings'],
    ]),
    columns('Three pillars', [
      ['Clean energy', 'Switch every site to renewable electricity by 2028.'],
      ['Greener suppliers', 'Agree emissions targets with our top 50 suppliers.'],
      ['Circular products', 'Design products to be repaired, reused and recycled.'],
    ]),
    timeline('Milestones', [
      ['2027', 'All company vehicles electric'],
      ['2030', 'Emissions halved from today\'s level'],
      ['2035', 'Every product recyclable or compostable'],
      ['2040', 'Net zero across the value chain'],
    ]),
    quote(
      'There is no long-term business on a planet that cannot sustain its customers.',
      'Lena Fischer, Chief Sustainability Officer',
    ),
    closing('Progress reported every year', 'Independent auditors will verify our numbers'),
  ]),
]);

const creative = inGroup('creative', [
  deck('portfolio', 'general', [
    cover('Design Portfolio', 'Maya Chen, product designer', 'Selected work from 2021 to 2026'),
    statement(
      'About me',
      'I design calm, useful software for healthcare and finance. I care about clear language, accessible interfaces and testing ideas early with real people.',
    ),
    columns('Selected projects', [
      ['Clinic check-in app', 'Cut waiting-room check-in from four minutes to forty seconds.'],
      ['Banking dashboard', 'A redesign for 2 million users that raised task success by 23%.'],
      ['Design system', 'A shared library of 120 components used by six teams.'],
    ]),
    timeline('How I work', [
      ['Research', 'Interviews and field visits to see how people really work'],
      ['Sketch', 'Many rough ideas before any polished screens'],
      ['Test', 'Prototypes in front of users every week'],
      ['Ship', 'Close work with engineers through launch and beyond'],
    ]),
    quote(
      'Maya has a rare ability to turn a messy problem into something that feels obvious.',
      'Daniel Osei, Head of Product, Northbank',
    ),
    closing('Let\'s work together', 'Available for new projects from September'),
  ]),
  deck('photography-showcase', 'general', [
    cover('Photography Showcase', 'Coastlines at first light', 'A series from the Atlantic coast, 2023 to 2026'),
    statement(
      'About the series',
      'For three years I returned to the same twelve beaches before sunrise, watching tide, fog and weather transform a familiar place within minutes.',
    ),
    columns('Three chapters', [
      ['Fog', 'Soft, almost colourless images in which the horizon disappears.'],
      ['Storm', 'Heavy skies and breaking waves photographed from the cliffs.'],
      ['Calm', 'Still water and long exposures at low tide.'],
    ]),
    stats('Behind the images', [
      ['142', 'Early mornings on location'],
      ['12', 'Beaches revisited'],
      ['28', 'Prints in the final series'],
    ]),
    quote(
      'The coast never looks the same twice. My job is simply to be there when it changes.',
      'Jonas Weller, photographer',
    ),
    closing('Prints available', 'Limited editions of 25, signed and numbered'),
  ]),
  deck('architecture-proposal', 'sales', [
    cover('Architecture Proposal', 'Riverside Library and Community Hub', 'Concept design for the City of Eastbrook'),
    statement(
      'Our vision',
      'A building that opens to the river and the street, where reading rooms, workshops and a café bring the whole neighbourhood together under one timber roof.',
    ),
    columns('Design principles', [
      ['Open and welcoming', 'A glazed ground floor invites people in from the riverside path.'],
      ['Built from timber', 'Cross-laminated timber stores carbon and speeds up construction.'],
      ['Flexible spaces', 'Movable walls let rooms change from study booths to event halls.'],
    ]),
    stats('Key figures', [
      ['4,200 m²', 'Floor area over three levels'],
      ['-45%', 'Embodied carbon compared with a concrete frame'],
      ['$18M', 'Estimated construction cost'],
    ]),
    timeline('Project stages', [
      ['2026', 'Concept design and public consultation'],
      ['2027', 'Detailed design and planning approval'],
      ['2028', 'Construction begins on site'],
      ['2029', 'Opening to the public'],
    ]),
    closing('Thank you for considering our proposal', 'We look forward to presenting the model in person'),
  ]),
  deck('fashion-lookbook', 'marketing', [
    cover('Autumn / Winter 2026', 'Quiet Layers', 'A collection of soft tailoring and natural textures'),
    statement(
      'The idea',
      'Clothes that move from office to evening with nothing more than a change of layer, cut in wool, linen and recycled cashmere.',
    ),
    columns('Key pieces', [
      ['The long coat', 'Unlined wool with dropped shoulders, in oat and charcoal.'],
      ['The knit set', 'A recycled cashmere jumper and wide trousers, worn together or apart.'],
      ['The soft blazer', 'Relaxed tailoring without shoulder pads, in moss and navy.'],
    ]),
    bullets('Palette and materials', [
      'Oat, charcoal, moss and deep navy',
      'Italian wool, European linen and recycled cashmere',
      'Horn buttons and naturally dyed linings',
    ]),
    stats('The collection', [
      ['32', 'Looks'],
      ['78%', 'Recycled or certified fibres'],
      ['6', 'Core colours'],
    ]),
    closing('In stores from September', 'Online pre-orders open in August'),
  ]),
  deck('music-artist-epk', 'marketing', [
    cover('Electronic Press Kit', 'Nova Reyes', 'Soul singer and songwriter from Lisbon'),
    statement(
      'Biography',
      'Nova Reyes blends warm soul vocals with fado guitar and quiet electronic beats. Her debut album, Salt Water, was recorded in her grandmother\'s kitchen.',
    ),
    stats('By the numbers', [
      ['3.2M', 'Streams of the single Low Tide'],
      ['41', 'Concerts in the last year'],
      ['180K', 'Monthly listeners'],
    ]),
    timeline('Career highlights', [
      ['2024', 'First single released independently'],
      ['2025', 'Debut album Salt Water'],
      ['2026', 'European tour and two summer festival slots'],
    ]),
    quote(
      'A voice that sounds like late evenings by the sea: tender, and impossible to ignore.',
      'Sound & Harbour magazine',
    ),
    closing('Bookings and press', 'Contact Lua Music Management for interviews, shows and photos'),
  ]),
  deck('film-pitch', 'pitch', [
    cover('Feature Film Pitch', 'The Last Lighthouse Keeper', 'A drama set at the last staffed lighthouse on the northern coast'),
    statement(
      'Logline',
      'When the last lighthouse on the northern coast is automated, its ageing keeper has one winter left to show his estranged granddaughter why the light mattered.',
    ),
    columns('Why this film, why now', [
      ['A universal story', 'A family reconciling across generations, in an unforgettable place.'],
      ['A striking setting', 'Winter storms, cliffs and a single turning light give the film its look.'],
      ['A timely theme', 'Work, tradition and what we lose when machines take over.'],
    ]),
    stats('The production', [
      ['$4.5M', 'Budget'],
      ['32', 'Shooting days on location'],
      ['2027', 'Planned festival premiere'],
    ]),
    bullets('Key creatives attached', [
      'Director Ana Kowalski, whose debut won audience awards at two festivals',
      'Cinematographer Leo Marin, known for his natural-light coastal documentaries',
      'Producer Harbour Lights Films, with a Norwegian co-producer',
    ]),
    closing('Join us', 'We are seeking $1.5M in co-financing and a sales agent'),
  ]),
  deck('game-pitch', 'pitch', [
    cover('Game Pitch', 'Moss & Gears', 'A cosy puzzle adventure in an abandoned robot garden'),
    statement(
      'The pitch',
      'Players guide a small gardener robot through a forgotten greenhouse, repairing machines and regrowing plants to uncover what happened to its creators.',
    ),
    columns('Core pillars', [
      ['Relaxing puzzles', 'Hand-crafted machine puzzles with no timers and no way to fail.'],
      ['A living world', 'The garden visibly grows back as players solve puzzles.'],
      ['A gentle mystery', 'Notes and memories reveal the story at the player\'s own pace.'],
    ]),
    stats('The project at a glance', [
      ['12 hrs', 'Average play time'],
      ['18 months', 'Development time'],
      ['$650K', 'Budget to finish'],
    ]),
    timeline('Road to release', [
      ['Spring', 'Vertical slice and publisher demo'],
      ['Autumn', 'Public playtest and wishlist campaign'],
      ['Next summer', 'Release on PC and consoles'],
    ]),
    closing('Let\'s grow this together', 'A playable demo is ready for your team today'),
  ]),
  deck('art-exhibition', 'general', [
    cover('Art Exhibition', 'Threads: textile art from five continents', 'City Gallery, 12 March to 30 June'),
    statement(
      'About the exhibition',
      'Threads brings together 64 works by 22 artists who use weaving, embroidery and knotting to tell stories of migration, memory and home.',
    ),
    columns('The rooms', [
      ['Memory', 'Quilts and embroidered letters handed down through families.'],
      ['Journeys', 'Large woven maps of the routes the artists have travelled.'],
      ['Home', 'Installations made with materials from the artists\' home towns.'],
    ]),
    stats('Visitor information', [
      ['64', 'Works on display'],
      ['22', 'Artists'],
      ['$12', 'Adult ticket; free for under-18s'],
    ]),
    timeline('Events programme', [
      ['March', 'Opening night with artist talks'],
      ['April', 'Family weaving workshops every Saturday'],
      ['May', 'Late openings every Thursday'],
    ]),
    closing('Plan your visit', 'Open Tuesday to Sunday, 10am to 6pm'),
  ]),
]);

const events = inGroup('events', [
  deck('wedding', 'general', [
    cover('Welcome to our wedding', 'Sophie & James', 'Saturday 12 September, Hillcrest Gardens'),
    statement(
      'How we met',
      'We met on a rainy train platform when Sophie\'s umbrella blew inside out and James offered his. Nine years and many umbrellas later, here we are.',
    ),
    timeline('The day', [
      ['2:00 pm', 'Ceremony in the rose garden'],
      ['3:00 pm', 'Drinks and photos on the lawn'],
      ['5:30 pm', 'Dinner in the orangery'],
      ['8:00 pm', 'First dance, then the party'],
    ]),
    columns('Good to know', [
      ['Dress code', 'Garden formal; comfortable shoes recommended for the lawn.'],
      ['Getting there', 'A shuttle bus leaves the Station Hotel at 1:15 pm.'],
      ['Staying over', 'Rooms are held at the Station Hotel until 1 August.'],
    ]),
    quote('Thank you for being part of our story. We cannot wait to celebrate with you.', 'Sophie and James'),
    closing('Please reply by 1 August', 'And tell us about any dietary needs when you do'),
  ]),
  deck('birthday', 'general', [
    cover('You\'re invited!', 'Lily turns 30', 'A garden party with food, music and old friends'),
    columns('Party details', [
      ['When', 'Saturday 14 June, from 4 pm until late.'],
      ['Where', 'The Old Boathouse, Riverside Lane.'],
      ['Dress code', 'Summer colours and dancing shoes.'],
    ]),
    timeline('The plan', [
      ['4 pm', 'Welcome drinks by the river'],
      ['6 pm', 'Barbecue dinner'],
      ['8 pm', 'Toasts and cake'],
      ['9 pm', 'Live band and dancing'],
    ]),
    stats('Lily in numbers', [
      ['30', 'Years of adventures'],
      ['14', 'Countries visited'],
      ['3', 'Marathons finished'],
    ]),
    quote('Thirty looks wonderful on you. Here\'s to the best decade yet!', 'With love from Mum and Dad'),
    closing('Please RSVP by 1 June', 'Let Sam know if you are bringing a guest'),
  ]),
  deck('memorial-tribute', 'general', [
    cover('In Loving Memory', 'Margaret Ellen Hughes', '1941 to 2026'),
    statement(
      'A life well lived',
      'Margaret was a teacher for forty years, a keen gardener and the warmest host in the village. Nobody ever left her kitchen hungry.',
    ),
    timeline('Her story', [
      ['1941', 'Born in Cardiff, the youngest of four'],
      ['1964', 'Began teaching at Greenhill Primary School'],
      ['1967', 'Married her beloved Tom'],
      ['2005', 'Retired and opened her garden to the village every summer'],
    ]),
    columns('What she loved', [
      ['Her garden', 'Roses, runner beans and a greenhouse full of tomatoes.'],
      ['Her family', 'Three children, seven grandchildren and two great-grandchildren.'],
      ['Her village', 'Forty years of fêtes, choirs and charity teas.'],
    ]),
    quote(
      'She taught us that kindness is not a grand gesture. It is a cup of tea and the time to listen.',
      'Claire, her daughter',
    ),
    closing('Thank you for remembering her with us', 'Please join the family for tea in the church hall'),
  ]),
  deck('travel-itinerary', 'general', [
    cover('Travel Itinerary', 'Ten days in Japan', 'Tokyo, Kyoto, Nara and Osaka in spring'),
    timeline('The route', [
      ['Days 1-4', 'Tokyo: Asakusa, Shibuya and a day trip to Nikko'],
      ['Days 5-8', 'Kyoto: temples, the Arashiyama bamboo grove and a tea ceremony'],
      ['Day 9', 'Nara: the deer park and Todai-ji temple'],
      ['Day 10', 'Osaka: street food in Dotonbori before the flight home'],
    ]),
    columns('Getting around', [
      ['Rail pass', 'A 7-day pass covers the bullet trains between cities.'],
      ['City transport', 'Prepaid travel cards work on metro lines, buses and in shops.'],
      ['Luggage', 'Send suitcases ahead between hotels for about $15 a bag.'],
    ]),
    stats('Budget per person', [
      ['$1,350', 'Flights'],
      ['$1,100', 'Hotels for nine nights'],
      ['$900', 'Food, transport and activities'],
    ]),
    bullets('Packing tips', [
      'Comfortable shoes for 20,000 steps a day',
      'Some cash, since smaller restaurants may not take cards',
      'A small towel and a bag to carry your rubbish',
    ]),
    closing('Have a wonderful trip', 'Bookings and confirmations are in the shared travel folder'),
  ]),
  deck('event-plan', 'project', [
    cover('Event Plan', 'Company summer conference 2026', 'Venue, programme, budget and timeline'),
    stats('At a glance', [
      ['350', 'Attendees'],
      ['2', 'Days, 18 and 19 June'],
      ['$210K', 'Total budget'],
    ]),
    columns('Planning workstreams', [
      ['Venue and catering', 'A lakeside conference centre, with lunches and one evening dinner.'],
      ['Programme', 'Keynotes, twelve breakout sessions and a customer panel.'],
      ['Travel', 'Group hotel rates and shuttle buses from the airport.'],
    ]),
    timeline('Planning timeline', [
      ['March', 'Sign the venue contract and confirm keynote speakers'],
      ['April', 'Open registration and book hotel blocks'],
      ['May', 'Finalise the agenda, signage and catering numbers'],
      ['June', 'Rehearsals, then the event itself'],
    ]),
    bullets('Risks and backup plans', [
      'Bad weather: the evening reception moves indoors to the main hall',
      'A speaker cancels: two internal leaders are ready to step in',
      'Low sign-ups: a reminder campaign goes out four weeks before',
    ]),
    closing('Decision needed this week', 'Leadership approves the budget this Friday'),
  ]),
  deck('conference-talk', 'general', [
    cover('Conference Talk', 'Small teams, big products', 'Lessons from shipping with five engineers'),
    statement(
      'The premise',
      'Our team of five serves 400,000 users. Being small forced us to say no to most things, and that turned out to be our biggest advantage.',
    ),
    columns('Three lessons', [
      ['Choose boring technology', 'Proven tools leave more time for the problems only we can solve.'],
      ['Write things down', 'Short written proposals replace most meetings.'],
      ['Automate the chores', 'Tests, releases and alerts run without anyone watching.'],
    ]),
    stats('What it looks like', [
      ['5', 'Engineers'],
      ['400K', 'Monthly users'],
      ['30 min', 'From merge to production'],
    ]),
    quote('Every feature we did not build is one we never have to maintain.', 'Our team motto'),
    closing('Thank you', 'Find me after the talk or in the conference chat'),
  ]),
  deck('award-ceremony', 'general', [
    cover('Annual Awards 2026', 'Celebrating the people behind our success', 'The Grand Hall, 28 November'),
    agenda('Tonight\'s awards', [
      'Rookie of the Year',
      'Customer Hero',
      'Innovation Award',
      'Team of the Year',
      'Lifetime Achievement',
    ]),
    section('Award 3', 'Innovation Award', 'For an idea that changed the way we work'),
    columns('This year\'s finalists', [
      ['Operations automation team', 'Cut invoice processing from five days to one.'],
      ['Priya Desai', 'Designed the recycling program now running in every store.'],
      ['Mobile team', 'Launched an app rated 4.8 stars by 90,000 customers.'],
    ]),
    quote(
      'None of this happens alone. This award belongs to everyone who said yes to a strange idea.',
      'Last year\'s Innovation Award winner',
    ),
    closing('Congratulations to all our winners', 'Join us for the reception in the garden room'),
  ]),
  deck('team-building', 'general', [
    cover('Team Day', 'Stronger together', 'A day of challenges, ideas and fun for the support team'),
    statement(
      'Why we are here',
      'We spend our days solving customers\' problems. Today we take time to solve our own, and to get to know each other a little better.',
    ),
    timeline('The programme', [
      ['9:30', 'Coffee and a welcome from the team lead'],
      ['10:00', 'Escape room challenge in mixed groups'],
      ['12:30', 'Lunch on the terrace'],
      ['14:00', 'Ideas lab: fixing our three biggest annoyances'],
      ['16:30', 'Awards and drinks'],
    ]),
    columns('Today\'s teams', [
      ['Red team', 'Alex, Bea, Chen and Dara.'],
      ['Blue team', 'Eli, Fatima, Gus and Hana.'],
      ['Green team', 'Ivan, Jo, Kemi and Luis.'],
    ]),
    bullets('Ground rules', [
      'Phones away during the challenges',
      'Mix with people you rarely work with',
      'Every idea gets heard before it gets judged',
    ]),
    closing('Thanks for a great day', 'Photos and the list of ideas will be shared on Monday'),
  ]),
]);

const community = inGroup('community', [
  deck('nonprofit-impact', 'report', [
    cover('Impact Report 2025', 'Clean water for 48 villages', 'What your support made possible this year'),
    stats('Our impact this year', [
      ['48', 'Villages with a new clean water source'],
      ['62,000', 'People with safe water within 500 m of home'],
      ['-70%', 'Waterborne illness in the villages we serve'],
      ['91%', 'Of every dollar spent on programs'],
    ]),
    quote(
      'My daughters used to walk two hours for water. Now they walk to school instead.',
      'Grace Mutua, Kitui County, Kenya',
    ),
    columns('How we work', [
      ['Community led', 'Villages choose the site and form a water committee before we drill.'],
      ['Built to last', 'Local technicians are trained to repair every pump.'],
      ['Measured', 'Every water point is checked and reported on twice a year.'],
    ]),
    timeline('Next year\'s goals', [
      ['Q1', 'Start drilling in 20 new villages'],
      ['Q2', 'Add solar pumps to ten existing wells'],
      ['Q4', 'Reach 80,000 people with safe water'],
    ]),
    closing('Thank you for making this possible', 'Every $40 gives one more person safe water close to home'),
  ]),
  deck('fundraising-gala', 'sales', [
    cover('Spring Gala 2026', 'An evening for young readers', 'Supporting free libraries in 30 city schools'),
    statement(
      'Why tonight matters',
      'One in four children in our city\'s schools has no books at home. Tonight\'s gala funds school libraries, reading mentors and a book to keep for every child.',
    ),
    stats('Our goal tonight', [
      ['$250K', 'Fundraising target'],
      ['30', 'School libraries funded'],
      ['12,000', 'Books for children to take home'],
    ]),
    columns('Ways to give', [
      ['Sponsor a library', '$8,000 stocks and staffs one school library for a year.'],
      ['Fund a mentor', '$1,200 trains one volunteer reading mentor.'],
      ['Give a shelf', '$150 puts 40 new books on a classroom shelf.'],
    ]),
    timeline('The evening', [
      ['6:30 pm', 'Reception and silent auction'],
      ['7:30 pm', 'Dinner and stories from our students'],
      ['9:00 pm', 'Live auction and paddle raise'],
    ]),
    closing('Thank you for your generosity', 'Every gift tonight is matched by the Lowell Foundation'),
  ]),
  deck('mosque-community', 'general', [
    cover('Community Newsletter', 'Al-Noor Mosque and Community Centre', 'Ramadan programme and community news'),
    timeline('Ramadan programme', [
      ['Daily', 'Iftar in the community hall at sunset, open to all'],
      ['Weeknights', 'Taraweeh prayers after the night prayer'],
      ['Weekends', 'Quran study circles for young people and adults'],
      ['Last ten nights', 'Extended night prayers and reflection'],
    ]),
    columns('Community services', [
      ['Food bank', 'Food parcels for 120 local families every Friday.'],
      ['Youth club', 'Homework help, football and mentoring on Saturdays.'],
      ['Family support', 'Free advice on housing, benefits and counselling.'],
    ]),
    stats('This year together', [
      ['4,800', 'Iftar meals shared'],
      ['$36K', 'Raised for charity'],
      ['85', 'Volunteers'],
    ]),
    quote(
      'The mosque is our second home. Everyone who comes through the door is welcome at the table.',
      'Imam Yusuf Rahman',
    ),
    closing('All are welcome', 'Visit the office or speak to a volunteer to get involved'),
  ]),
  deck('buddhist-temple', 'general', [
    cover('Temple Programme', 'Peaceful Mind Buddhist Centre', 'Meditation, teachings and community for everyone'),
    statement(
      'Our purpose',
      'We offer a quiet place to practise meditation, study the teachings of the Buddha and cultivate kindness, whatever your background or experience.',
    ),
    columns('Weekly practice', [
      ['Morning meditation', 'Sitting and walking meditation on weekdays at 7 am.'],
      ['Dharma talk', 'A teaching followed by discussion every Sunday at 10 am.'],
      ['Beginners\' class', 'An introduction to meditation on Wednesdays at 7 pm.'],
    ]),
    timeline('Upcoming events', [
      ['May', 'Vesak celebration with lantern lighting'],
      ['July', 'Weekend silent retreat in the hills'],
      ['October', 'Kathina robe offering ceremony'],
    ]),
    quote('Come as you are. Sitting quietly for ten minutes is already a practice.', 'Venerable Ananda, resident teacher'),
    closing('You are warmly welcome', 'Sessions are free; donations keep the temple open'),
  ]),
  deck('hindu-temple', 'general', [
    cover('Festival Programme', 'Sri Ganesha Temple', 'Diwali celebrations and the year ahead'),
    timeline('Diwali celebrations', [
      ['Day 1', 'Dhanteras puja and lighting of the temple lamps'],
      ['Day 3', 'Lakshmi puja in the evening, followed by fireworks'],
      ['Day 4', 'Annakut offering of food to the deities'],
      ['Day 5', 'Bhai Dooj family gathering'],
    ]),
    columns('Weekly services', [
      ['Daily aarti', 'Mornings at 7 am and evenings at 7 pm.'],
      ['Bhajan evening', 'Devotional singing every Friday at 7:30 pm.'],
      ['Sunday school', 'Classes in culture, language and values for children.'],
    ]),
    stats('Our community', [
      ['1,200', 'Families in the temple community'],
      ['3,000', 'Meals served during Diwali'],
      ['60', 'Regular volunteers'],
    ]),
    statement(
      'Seva: service to all',
      'Our kitchen serves free vegetarian meals every Sunday, and volunteers visit elderly members who can no longer come to the temple.',
    ),
    closing('Everyone is welcome', 'Please remove your shoes before entering the prayer hall'),
  ]),
  deck('church-sermon', 'general', [
    cover('Sunday Service', 'The Good Samaritan', 'Who is my neighbour? Luke 10:25-37'),
    quote(
      'Which of these three, do you think, was a neighbour to the man who fell into the hands of the robbers?',
      'Luke 10:36',
    ),
    statement(
      'The story',
      'A man is beaten and left by the road. A priest and a Levite pass by on the other side. A Samaritan, an outsider, stops, cares for him and pays for his recovery.',
    ),
    columns('Three lessons for us', [
      ['See', 'Notice the people others walk past.'],
      ['Stop', 'Let compassion interrupt our plans.'],
      ['Serve', 'Give practical help, even when it costs us something.'],
    ]),
    bullets('This week\'s challenge', [
      'Learn the name of one neighbour you do not yet know',
      'Give an hour to the community meal on Thursday',
      'Pray for someone you find hard to love',
    ]),
    closing('Go and do likewise', 'Join us after the service for coffee in the hall'),
  ]),
  deck('city-proposal', 'strategy', [
    cover('City Proposal', 'A greener, safer Main Street', 'A plan to redesign the town centre'),
    stats('Main Street today', [
      ['14,000', 'Vehicles a day'],
      ['22', 'Collisions involving pedestrians last year'],
      ['18%', 'Shop units standing empty'],
    ]),
    columns('What we propose', [
      ['Wider pavements', 'Room for café seating, benches and market stalls.'],
      ['Protected cycle lanes', 'A safe route linking the station and the schools.'],
      ['Street trees', 'Eighty new trees for shade and cleaner air.'],
    ]),
    comparison(
      'Before and after',
      ['Today', 'Four traffic lanes, narrow pavements and very little shade.'],
      ['After', 'Two traffic lanes, cycle lanes, wide pavements and a tree-lined square.'],
    ),
    timeline('Delivery plan', [
      ['2026', 'Public consultation and detailed design'],
      ['2027', 'Phase 1: from the station to the market square'],
      ['2028', 'Phase 2: from the market square to the river'],
    ]),
    closing('Have your say', 'Consultation is open until 30 April, online and at the library'),
  ]),
  deck('public-health', 'education', [
    cover('Public Health Briefing', 'Protecting our community this flu season', 'Vaccination, prevention and where to get help'),
    stats('Why it matters', [
      ['1 in 10', 'Adults catch flu in a typical season'],
      ['65+', 'The age group most at risk of complications'],
      ['2 weeks', 'For the vaccine to give full protection'],
    ]),
    bullets('Simple ways to stay well', [
      'Get vaccinated in October or November',
      'Wash your hands often with soap for twenty seconds',
      'Stay at home when you feel unwell',
      'Cover coughs and sneezes with a tissue or your elbow',
    ]),
    columns('Where to get vaccinated', [
      ['Your doctor', 'Book an appointment at your usual practice.'],
      ['Pharmacies', 'Walk in at most local pharmacies, with no appointment needed.'],
      ['Community clinics', 'Free Saturday clinics at the town hall in October.'],
    ]),
    comparison(
      'Cold or flu?',
      ['Cold', 'Comes on gradually, with a runny nose and a sore throat; usually mild.'],
      ['Flu', 'Starts suddenly with fever, aches and exhaustion; can be serious.'],
    ),
    closing('Protect yourself and others', 'Vaccines are free for over-65s, pregnant women and people with long-term conditions'),
  ]),
  deck('volunteer-recruitment', 'marketing', [
    cover('Volunteers Wanted', 'Give two hours, change someone\'s week', 'Join the Eastside Community Kitchen'),
    statement(
      'What the kitchen does',
      'Every week our kitchen cooks 900 hot meals from surplus food and shares them with neighbours who need them, no questions asked.',
    ),
    columns('Roles we need', [
      ['Kitchen crew', 'Prepare and cook meals on weekday mornings.'],
      ['Drivers', 'Collect surplus food from shops and markets.'],
      ['Welcome team', 'Greet guests and serve meals at lunchtime.'],
    ]),
    stats('Our volunteers last year', [
      ['240', 'Active volunteers'],
      ['11,000', 'Hours given'],
      ['46,000', 'Meals served'],
    ]),
    quote(
      'I came to help for one morning. Three years later, this kitchen is where I have made my closest friends.',
      'Ruth, volunteer since 2023',
    ),
    closing('Sign up today', 'Taster sessions run every Saturday at 10 am'),
  ]),
]);

const industry = inGroup('industry', [
  deck('real-estate-listing', 'sales', [
    cover('Property Listing', '14 Orchard Lane', 'A light-filled family home close to parks and schools'),
    stats('Key facts', [
      ['4', 'Bedrooms'],
      ['2', 'Bathrooms'],
      ['186 m²', 'Living space'],
      ['$685,000', 'Asking price'],
    ]),
    columns('Inside the home', [
      ['Open-plan living', 'A kitchen and dining space that opens onto the garden.'],
      ['Private garden', 'A south-facing lawn with a fruit tree and a terrace.'],
      ['Energy efficient', 'Solar panels and new insulation keep bills low.'],
    ]),
    bullets('The neighbourhood', [
      'Five minutes\' walk to Orchard Park and two primary schools',
      'Twelve minutes by train to the city centre',
      'Cafés, a bakery and a weekly farmers\' market nearby',
    ]),
    statement(
      'Why buyers love it',
      'A quiet street, a sunny garden and room to grow: a home that works on busy weekdays and lazy Sundays alike.',
    ),
    closing('Book a viewing', 'Open house on Saturday from 11 am to 1 pm'),
  ]),
  deck('restaurant-menu-launch', 'marketing', [
    cover('New Menu Launch', 'Spring at Olive & Ash', 'Seasonal dishes from our wood-fired kitchen'),
    statement(
      'The thinking behind the menu',
      'Our spring menu is built around what local farms pick each week: young greens, wild garlic, asparagus and the first strawberries, all cooked over an open fire.',
    ),
    columns('Chef\'s highlights', [
      ['Charred asparagus', 'With smoked butter, lemon and a soft egg.'],
      ['Wood-fired lamb', 'Slow-cooked shoulder with wild garlic and white beans.'],
      ['Strawberry pavlova', 'Crisp meringue, local berries and basil cream.'],
    ]),
    timeline('How we will launch it', [
      ['Week 1', 'Tasting evening for regulars and the local press'],
      ['Week 2', 'The menu goes live with a spring tasting set'],
      ['Weeks 3-6', 'Weekly farm-to-table stories on social media'],
    ]),
    stats('Launch goals', [
      ['+15%', 'Dinner covers in April'],
      ['300', 'Tasting menus sold in the first month'],
      ['4.7', 'Average review rating'],
    ]),
    closing('Book your table', 'The spring menu is served from 1 April'),
  ]),
  deck('healthcare-case', 'education', [
    cover('Clinical Case Review', 'Chest pain in a 54-year-old man', 'Grand rounds teaching case'),
    statement(
      'Presentation',
      'A 54-year-old man arrives with 40 minutes of pressing chest pain spreading to the left arm, with sweating and nausea. He smokes and has high blood pressure.',
    ),
    columns('Initial assessment', [
      ['Vital signs', 'Blood pressure 150/95, heart rate 102, oxygen saturation 96%.'],
      ['ECG', 'ST elevation in leads II, III and aVF.'],
      ['Blood tests', 'Troponin raised on the first sample.'],
    ]),
    timeline('Management', [
      ['0 min', 'Aspirin, pain relief and oxygen if needed'],
      ['15 min', 'Cardiology team called for emergency angiography'],
      ['60 min', 'Blocked right coronary artery reopened with a stent'],
    ]),
    bullets('Teaching points', [
      'ST elevation in II, III and aVF points to an inferior heart attack',
      'Time to reopen the artery is the strongest driver of outcome',
      'Address smoking and blood pressure before discharge',
    ]),
    closing('Discussion', 'What would change if the first ECG had been normal?'),
  ]),
  deck('fitness-program', 'education', [
    cover('12-Week Fitness Program', 'Stronger in twelve weeks', 'A beginner\'s plan for strength, stamina and energy'),
    timeline('The three phases', [
      ['Weeks 1-4', 'Foundations: learn the movements with bodyweight exercises'],
      ['Weeks 5-8', 'Build: add weights and longer cardio sessions'],
      ['Weeks 9-12', 'Perform: heavier lifts, intervals and a final fitness test'],
    ]),
    columns('A typical week', [
      ['Strength', 'Three 45-minute full-body sessions.'],
      ['Cardio', 'Two sessions of brisk walking, cycling or running.'],
      ['Recovery', 'Two rest days with stretching and a long walk.'],
    ]),
    stats('What participants achieved', [
      ['+35%', 'Average strength gain'],
      ['-6 cm', 'Average waist reduction'],
      ['92%', 'Finished all twelve weeks'],
    ]),
    bullets('Keys to success', [
      'Sleep seven to nine hours a night',
      'Eat some protein at every meal',
      'Log every workout so you can see your progress',
    ]),
    closing('Start on Monday', 'Your first session takes just 30 minutes'),
  ]),
  deck('hr-onboarding', 'education', [
    cover('Welcome to the Team', 'Your first weeks at Brightwave', 'Everything you need to settle in and do great work'),
    statement(
      'Our mission',
      'We build software that helps small charities raise money and reach more people. Every role here, including yours, serves that goal.',
    ),
    timeline('Your first month', [
      ['Day 1', 'Meet your manager and buddy; collect your laptop and badge'],
      ['Week 1', 'Complete training on security, privacy and our tools'],
      ['Week 2', 'Shadow colleagues and join your first team planning'],
      ['Day 30', 'First check-in with your manager about goals'],
    ]),
    columns('Our values', [
      ['Care', 'For our customers, their causes and each other.'],
      ['Candour', 'Say what you think, kindly and directly.'],
      ['Craft', 'Take pride in doing things well.'],
    ]),
    bullets('Practical information', [
      'Core hours are 10am to 4pm; plan the rest around your life',
      'Submit expenses in the finance app by the 25th of each month',
      'Questions? Ask your buddy or the people team in chat',
    ]),
    closing('Welcome aboard', 'Your buddy will meet you at reception at 9:30'),
  ]),
  deck('recruitment-employer-brand', 'marketing', [
    cover('Careers at Voltline', 'Build the future of clean transport with us', 'Why people join, stay and grow here'),
    stats('Life at Voltline', [
      ['420', 'People in six countries'],
      ['4.6/5', 'Employee rating on review sites'],
      ['88%', 'Would recommend us to a friend'],
    ]),
    columns('What we offer', [
      ['Flexible work', 'Work from home up to three days a week around core hours.'],
      ['Growth', 'A $2,000 yearly learning budget and internal mentoring.'],
      ['Wellbeing', '28 days of holiday, health cover and a paid volunteering day.'],
    ]),
    quote(
      'I joined as a graduate engineer. Four years on, I lead the team that designs our charging stations.',
      'Aisha Karim, Engineering Lead',
    ),
    bullets('Teams now hiring', [
      'Software and embedded engineering',
      'Operations and field service',
      'Sales and customer success',
    ]),
    closing('Find your role', 'See open positions and apply on our careers page'),
  ]),
  deck('retail-merchandising', 'strategy', [
    cover('Merchandising Strategy', 'Making every square metre count', 'Store layout and range plan for the autumn season'),
    stats('Where our stores stand', [
      ['$410', 'Yearly sales per square metre'],
      ['22%', 'Of floor space given to slow-moving lines'],
      ['3.1', 'Items in the average basket'],
    ]),
    columns('Three moves', [
      ['Edit the range', 'Cut 15% of slow lines and give their space to best-sellers.'],
      ['Tell stories', 'Group products into complete looks and room sets.'],
      ['Guide the journey', 'New arrivals at the entrance, everyday basics at the back.'],
    ]),
    comparison(
      'Layout options',
      ['Grid layout', 'Efficient and easy to restock; suits everyday essentials.'],
      ['Loop layout', 'Leads shoppers past every department, lifting browsing and basket size.'],
    ),
    timeline('Rollout', [
      ['August', 'Pilot the new layout in four stores'],
      ['September', 'Measure the results and adjust the plan'],
      ['October', 'Roll out to all 38 stores'],
    ]),
    closing('Our target', 'Eight per cent more sales per square metre by the end of the year'),
  ]),
  deck('logistics-ops', 'report', [
    cover('Logistics Operations Review', 'Monthly performance for April', 'Warehouse and delivery results across the network'),
    stats('Performance', [
      ['97.2%', 'On-time deliveries, against a 96% target'],
      ['99.6%', 'Order picking accuracy'],
      ['$4.10', 'Cost per parcel, down 6%'],
      ['1.8 days', 'Average delivery time'],
    ]),
    columns('Highlights by site', [
      ['North hub', 'A new sorting line raised capacity by 20%.'],
      ['South hub', 'Overtime fell 30% after the shift pattern changed.'],
      ['Last mile', 'Electric vans now cover 40% of city routes.'],
    ]),
    bullets('Issues', [
      'Carrier capacity was tight over the holiday weekend',
      'Returns processing is five days behind',
      'Two forklift incidents, with no injuries',
    ]),
    timeline('Actions for May', [
      ['Week 1', 'Sign a backup carrier for peak days'],
      ['Week 2', 'Add a temporary returns team at the South hub'],
      ['Week 3', 'Refresher safety training at every site'],
    ]),
    closing('Questions and discussion', 'Detailed site reports are in the shared drive'),
  ]),
  deck('ecommerce-growth', 'marketing', [
    cover('E-commerce Growth Plan', 'Doubling online revenue in 18 months', 'Traffic, conversion and customer loyalty'),
    stats('Where we start', [
      ['$6.5M', 'Annual online revenue'],
      ['1.8%', 'Conversion rate'],
      ['22%', 'Customers who buy again within a year'],
    ]),
    columns('Growth levers', [
      ['More visitors', 'Search content and creator partnerships to lift traffic by 40%.'],
      ['Better conversion', 'Faster pages and a one-page checkout to reach 2.5%.'],
      ['More loyalty', 'A membership program to lift repeat buying to 35%.'],
    ]),
    timeline('Roadmap', [
      ['Q1', 'New checkout and faster pages'],
      ['Q2', 'Creator program and a search content hub'],
      ['Q3', 'Membership launch with free delivery'],
      ['Q4', 'Personalised recommendations'],
    ]),
    bullets('How we will measure', [
      'Weekly dashboards for traffic, conversion and order value',
      'A controlled test for every major change',
      'Quarterly reviews of customer lifetime value',
    ]),
    closing('Our target: $13M online revenue', 'Budget request: $900K over 18 months'),
  ]),
  deck('finance-budget', 'report', [
    cover('Budget Review 2026', 'Spending wisely for sustainable growth', 'Proposed operating budget for the finance committee'),
    stats('Budget overview', [
      ['$24.6M', 'Total operating budget, up 6%'],
      ['$27.2M', 'Forecast revenue'],
      ['10%', 'Planned operating margin'],
    ]),
    columns('Where the money goes', [
      ['People', '$14.1M for salaries and benefits, including twelve new roles.'],
      ['Technology', '$3.8M for cloud services and a new finance system.'],
      ['Marketing', '$2.9M, weighted towards digital channels.'],
    ]),
    comparison(
      'Changes from last year',
      ['Increases', 'Engineering headcount, cloud capacity and customer support tools.'],
      ['Savings', 'Office space reduced by a quarter and travel budgets cut by a fifth.'],
    ),
    bullets('Assumptions and risks', [
      'Revenue growth of 11%, in line with the last three years',
      'Salary increases of 4% across the company',
      'A 5% revenue shortfall would be covered by delaying new hires',
    ]),
    closing('Approval requested', 'The committee is asked to approve the budget by 15 December'),
  ]),
  deck('legal-briefing', 'report', [
    cover('Legal Briefing', 'New data privacy rules: what changes for us', 'A briefing for the executive team'),
    statement(
      'In short',
      'From 1 July, customers can ask us to delete their data, and we must report any breach within 72 hours. Fines can reach 4% of yearly revenue.',
    ),
    columns('Key obligations', [
      ['Consent', 'Clear opt-in for marketing emails and tracking cookies.'],
      ['Access and deletion', 'Answer customer requests within 30 days.'],
      ['Breach notice', 'Tell the regulator and affected customers within 72 hours.'],
    ]),
    timeline('Our compliance plan', [
      ['April', 'Map every system that holds customer data'],
      ['May', 'Update consent forms and the privacy notice'],
      ['June', 'Train staff and rehearse the breach response plan'],
    ]),
    bullets('Risks if we do nothing', [
      'Fines of up to 4% of yearly revenue',
      'Contracts with large customers put at risk',
      'Lasting damage to customer trust',
    ]),
    closing('Decisions needed', 'Approve a data protection lead role and a $150K compliance budget'),
  ]),
  deck('hotel-hospitality', 'sales', [
    cover('Corporate Partnerships', 'The Harbourside Hotel', 'Meetings, events and stays for your company'),
    columns('Everything under one roof', [
      ['Meeting rooms', 'Eight flexible rooms for 10 to 300 guests, all with daylight.'],
      ['Stays', '212 rooms and suites with fast Wi-Fi and quiet work spaces.'],
      ['Dining', 'A rooftop restaurant and custom menus for events.'],
    ]),
    stats('Why companies choose us', [
      ['5 min', 'Walk from the central station'],
      ['4.8/5', 'Guest rating on booking sites'],
      ['96%', 'Corporate clients who book again'],
    ]),
    comparison(
      'Partnership packages',
      ['Business', '15% off room rates, free breakfast and late check-out.'],
      ['Business Plus', '20% off rooms and meetings, a dedicated planner and airport transfers.'],
    ),
    quote(
      'The team took care of every detail of our conference, so we could focus on our guests.',
      'Laura Kim, Events Manager, Apex Consulting',
    ),
    closing('Let\'s plan your next event', 'Our sales team will prepare a proposal tailored to you'),
  ]),
]);

export const sampleDecks: SampleDeck[] = [
  ...business,
  ...startup,
  ...marketing,
  ...education,
  ...science,
  ...creative,
  ...events,
  ...community,
  ...industry,
];
