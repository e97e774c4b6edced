// Requests written in languages that are no deck language: read like the others, with English decks.
#include <gtest/gtest.h>

#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::expect_reads;
using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// The order of the messages carries the meaning, since most answers have no label. The last answer
// is split at commas and at the word for "and" in its language: "Ravenna, tessere e simboli" gives
// three points. Rows with three messages stop before the points and leave that field as {}. The
// count is 10 throughout because no message names one, and the deck language is "en".
TEST(PlannerReadsOtherLanguages, AnOpeningThatNamesNoSubjectIsAskedAbout) {
  // Each answer fills the field asked for: the subject, then the listeners, then the points.
  expect_reads({
      {{"Prepara una presentazione", "L'arte del mosaico bizantino", "Guide turistiche", "Ravenna, tessere e simboli"},
       "L'arte del mosaico bizantino", Points{"Ravenna", "tessere", "simboli"}, 10, "en", "Guide turistiche"},
      {{"Vytvořte prosím prezentaci", "Pěstování chmele", "Sládci", "Odrůdy, sklizeň a sušení"},
       "Pěstování chmele", Points{"Odrůdy", "sklizeň", "sušení"}, 10, "en", "Sládci"},
      {{"Przygotuj prezentację", "Zamki krzyżackie", "Przewodnicy", "Malbork, cegła i obrona"},
       "Zamki krzyżackie", Points{"Malbork", "cegła", "obrona"}, 10, "en", "Przewodnicy"},
      {{"Подготовь презентацию", "Полярные сияния", "Фотографы", "Прогноз, съёмка и места"},
       "Полярные сияния", Points{"Прогноз", "съёмка", "места"}, 10, "en", "Фотографы"},
      {{"Підготуйте презентацію", "Писанки", "Вчителі", "Символи, кольори та техніка"},
       "Писанки", Points{"Символи", "кольори", "техніка"}, 10, "en", "Вчителі"},
      {{"Maak alsjeblieft een presentatie", "Polders en dijken", "Waterbouwers", "Gemalen, zeespiegel en onderhoud"},
       "Polders en dijken", Points{"Gemalen", "zeespiegel", "onderhoud"}, 10, "en", "Waterbouwers"},
      {{"Bana bir sunum yapar mısın?", "Ebru sanatı", "Sanat öğrencileri", "Boyalar, fırçalar ve desenler"},
       "Ebru sanatı", Points{"Boyalar", "fırçalar", "desenler"}, 10, "en", "Sanat öğrencileri"},
      {{"Kan du göra en presentation åt mig?", "Älgjakt", "Jägare", "Säkerhet, regler och etik"},
       "Älgjakt", Points{"Säkerhet", "regler", "etik"}, 10, "en", "Jägare"},
      {{"Jeg har brug for en præsentation", "Vindmøller til havs", "Ingeniører"}, "Vindmøller til havs", {}, 10, "en", "Ingeniører"},
      {{"أريد عرضا تقديميا", "زراعة النخيل", "المزارعون"}, "زراعة النخيل", {}, 10, "en", "المزارعون"},
      {{"Boleh tak buatkan pembentangan?", "Tanaman padi", "Petani muda"}, "Tanaman padi", {}, 10, "en", "Petani muda"},
      {{"Aș vrea o prezentare", "Mănăstirile din Bucovina", "Ghizi"}, "Mănăstirile din Bucovina", {}, 10, "en", "Ghizi"},
      {{"Készíts egy előadást", "A magyar népzene", "Zenetanárok"}, "A magyar népzene", {}, 10, "en", "Zenetanárok"},
      {{"Ετοίμασε μια παρουσίαση", "Ο Παρθενώνας", "Τουρίστες"}, "Ο Παρθενώνας", {}, 10, "en", "Τουρίστες"},
  });
}

// "dla mnie", "pro mě" and "voor mij" use words that can also introduce listeners, but here they
// name the person asking. Taking them as listeners, or any of the request as a subject, would put
// the following answers out of step with their fields. In Greek the ";" is a question mark and
// ends the sentence. The last Romanian message comes where points are expected, yet it is read as
// the count of 6.
TEST(PlannerReadsOtherLanguages, WhoTheDeckIsForAndTheParticlesOfAskingNameNoSubject) {
  // "for me" beside the asking, a modal's particle ("să", "να"), a verb last or as a noun.
  expect_reads({
      {{"Czy mógłbyś przygotować dla mnie prezentację?", "Kaszuby", "Nauczyciele"}, "Kaszuby", {}, 10, "en", "Nauczyciele"},
      {{"Můžete pro mě připravit prezentaci?", "Šumava", "Turisté"}, "Šumava", {}, 10, "en", "Turisté"},
      {{"Zou je een presentatie voor mij willen maken?", "Grachtenpanden", "Makelaars"}, "Grachtenpanden", {}, 10, "en", "Makelaars"},
      {{"Ai putea să-mi pregătești o prezentare?", "Castelul Peleș", "Elevi de gimnaziu"}, "Castelul Peleș", {}, 10, "en", "Elevi de gimnaziu"},
      {{"Θα μπορούσες να ετοιμάσεις μια παρουσίαση;", "Η Σαντορίνη", "Φοιτητές"}, "Η Σαντορίνη", {}, 10, "en", "Φοιτητές"},
      {{"Bir sunum yapmanızı istiyorum", "Pamukkale", "Turistler"}, "Pamukkale", {}, 10, "en", "Turistler"},
      {{"هل يمكنك إعداد عرض تقديمي؟", "صناعة الفخار", "الحرفيون"}, "صناعة الفخار", {}, 10, "en", "الحرفيون"},
      {{"O prezentare, te rog", "Podgoriile din Moldova", "Somelieri", "Șase slide-uri"}, "Podgoriile din Moldova", {}, 6, "en", "Somelieri"},
  });
}

// Subject, listeners and count may come in different orders. The subject keeps the case ending it
// was written with and has its first letter raised, so "o lesních houbách" gives "Lesních
// houbách". Where no number is named the count is 10; number words and Arabic digits are read too,
// as "dvanáct" would be in Czech and "٧" is here for 7.
TEST(PlannerReadsOtherLanguages, SubjectCountAndListenersOfOneRequest) {
  // Small words at the edges need care. Arabic "للموظفين" fuses "for" with the article, and the
  // listeners come back as "الموظفين" with the article restored. Greek "για" opens the subject the
  // first time and the listeners the second. Italian "sul tema della" goes whole, leaving "Birra
  // artigianale". "con gli argomenti" and "с темами" end the subject and open the points.
  expect_reads({
      {{"Potřebovala bych 9 slajdů na téma recyklace elektroniky pro sousedy"}, "Recyklace elektroniky", Points{}, 9, "en", "sousedy"},
      {{"Mohl bys udělat prezentaci o lesních houbách pro skauty?"}, "Lesních houbách", Points{}, 10, "en", "skauty"},
      {{"Потрібна презентація на тему бджільництва для фермерів, дванадцять слайдів"}, "Бджільництва", Points{}, 12, "en", "фермерів"},
      {{"أحتاج إلى عرض حول الأمن السيبراني للموظفين، ٧ شرائح"}, "الأمن السيبراني", Points{}, 7, "en", "الموظفين"},
      {{"اعمل لي عرض عن تاريخ الأندلس لـ طلاب الثانوية"}, "تاريخ الأندلس", Points{}, 10, "en", "طلاب الثانوية"},
      {{"عرض عن صيانة السيارات للميكانيكيين الجدد"}, "صيانة السيارات", Points{}, 10, "en", "الميكانيكيين الجدد"},
      // "ل" glued before no listeners is part of the subject.
      {{"عرض عن الاستعداد للمقابلات"}, "الاستعداد للمقابلات", Points{}, 10, "en", nullptr},
      {{"Saya nak 6 slaid tentang penjagaan kucing untuk kanak-kanak"}, "Penjagaan kucing", Points{}, 6, "en", "kanak-kanak"},
      {{"Vorrei otto slide sul tema della birra artigianale per il mio gruppo"}, "Birra artigianale", Points{}, 8, "en", "il mio gruppo"},
      {{"Kan du lage en presentasjon om nordlys? Elleve lysbilder"}, "Nordlys", Points{}, 11, "en"},
      {{"Μια παρουσίαση για τους σεισμούς για μαθητές, οκτώ διαφάνειες"}, "Σεισμούς", Points{}, 8, "en", "μαθητές"},
      {{"Gör en presentation om surdeg för mina kollegor"}, "Surdeg", Points{}, 10, "en", "mina kollegor"},
      // Romanian "o" (a) before the kind is no Slavic "o" (about); a deck language's "o" stays as it reads.
      {{"Vreau o prezentare despre vinuri pentru elevii mei"}, "Vinuri", Points{}, 10, "en", "elevii mei"},
      {{"Quero o slide sobre a reciclagem de vidro"}, "A reciclagem de vidro", Points{}, 10, "pt"},
      {{"Zrobisz prezentację o torfowiskach?"}, "Torfowiskach", Points{}, 10, "en"},
      {{"Una presentazione sul jazz con gli argomenti swing, bebop e fusion"}, "Jazz", Points{"swing", "bebop", "fusion"}, 10, "en"},
      {{"Сделай презентацию о шахматах с темами дебюты, эндшпиль и турниры"}, "Шахматах", Points{"дебюты", "эндшпиль", "турниры"}, 10, "en"},
  });
}

// A foreign letter in a name does not settle the language: "Dvořák" stays within a Spanish request
// and "Ålesund" within a German one, so the decks are "es" and "de". "awak" and "Sila" are also
// Malay words, yet those rows stay "id". Rows with {} as the subject state just the count and the
// language.
TEST(PlannerReadsOtherLanguages, DeckLanguagesKeepTheirReading) {
  // Words that Malay, Nordic and Slavic requests lean on read as before in the deck languages.
  expect_reads({
      {{"Presentasi tentang awak kabin dan keselamatan penerbangan"}, "Awak kabin dan keselamatan penerbangan", {}, 10, "id"},
      {{"Sila pertama Pancasila dan maknanya untuk siswa SD"}, {}, {}, 10, "id"},
      {{"Buatkan presentasi tentang Danau Toba untuk wisatawan"}, "Danau Toba", {}, 10, "id", "wisatawan"},
      {{"Una presentación sobre la música de Dvořák para mis alumnos"}, {}, {}, 10, "es"},
      {{"Eine Präsentation über Ålesund und die Fjorde Norwegens"}, {}, {}, 10, "de"},
  });
}

// Hungarian marks these roles with endings, not with words in front. "-ról" or "-ről" marks the
// subject and "-nak" the listeners, and both are cut off. The stem may need mending as well:
// "Tiszáról" becomes "Tisza", with the long vowel shortened again. The article stays, and is
// capitalised when it opens the subject.
TEST(PlannerReadsOtherLanguages, HungarianCaseEndingsMarkTheSubjectAndTheListeners) {
  expect_reads({
      {{"Készítenél egy előadást a pannonhalmi apátságról a turistáknak?"}, "A pannonhalmi apátság", Points{}, 10, "en", "a turisták"},
      {{"Szeretnék egy prezentációt a Tiszáról, kilenc dia"}, "A Tisza", Points{}, 9, "en"},
      {{"Egy bemutató a méhekről"}, "A méhek", Points{}, 10, "en"},
  });
}

// The request already names the subject, so the second message gives the listeners and the third
// answers about the points. "Fai tu" or "Fark etmez" must then yield an empty list, not a point
// with that wording. Points{} states this, while the {} used for most subjects gives that field no
// value.
TEST(PlannerReadsOtherLanguages, AnAnswerThatLeavesThePointsOpen) {
  expect_reads({
      {{"Una presentazione sul compostaggio", "Giardinieri", "Fai tu"}, "Compostaggio", Points{}, 10, "en", "Giardinieri"},
      {{"Prezentacja o żeglarstwie", "Harcerze", "Obojętnie"}, {}, Points{}, 10, "en", "Harcerze"},
      {{"Prezentace o Vltavě", "Vodáci", "Je mi to jedno"}, {}, Points{}, 10, "en", "Vodáci"},
      {{"Презентация о самоварах", "Туристы", "Решай сам"}, {}, Points{}, 10, "en", "Туристы"},
      {{"Mozaik sanatı hakkında bir sunum", "Öğretmenler", "Fark etmez"}, {}, Points{}, 10, "en", "Öğretmenler"},
      {{"En föreläsning om älgar", "Barn", "Du bestämmer"}, {}, Points{}, 10, "en", "Barn"},
      {{"عرض عن القهوة العربية", "الضيوف", "كما تريد"}, {}, Points{}, 10, "en", "الضيوف"},
      {{"Una presentazione sul Palio di Siena", "Turisti", "Non ho preferenze"}, {}, Points{}, 10, "en", "Turisti"},
      {{"Презентация о Байкальской нерпе", "Биологи", "Нет особых пожеланий"}, {}, Points{}, 10, "en", "Биологи"},
  });
}

// The fourth message supplies the count, in words or in digits such as "١٢". Arabic writes "and"
// joined to the next word, so "النخيل والمياه والقوافل" is split without commas and the joined
// letter is removed from the second and third points. "Vila Tugendhat" shows that a space alone
// does not split a point.
TEST(PlannerReadsOtherLanguages, CountsAnsweredInWordsOrDigitsOfTheirLanguage) {
  expect_reads({
      {{"Презентація про Одесу", "Моряки", "Порт, пляжі та театр", "Дев'ять слайдів"}, {}, Points{"Порт", "пляжі", "театр"}, 9, "en"},
      {{"عرض عن الواحات", "الرحالة", "النخيل والمياه والقوافل", "١٢ شريحة"}, {}, Points{"النخيل", "المياه", "القوافل"}, 12, "en"},
      {{"Prezentace o Brně", "Studenti", "Vila Tugendhat, Špilberk, kávovary", "Čtrnáct slajdů"}, {}, Points{"Vila Tugendhat", "Špilberk", "kávovary"}, 14, "en"},
      {{"Egy előadás a Tokaji borokról", "Borászok", "Szőlő, pince és hordó", "Tizenegy dia"}, {}, {}, 11, "en"},
  });
}

// The request is relative, so it needs a count to start from. These rows name none and start from
// the 10 expected elsewhere in such cases: shorter gives 10 - 2 = 8 and longer gives 10 + 2 = 12.
// The wish has to be recognised in the fourth message, after the points are given, and must not be
// taken for another point.
TEST(PlannerReadsOtherLanguages, ShorterOrLongerAskedInTheirWords) {
  expect_reads({
      {{"Презентация о волках", "Охотники", "Стая, след и вой", "Сделай, пожалуйста, поменьше"}, {}, {}, 8},
      {{"Prezentace o Tatrách", "Horolezci", "Štíty, chaty a počasí", "Udělej ji kratší"}, {}, {}, 8},
      {{"Efes hakkında bir sunum", "Öğrenciler", "Tapınak, tiyatro ve kütüphane", "Daha kısa yap lütfen"}, {}, {}, 8},
      {{"En presentation om Öland", "Cyklister", "Alvaret, väderkvarnar och borgar", "Gör den längre"}, {}, {}, 12},
      {{"عرض عن وادي رم", "المتسلقون", "الصخور والرمال والنجوم", "اجعله أقصر"}, {}, {}, 8},
      {{"Μια παρουσίαση για τη Μήλο", "Τουρίστες", "Παραλίες, ορυχεία και χωριά", "Κάνε την πιο σύντομη"}, {}, {}, 8},
  });
}

}  // namespace
}  // namespace tessaron::service
