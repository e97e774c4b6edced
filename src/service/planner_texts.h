// The planner's own words (its questions, replies, headings and invitations) in each deck language.
// Placeholders: {topic}, {n}, {k}, {low}, {high}, {language}, {x} (what the user named), {s} (subject),
// {S} (subject, capitalised), {a} (what a slide is about), {w} (who watches).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaron::service::planner {

// A heading with the subject in it, and the same heading without it for a subject too long to repeat.
struct Heading {
  std::string with_subject;
  std::string without_subject;
};

struct PlannerTexts {
  std::string language_name;  // in the language itself
  // the chat
  std::string happy_to_help;  // "Happy to help with \"{topic}\"."
  std::string ask_audience;   // "Who will watch this presentation?"
  std::string ask_topic;      // "What should the presentation be about?"
  std::string got_it;         // "Got it."
  std::string ask_points;     // "Which points must it cover, and about how many slides do you need?"
  std::string ready;          // "The brief is ready: {n} slides on \"{topic}\"."
  std::string covering;       // "It covers {k} key points."
  std::string adjust;         // "Adjust it below or create the deck."
  std::string count_moved;    // "A deck has {low} to {high} slides here, so I set it to {n}."
  std::string writing_in;     // "I will write it in {language}."; languages that write the name in lower case
                              // inside a sentence ("en français") hold it written out
  std::string which_language;  // "Which language should I translate it into?"
  std::string no_such_point;   // "No point is about \"{x}\", so the points stay as they are."
  std::vector<std::string> audiences;  // six quick replies
  std::string n_slides;                // "{n} slides"
  // the deck
  std::string for_whom;       // "For {w}"
  std::string your_audience;  // "your audience"
  std::string what_we_cover;  // agenda title
  std::string what_we_learn;  // agenda title of a lesson
  std::string thank_you;
  std::string more_points;    // title of a slide holding the points that got none of their own
  std::vector<Heading> more;  // headings once the purpose's own run out
  std::string more_numbered;  // "More on {s} ({n})"
  std::string more_numbered_plain;  // "More ({n})"
  // invitations, by layout
  std::string col_what, col_what_body, col_why, col_why_body, col_example, col_example_body;
  std::string before, before_body, after, after_body;
  std::string stat_first, stat_second, stat_third;
  std::string step_first, step_first_body, step_next, step_next_body, step_last, step_last_body;
  std::string quote_body, quote_by;
  std::string statement_body;
  std::string section_body;
  std::string bullet_fact, bullet_example, bullet_meaning;
};

// The note for a request written in a language that is no deck language.
inline constexpr std::string_view kStaysEnglish =
    "The slides' own texts will be in English, since {language} is not one of the deck languages.";

// The texts of a deck language; English for any other.
const PlannerTexts& planner_texts(std::string_view language);

// The headings of a purpose's slides that no point fills, in the language.
const std::vector<Heading>& purpose_headings(std::string_view language, std::string_view purpose);

// A filled sentence with its prepositions and articles joined as the language writes them ("de le" gives
// "du", "de el" gives "del", "de o" gives "do", "de énergie" gives "d'énergie") and its Korean particles
// chosen by the syllable before them ("태양광이(가)" gives "태양광이", "배터리을(를)" gives "배터리를").
std::string with_grammar(std::string text, std::string_view language);

// The quick question texts of every language, to tell which the chat asked already.
std::vector<std::string> every_language(std::string PlannerTexts::*text);

}  // namespace tessaron::service::planner
