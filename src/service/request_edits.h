// What a clause asks of the deck besides its content: a tone, a language or a translation, fewer or
// more slides, a part dropped, or a word back to what was said before.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/planner_text.h"
#include "service/request_languages.h"
#include "service/request_text.h"

namespace tessaron::service::planner {
struct Reading;
}

namespace tessaron::service::planner::reading {

std::optional<std::string> tone_of(const Text& clause);

// A tone said of the kind of presentation ("a fun deck", "une présentation ludique"), and the clause
// without it.
struct ToneByVehicle {
  std::string tone;
  Text rest;
};
std::optional<ToneByVehicle> tone_by_vehicle(const Text& clause);

// [verb] [it] comparative [slides | detail]: "make it shorter", "fewer slides", "more detail",
// "mach es kürzer", "枚数を減らして". -1 shrinks, +1 grows, 0 when the clause is no such edit.
int count_step_of(const Text& clause);

// A count said as where a shortening or lengthening ends, or as what the deck is made: "shorten it to 7",
// "cut it down to 6", "zkrať to na 7", "kürze auf 8", "réduis-la à 6", "сократи до 6", "make it 8". The count,
// when the clause is nothing else.
std::optional<int> count_target_of(const Text& clause);

// A clause of nothing but a count and the words that ask for it, whatever joins it to the clause before:
// "and make it 8 slides", "dan ubah jadi 7 slide", "スライドを12枚にしてください", "슬라이드를 15장으로 늘려 주세요".
std::optional<int> count_said_alone(const Text& clause);

// The slides alone, as the object of a count said apart ("スライドを|12枚にして"): no point.
bool names_only_slides(const Text& clause);

// A length said of the kind of presentation ("a short talk", "eine kurze Präsentation", "une présentation
// détaillée", "uma apresentação mais detalhada"): -1 or +1, and the clause without it.
struct StepByVehicle {
  int step;
  Text rest;
};
std::optional<StepByVehicle> step_by_vehicle(const Text& clause);

// A step joined to a tone ("shorter and simpler", "más corta y más divertida"): both edits.
struct StepWithTone {
  int step;
  std::string tone;
};
std::optional<StepWithTone> step_with_tone(const Text& clause);

// Slides added or taken away by number: "add 2 more slides", "zwei Folien mehr", "ajoute deux diapos",
// "remove 2 slides", "add another slide". The change, or 0.
int count_change_of(const Text& clause);

// The slides doubled or halved: "double it", "duplica las diapositivas", "页数翻倍", "슬라이드를 두 배로",
// "halve the slides", "la moitié". The factor (2 or 0.5), or 0 when the clause is no such edit.
double count_factor_of(const Text& clause);

// Drop marker + what: "drop the part about X", "without X", "ohne X", "lass X weg", "Xを削除して",
// "X는 빼 주세요", "去掉X". What it names, when the clause drops something.
std::optional<Text> dropped_of(const Text& clause);

// A point put in another's place: "swap X for Y", "replace X with Y", "troca X por Y", "remplace X par
// Y", "X durch Y ersetzen". What goes and what comes.
struct Replaced {
  Text out, in;
};
std::optional<Replaced> replaced_of(const Text& clause);

// Points made one: "combine X and Y into a single point named Z", "fusionne X et Y en Z", "combine X with Y", "połącz X i Y
// w jeden punkt". The points named, and what the new one is called (the points as said when no name is given).
struct Merged {
  std::vector<Text> parts;
  Text into;
  bool into_part = false;  // "merge X into Y": Y is one of the parts, which keeps its own words
  bool named = false;      // what the new point is called was said, not only the parts
};
std::optional<Merged> merged_of(const Text& clause);
// A point made two or more: "split X into A and B", "separa X y Y en dos puntos", "trenne X in A und B",
// "XをAとBに分けて", "把X拆成A和B". The point named, and what it becomes (its own parts when none are named).
struct Split {
  Text point;
  std::vector<Text> parts;
  bool own = false;  // the parts are the point's own halves ("separa X y Y en dos puntos")
};
std::optional<Split> split_of(const Text& clause);
// A point's own parts at its "and"s and commas, each in its own words.
std::vector<Text> own_parts(const Text& point);
// "like", "called", "tipo", "so etwas wie": words that give the name of what merged points become.
const List& naming_examples();

// The subject changed: "change the topic to X", "muda o tema pra 'X'", "renomme-la « X »", "テーマを「X」に変えて",
// "把主题改成X". The new subject, without its quotes.
std::optional<Text> renamed_subject(const Text& clause);
// What a clause that renamed the deck says after the new name in its quotes ("rename it to 'X' and cover
// A" leaves "cover A"); empty when nothing is, or the name stood in no quotes.
Text said_after_rename(const Text& clause, const Text& named);

// The listeners changed: "change the audience to teenagers", "ändere die Zielgruppe auf Lehrer". Who they are now.
std::optional<Text> changed_audience(const Text& clause);
bool announces_audience_change(const Text& clause);
// Words said before a change of mind: "actually", "eigentlich", "sebenarnya".
const List& afterthought_words();
std::optional<Text> new_listeners_in(const Text& said);

// Words said before a change of mind: "actually", "na verdade", "eigentlich", "sebenarnya".
const List& afterthought_words();

// "Coloca Pixinguinha, Noel e Elizeth", "Ponle filtros, respaldos…": a verb of putting before the first of
// a list of items adds them; the first item without the verb, when `clause` opens so and `next` is an item.
std::optional<Text> placed_first_item(const Text& clause, const Text& next);

// Add verb + what, or what + verb in languages that put it last: "add one on X", "ajoute une diapo sur
// X", "voeg X toe", "Xも追加して", "还要加上X", "X भी जोड़ें". What it adds, as said (articles kept).
std::optional<Text> added_of(const Text& clause);

// "inclui", "add the following": a verb that only leads into the items after it.
bool only_leads_into_added(const Text& clause);

// "add one more point", "ajoute encore une partie", "tambahkan satu bagian": a verb of adding with nothing but the
// frame of what it adds, which what follows names.
bool adds_only_a_frame(const Text& clause);

// "satu", "one more point": the frame of what is added and nothing else.
bool names_only_a_frame(const Text& said);

// "add a slide on X and one on Y", "ajoute une partie sur X et une sur Y": one add for each frame, each said with the
// verb; none when the clause adds one thing.
std::vector<Text> adds_apart(const Text& clause);

// Whether what is added follows a marker of its subject ("add one about X and Y", "добавь про X и Y",
// "Xについてのスライド"): one matter, never split at its "and".
bool adds_one_matter(const Text& clause);

// "เปลี่ยน X" | "เป็น Y": a replacement parted where a script puts a space between phrases, said whole again;
// none when the two are no replacement together.
std::optional<Text> replacement_across(const Text& first, const Text& second);

// Two edits in one clause, joined by a conjunction or by a verb's joining ending: "remove X and add Y",
// "quita X y hazla más detallada", "agrega X al final y que sean 7", "X도 추가해 주고 좀 더 자세하게".
// The first edit as it would be said alone, and the second.
struct EditsJoined {
  Text first, second;
};
std::optional<EditsJoined> edits_joined(const Text& clause);

// What a clause that keeps a point names ("keep X", "behalte X", "mantén X", "Xは残して", "X는 남겨 주세요"): the point,
// when the clause says nothing else. Said after the point was dropped, it brings it back.
std::optional<Text> kept_of(const Text& clause);

bool refers_back(const Text& clause);

// Words that join one edit to the next: the conjunctions, "then", and "and" of the languages whose word
// is another's article.
const List& edit_joiners();

// "and add X at the end", "แล้วเพิ่มX": the word joining an edit of the points to the one before, taken off.
Text without_joiner_before_edit(const Text& clause);

// A clause with no verb of its own after a drop and nothing else names more to drop ("drop the budget,
// the timeline and hiring"): read into `reading`, true when it was.
bool continues_drop(const Text& clause, Reading& reading);

// A drop with its verb last after short items of the same message drops them as well ("予算、スケジュールを
// 削除して", "बजट, समय-सीमा हटा दो"): they move from `rest` to `dropped`.
void drops_listed_before(const Text& clause, const Text& named, Reading& reading);

// An imperative with its object pronoun written on read as the verb alone ("hazlas en inglés", "falle in
// francese", "rendile più brevi"): the pronoun stands for the deck.
Text with_object_pronouns_off(const Text& clause);

}  // namespace tessaron::service::planner::reading

namespace tessaron::service::planner {

// Whether a message adds, drops, replaces or moves a point by its verb ("přidej X na začátek", "vyhoď X",
// "vyměň X za Y"): an edit, never an answer that names the listeners.
bool edits_a_point(std::string_view message);

}  // namespace tessaron::service::planner
