// Points said before the asking, items counted again, and a subject that keeps its own words.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

TEST(PlannerReadsPointedItems, ItemsFirstThenAClausePointingBackAsksForTheDeck) {
  planner_testing::expect_reads({
      {{"Tide tables, knots, life jackets — those are the things I'd like a deck on, for a talk to our sailing club about safe dinghy trips."},
       "Safe dinghy trips", Points{"Tide tables", "knots", "life jackets"}, {}, "en", "our sailing club", {}},
      {{"Fermentación, temperatura y tiempos: esto es todo lo que necesito en la presentación sobre el pan de masa madre."},
       "El pan de masa madre", Points{"Fermentación", "temperatura", "tiempos"}, {}, "es", {}, {}},
      {{"Semis, arrosage, récolte : voici ce que j'aimerais dans la présentation « Potager en ville »"},
       "Potager en ville", Points{"Semis", "arrosage", "récolte"}, {}, "fr", {}, {}},
      {{"Anmeldung, Training, Wettkampf – darüber möchte ich eine Präsentation mit dem Titel „Vereinsschwimmen“."},
       "Vereinsschwimmen", Points{"Anmeldung", "Training", "Wettkampf"}, {}, "de", {}, {}},
      {{"Kerajinan, kuliner, dan tarian — itulah yang ingin aku bahas di presentasi tentang budaya Bali."},
       "Budaya Bali", Points{"Kerajinan", "kuliner", "tarian"}, {}, "id", {}, {}},
      {{"Gieo hạt, tưới nước, thu hoạch — đây là các ý mình cần cho bài thuyết trình về trồng rau sạch."},
       "Trồng rau sạch", Points{"Gieo hạt", "tưới nước", "thu hoạch"}, {}, "vi", {}, {}},
      {{"การปลูก การรดน้ำ และการเก็บเกี่ยว — นี่คือหัวข้อที่ต้องการในงานนำเสนอเรื่องสวนผักในบ้าน"},
       "สวนผักในบ้าน", Points{"การปลูก", "การรดน้ำ", "การเก็บเกี่ยว"}, {}, "th", {}, {}},
      {{"बुवाई, सिंचाई और कटाई — ये सब प्रेज़ेंटेशन में रखिए, विषय 'घर का बगीचा'"},
       "घर का बगीचा", Points{"बुवाई", "सिंचाई", "कटाई"}, {}, "hi", {}, {}},
      {{"选种、浇水、收获——这些内容请做成一份演示文稿,主题是“家庭菜园”。"}, "家庭菜园", Points{"选种", "浇水", "收获"}, {}, "zh", {}, {}},
      {{"種まき、水やり、収穫――これでプレゼン資料を作ってください。テーマは「家庭菜園」です。"},
       "家庭菜園", Points{"種まき", "水やり", "収穫"}, {}, "ja", {}, {}},
      {{"씨앗 고르기, 물 주기, 수확. 이것들로 '주말 텃밭' 슬라이드를 부탁해요."},
       "주말 텃밭", Points{"씨앗 고르기", "물 주기", "수확"}, {}, "ko", {}, {}},
      // The items under a heading of their own: the heading names the subject when the asking names none.
      {{"Bases de la vela: nudos, mareas y chalecos. Esto es lo que necesito en la presentación."},
       "Bases de la vela", Points{"nudos", "mareas", "chalecos"}, {}, "es", {}, {}},
      // A dash after a subject still leads to a subtitle, a count or listeners.
      {{"Make a deck on bees – 10 slides – for kids"}, "Bees", Points{}, 10, "en", "kids", {}},
  });
}

TEST(PlannerReadsPointedItems, ItemsCountedAgainAfterTheLastAreNoPoint) {
  planner_testing::expect_reads({
      {{"Make a deck on tea", "Green, black and oolong — these three points please"}, "Tea", Points{"Green", "black", "oolong"}, {}, "en", {}, {}},
      {{"Haz una presentación sobre el té", "Verde, negro y oolong: estos tres temas, por favor"}, "El té", Points{"Verde", "negro", "oolong"}, {}, "es", {}, {}},
      {{"반려견 훈련 발표 자료 만들어 주세요", "앉아, 기다려, 손 세 가지를 다뤄 주세요."}, "반려견 훈련", Points{"앉아", "기다려", "손"}, {}, "ko", {}, {}},
      {{"घर की सफ़ाई पर एक प्रेज़ेंटेशन चाहिए।", "रसोई, बाथरूम और बालकनी — ये तीन बिंदु रखिए"}, "घर की सफ़ाई", Points{"रसोई", "बाथरूम", "बालकनी"}, {}, "hi", {}, {}},
      // A word of all in place of the noun of the items.
      {{"घर की सफ़ाई पर एक प्रेज़ेंटेशन चाहिए।", "रसोई, बाथरूम, बालकनी — ये सब कवर करना"}, {}, Points{"रसोई", "बाथरूम", "बालकनी"}, {}, "hi", {}, {}},
      {{"Make a deck on tea", "Green, black, oolong - cover all of these"}, {}, Points{"Green", "black", "oolong"}, {}, "en", {}, {}},
      // Without a word pointing back, "all" is part of the item.
      {{"Make a deck on tea", "Green, black, tea for all"}, {}, Points{"Green", "black", "tea for all"}, {}, "en", {}, {}},
      // A casual closer after listeners, and the items of the next sentence kept whole.
      {{"\"도시 양봉\" — 슬라이드 8장, 초등학생 대상으로 부탁할게. 꿀벌의 일생, 벌통 관리를 다뤄 줘."}, "도시 양봉", Points{"꿀벌의 일생", "벌통 관리"}, 8, "ko", "초등학생", {}},
  });
}

TEST(PlannerReadsPointedItems, TheSubjectKeepsItsOwnWords) {
  planner_testing::expect_reads({
      // Listeners named later, with no change of mind: the first "for" was the subject's.
      {{"Buat presentasi tentang cara menabung untuk remaja.", "6 slide, untuk guru BK."}, "Cara menabung untuk remaja", Points{}, 6, "id", "guru BK", {}},
      {{"Làm bài thuyết trình về bảo vệ mắt cho học sinh nhé.", "8 slide, dành cho giáo viên."}, "Bảo vệ mắt cho học sinh", Points{}, 8, "vi", "giáo viên", {}},
      {{"Haz una presentación sobre juegos de mesa para niños", "8 diapositivas, para los padres."}, "Juegos de mesa para niños", Points{}, 8, "es", "los padres", {}},
      // A change of mind leaves the subject as read.
      {{"Haz una presentación sobre juegos de mesa para niños", "En realidad, es para los padres."}, "Juegos de mesa", Points{}, {}, "es", "los padres", {}},
      // The kind alone before a dash: the subject after it.
      {{"Ich arbeite in einer Bücherei. Ich brauche eine Präsentation — Lesen mit Kleinkindern."}, "Lesen mit Kleinkindern", Points{}, {}, "de", {}, {}},
      {{"मुझे एक प्रेज़ेंटेशन बनाना है — योग के फायदे।"}, "योग के फायदे", Points{}, {}, "hi", {}, {}},
      // A prefix written onto a word stays on it.
      {{"أريد عرضا عن الزراعة والري في مصر"}, "الزراعة والري في مصر", Points{}, {}, {}, {}, {}},
      // A Chinese word of one character inside a Japanese compound points back at nothing; later points add to earlier ones.
      {{"写真と映像の保存についてのプレゼンを作って", "外付けディスクとクラウドを入れて", "あと画像の整理も追加で。"}, "写真と映像の保存", Points{"外付けディスク", "クラウド", "画像の整理"}, {}, "ja", {}, {}},
  });
}

}  // namespace
}  // namespace tessaron::service
