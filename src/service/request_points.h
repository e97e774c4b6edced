// Where a request turns from its subject to the points it lists.
#pragma once

#include "service/planner_text.h"
#include "service/request_text.h"

namespace tessaron::service::planner::reading {

// Words that open a list of points after the subject ("a talk on bees covering …", "ได้แก่ …").
const List& list_openings();

// The text with a list numbered inside a line ("… covering 1. X 2. Y 3. Z", "1. X 2. Y の順で…") set below
// that line, one item a line, without the words that lead into it or close it. With `first_line_asks`, a
// first line that opens with the list stays as it is.
Text with_numbered_items_below(const Text& text, bool first_line_asks);
// Words that point back at the items just listed, before a count of them ("…の3つ", "…这两个", "…이 세 가지").
const List& item_count_pointers();
// Whether a message asks for a point to be added ("add one on X", "ajoute une diapo sur X", "Xを追加して").
bool adds_point(const Text& message);

// The text without a case particle that ends a list with nothing after it, the verb or count following
// apart ("寿司、天ぷら、屋台文化で、8枚くらい", "한라산, 해녀, 흑돼지를, 5장으로"): no part of the last point.
Text without_closing_particle(const Text& text);

// Whether the clause ends with a Korean verb of putting in, joined on to what follows ("일몰 시간 확인 넣어서"):
// the item before it is content, never a reason.
bool closes_with_covering_verb(const Text& clause);

// Whether a verb of telling or talking closes the text after the items it names ("… के बारे में बताइए",
// "… bahset", "…에 대해 이야기해 주세요").
bool tells_last(const Text& text);

// "pon más fotos", "nimm dir Zeit": a verb of putting with an amount or a reflexive pronoun after it asks
// how the deck should be, and names no item.
bool asks_only_for_manner(const Text& clause);

// "It has to be brief.", "Busco algo corto.", "Je veux quelque chose de simple.": a wish of how plain or short
// the deck is, with a modal or "something" and no item.
bool wishes_only_plainness(const Text& clause);

// "地點是市立博物館", "the place is the old mill", "Ort: Stadthalle", "日時は5月3日": where or when the talk is, by
// a label of its setting and a value; no point.
bool names_setting(const Text& clause);

// Whether a label of where or when the talk is opens the text ("Location", "地點", "Datum").
bool setting_label(const Text& text);

// Whether a clause opens with an imperative of covering, putting in or talking of, with more after it
// ("Aborde la sécurité", "cover safety", "nimm X dazu").
bool opens_with_covering_verb(const Text& clause);

// Whether a clause only points back at the items said with it, with a verb of putting or a copula ("— ये
// बिंदु रखिए", "those are the points", "voilà les sujets"): it names none of its own.
bool points_back_at_items(const Text& clause);

// Whether a clause opens with a verb of covering, putting in or talking of, in any of its forms ("Terangkan X",
// "covering X", "Behandel X"): it leads into the items after it.
bool leads_into_items(const Text& clause);
// Whether a head before a colon is only a verb of putting in or covering and a label ("ขอใส่หัวข้อเหล่านี้", "cover
// these topics"): it leads into the list after the colon and names nothing.
bool only_leads_into_items(const Text& head);
// Whether a clause opens with one of them.
bool opens_list(const Text& clause);
// "Vorrei 10 slide che parlino della X", "uns 8 slides falando da X": a verb of speaking after the slides, what it
// speaks of led by its preposition, in the clause the list's first item shares with the count; none when the
// clause is not so built.
std::optional<Text> first_item_spoken_of_after_slides(const Text& clause);

}  // namespace tessaron::service::planner::reading
