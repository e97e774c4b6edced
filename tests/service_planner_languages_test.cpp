// A deck language asked for in every shape and language: its name in case forms and with clitics, on
// the kind of presentation, after a lead or a verb of translating; and names that ask for none.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsLanguages, NamesInTheirCaseFormsAfterALead) {
  planner_testing::expect_reads({
      {{"Udělej prezentaci o sklářství", "Můžeš ji napsat ve francouzštině?"}, {}, {}, {}, "fr"},
      {{"Udělej prezentaci o sklářství", "Pro hosty z Rakouska, v němčině prosím"}, {}, {}, {}, "de"},
      {{"Udělej prezentaci o sklářství španělsky"}, {}, {}, {}, "es"},
      {{"Urob prezentáciu o skle", "po anglicky prosím"}, {}, {}, {}, "en"},
      {{"Zrób prezentację o bursztynie w języku niemieckim"}, {}, {}, {}, "de"},
      {{"Zrób prezentację o bursztynie", "po japońsku proszę"}, {}, {}, {}, "ja"},
      {{"Сделай презентацию о самоварах на испанском"}, {}, {}, {}, "es"},
      {{"Сделай презентацию о самоварах на немецком языке"}, {}, {}, {}, "de"},
      {{"Зроби презентацію про писанки англійською мовою"}, {}, {}, {}, "en"},
      {{"Зроби презентацію про писанки французькою"}, {}, {}, {}, "fr"},
      {{"Een presentatie over tulpen in het Duits"}, {}, {}, {}, "de"},
      {{"Gör en presentation om älgar", "på franska tack"}, {}, {}, {}, "fr"},
      {{"اصنع عرضا عن الزيتون بالإسبانية"}, {}, {}, {}, "es"},
      {{"اصنع عرضا عن الزيتون باللغة الفرنسية"}, {}, {}, {}, "fr"},
      {{"מצגת על עצי זית בצרפתית"}, {}, {}, {}, "fr"},
      {{"चाय की खेती पर प्रस्तुति बनाइए", "जापानी भाषा में"}, {}, {}, {}, "ja"},
      {{"Sediakan pembentangan tentang batik dalam bahasa Perancis"}, {}, {}, {}, "fr"},
  });
}

TEST(PlannerReadsLanguages, ALanguageAskedForInAnAnswerToAnotherQuestion) {
  planner_testing::expect_reads({
      {{"A deck about lighthouses", "sailors", "history, lenses, keepers. In Spanish please"}, {},
       Points{"history", "lenses", "keepers"}, {}, "es"},
      {{"A deck about lighthouses", "Brazilian sailors, so in Portuguese"}, {}, {}, {}, "pt", "Brazilian sailors"},
      {{"Eine Präsentation über Leuchttürme", "für Segler aus Japan, bitte auf Japanisch"}, {}, {}, {}, "ja"},
  });
}

TEST(PlannerReadsLanguages, NamesOnTheKindOfPresentation) {
  planner_testing::expect_reads({
      {{"Make a Korean-language deck on kimchi"}, "Kimchi", {}, {}, "ko"},
      {{"Ich brauche eine spanische Präsentation über Glasbläserei"}, "Glasbläserei", {}, {}, "es"},
      {{"Mach einen englischsprachigen Vortrag über Kuckucksuhren"}, "Kuckucksuhren", {}, {}, "en"},
      {{"Almanca bir sunum hazırla: lokum"}, {}, {}, {}, "de"},
      {{"Tolong buat presentasi berbahasa Korea tentang batik"}, "Batik", {}, {}, "ko"},
      {{"Buat presentasi bahasa Prancis tentang kopi luwak"}, "Kopi luwak", {}, {}, "fr"},
      {{"做一个关于熊猫的日文演示"}, {}, {}, {}, "ja"},
      {{"Làm bài thuyết trình tiếng Nhật về áo dài"}, "Áo dài", {}, {}, "ja"},
      {{"한복에 대한 영어 발표 자료"}, {}, {}, {}, "en"},
      {{"한복에 대한 발표", "영문으로 만들어 주세요"}, {}, {}, {}, "en"},
      {{"着物についてのフランス語のプレゼン"}, {}, {}, {}, "fr"},
      {{"请用德语做一个关于旗袍的演示"}, {}, {}, {}, "de"},
      // the kind of presentation that is the subject, or that qualifies the listeners
      {{"英語の授業についてのプレゼン"}, {}, {}, {}, "ja"},
      {{"关于英语课的演示"}, {}, {}, {}, "zh"},
      {{"한복에 대한 발표", "영어 수업 친구들"}, {}, {}, {}, "ko"},
  });
}

TEST(PlannerReadsLanguages, TranslatingInShortForms) {
  planner_testing::expect_reads({
      {{"Faz uma apresentação sobre azulejos", "traduz pra alemão"}, {}, {}, {}, "de"},
      {{"Faz uma apresentação sobre azulejos", "traduz para francês"}, {}, {}, {}, "fr"},
      {{"Hazırla bir sunum: lokum", "Fransızca'ya çevir lütfen"}, {}, {}, {}, "fr"},
      {{"Buat presentasi tentang batik", "pakai bahasa Inggris ya"}, {}, {}, {}, "en"},
      {{"Hazırla bir sunum: lokum", "Almanca değil, İngilizce olsun"}, {}, {}, {}, "en"},
      {{"Hazırla bir sunum: lokum", "Japoncaya çevirir misin?"}, {}, {}, {}, "ja"},
      {{"הכן מצגת על קפה", "תרגם לאנגלית"}, {}, {}, {}, "en"},
  });
}

TEST(PlannerReadsLanguages, NationalitiesCountriesAndSubjectsAskForNone) {
  planner_testing::expect_reads({
      {{"A deck about Lisbon for French tourists"}, "Lisbon", {}, {}, "en", "French tourists"},
      {{"Make a deck on Chinese New Year for my class"}, "Chinese New Year", {}, {}, "en"},
      {{"A presentation about cycling in Germany"}, "Cycling in Germany", {}, {}, "en"},
      {{"Make a deck about temples in India"}, "Temples in India", {}, {}, "en"},
      {{"A presentation about the Spanish language for my class"}, "The Spanish language", {}, {}, "en"},
      {{"Make a deck about the Portuguese language"}, {}, {}, {}, "en"},
      {{"Presentazione sulla chitarra portuguesa"}, {}, {}, {}, "en"},
      {{"Зроби презентацію про історію німецької"}, {}, {}, {}, "en"},
      {{"Una presentación sobre el turismo en Alemania"}, {}, {}, {}, "es"},
      {{"Una presentación sobre el café en Angola"}, {}, {}, {}, "es"},
      {{"Faça uma apresentação sobre o vinho do Porto", "para alemães"}, {}, {}, {}, "pt"},
      {{"Udělej prezentaci o výletech v Německu"}, {}, {}, {}, "en"},
      {{"Presentasi tentang wisata di Jepang"}, {}, {}, {}, "id"},
      // places named like a language in some other language, or like one with an ending
      {{"A deck about hiking in Catalonia"}, "Hiking in Catalonia", {}, {}, "en"},
      {{"A deck about volcanoes in Hawaii"}, "Volcanoes in Hawaii", {}, {}, "en"},
      {{"A deck about coal mining in Wales"}, "Coal mining in Wales", {}, {}, "en"},
      {{"A deck about street food in Korea"}, "Street food in Korea", {}, {}, "en"},
  });
}

// A language that is no deck language leaves the deck's language as it is, and its words are no part
// of the subject or the points.
TEST(PlannerReadsLanguages, LanguagesThatAreNoDeckLanguageLeaveNothingBehind) {
  planner_testing::expect_reads({
      {{"Make a deck about gondolas in Italian"}, "Gondolas", {}, {}, "en"},
      {{"Eine Präsentation über Tulpen auf Niederländisch"}, "Tulpen", {}, {}, "de"},
      {{"Una presentación sobre la paella en catalán"}, "La paella", {}, {}, "es"},
      {{"Zrób prezentację o pierogach po włosku"}, {}, {}, {}, "en"},
      // places and words that start like a language's name
      {{"A deck about cider in Asturias"}, "Cider in Asturias", {}, {}, "en"},
      {{"A deck about ethics in business"}, "Ethics in business", {}, {}, "en"},
      {{"A deck about gondolas", "boat lovers", "history, building, rowing, in Italian please"}, {},
       Points{"history", "building", "rowing"}, {}, "en"},
  });
}

TEST(PlannerReadsLanguages, TheKindOfPresentationSaidWithTheLanguageIsNoContent) {
  const nlohmann::json none = nullptr;
  planner_testing::expect_reads({
      {{"Une présentation sur les volcans d'Auvergne.", "La présentation en espagnol, merci."}, std::nullopt, Points{}, {}, "es", none},
      {{"Una presentación sobre el Camino de Santiago.", "Las diapositivas en francés, por favor."}, std::nullopt, Points{}, {}, "fr",
       none},
      {{"Efes antik kenti hakkında bir sunum lazım.", "Sunum Fransızca olsun."}, std::nullopt, Points{}, {}, "fr", none},
      // The kind with a subject of its own stays the request.
      {{"Eine Präsentation auf Englisch über Solarzellen"}, "Solarzellen", Points{}, {}, "en", none},
  });
}

// Requests in languages that are no deck language: the count said with their word for slides, the
// language asked in their case forms, the labels in their words.
TEST(PlannerReadsLanguages, RequestsInLanguagesThatAreNoDeckLanguage) {
  planner_testing::expect_reads({
      {{"Tarvitsen esityksen majakoista. 6 diaa, englanniksi kiitos."}, {}, {}, 6, "en"},
      {{"Esitys poroista, 9 diaa", "Kuulijat tulevat Madridista, joten tee se espanjaksi."}, {}, {}, 9, "es"},
      {{"Esitys revontulista", "ranskaksi"}, {}, {}, {}, "fr"},
      {{"Θέλω μια παρουσίαση 6 διαφανειών για τις ελιές"}, {}, {}, 6, {}},
      {{"Aihe: Kalastus Lapissa. Sisältö: välineet, luvat, kalalajit."}, "Kalastus Lapissa",
       Points{"välineet", "luvat", "kalalajit"}, {}, {}},
      {{"Esitys kahvista. Käsittele paahto, jauhatus ja säilytys. 5 diaa."}, {}, Points{"paahto", "jauhatus", "säilytys"}, 5, {}},
      {{"Tarvitsen esityksen, otsikko on \"Jäänmurtajat\". 7 diaa."}, "Jäänmurtajat", {}, 7, {}},
      // the genitive is of the subject, not the translative that asks
      {{"Tee esitys saksan kielen historiasta"}, {}, {}, {}, "en"},
  });
}

// A language asked with a preference after it, or as the consequence of a reason.
TEST(PlannerReadsLanguages, ALanguageAskedAfterItsReasonOrAsAPreference) {
  planner_testing::expect_reads({
      {{"Uma apresentação sobre vinhos do Douro", "É para uns clientes de Lyon, em francês de preferência."}, {}, {}, {}, "fr"},
      {{"A deck about tea ceremonies", "For visitors from Seoul, in Korean ideally."}, {}, {}, {}, "ko"},
      {{"做一個關於茶道的投影片", "聽眾是韓國來的學生，所以請做成韓文版"}, {}, {}, {}, "ko"},
      {{"커피 원두에 대한 발표 자료가 필요해요", "슬라이드는 영어로 만들어 주시고, 산지, 로스팅 넣어 주세요"}, {}, {}, {}, "en"},
      // a preference that asks for no language
      {{"Uma apresentação sobre vinhos do Douro", "Curta, de preferência."}, {}, {}, {}, "pt"},
  });
}

}  // namespace
}  // namespace tessaron::service
