// What stands around the subject and the points: labels over a list, the items counted again, words of
// order after them, wishes of plainness, and sentences of context before the one that asks.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// The label shares a line with a sentence before it, as in "Untuk pemilik kafe. Poin-poinnya:", so
// neither part may come out ahead of the marked items: three numbered lines give exactly three
// points. In the last case the line above the dashes ends in a full stop and "key points of
// brewing" has a dash of its own, which makes it the first of two points.
TEST(PlannerReadsSurroundings, ALabelEndingTheLineOverAListIsNoPoint) {
  planner_testing::expect_reads({
      {{"Presentasi tentang teh.", "Untuk pemilik kafe. Poin-poinnya:\n1. jenis daun\n2. suhu air\n3. waktu seduh"},
       "Teh", Points{"jenis daun", "suhu air", "waktu seduh"}},
      {{"Bài thuyết trình về trà", "Người xem là chủ quán. Các ý chính:\n- loại lá\n- nhiệt độ nước\n- thời gian ủ"},
       "Trà", Points{"loại lá", "nhiệt độ nước", "thời gian ủ"}},
      {{"Buat presentasi tentang teh. Poin utamanya:\n1. jenis daun\n2. suhu air"}, "Teh", Points{"jenis daun", "suhu air"}},
      {{"Slides on tea for cafe owners. Main points:\n- leaf types\n- water temperature"}, {}, Points{"leaf types", "water temperature"}},
      // A list item that only looks like a label stays.
      {{"Slides on tea for cafe owners.\n- key points of brewing\n- water temperature"}, {},
       Points{"key points of brewing", "water temperature"}},
  });
}

// The count may follow with no separator at all ("추출 시간 이 세 가지를"), after a long dash, or after a
// spaced hyphen. The contrasting case has "three" in the middle of a list, so a number word alone
// cannot be the place to cut.
TEST(PlannerReadsSurroundings, TheItemsCountedAgainAfterTheLastOneAreNoneOfIt) {
  planner_testing::expect_reads({
      {{"차에 대한 발표 자료 만들어 주세요. 찻잎 종류, 물 온도, 추출 시간 이 세 가지를 다뤄 주세요."}, {},
       Points{"찻잎 종류", "물 온도", "추출 시간"}},
      {{"चाय पर प्रेजेंटेशन", "पत्तियों के प्रकार, पानी का तापमान, भिगोने का समय — ये तीन बिंदु"}, {},
       Points{"पत्तियों के प्रकार", "पानी का तापमान", "भिगोने का समय"}},
      {{"Slides about tea. Leaf types, water temperature, steeping time - these three points."}, {},
       Points{"Leaf types", "water temperature", "steeping time"}},
      // A number inside an item is its own.
      {{"Slides about tea. Leaf types, the three steeping rules, water temperature."}, {},
       Points{"Leaf types", "the three steeping rules", "water temperature"}},
  });
}

// Cutting at the bare words "in order" would pass the second case but shorten the last point of
// the third to "steeping".
TEST(PlannerReadsSurroundings, WordsOfOrderAfterTheLastItemCloseTheList) {
  planner_testing::expect_reads({
      {{"차 발표", "찻잎, 물 온도, 추출 시간 순서로 구성해 줘."}, {}, Points{"찻잎", "물 온도", "추출 시간"}},
      {{"Slides on tea. Cover leaves, water and steeping in that order."}, {}, Points{"leaves", "water", "steeping"}},
      // "in order to" gives a purpose, no order.
      {{"Slides on tea. Cover leaves, water and steeping in order to brew well."}, {}, Points{"leaves", "water", "steeping in order to brew well"}},
  });
}

TEST(PlannerReadsSurroundings, AWishOfPlainnessIsNoPoint) {
  // Points{} expects a list with nothing in it, while {} leaves that place unset. In the first
  // case the wish and the real points come in separate messages, and only the second message
  // supplies points.
  planner_testing::expect_reads({
      {{"Slides on glaciers. It has to be brief.", "focus on melting and sea level"}, "Glaciers", Points{"melting", "sea level"}},
      {{"Diapositivas sobre glaciares. Busco algo corto."}, "Glaciares", Points{}},
      {{"Des diapos sur les glaciers. Je veux quelque chose de simple."}, "Les glaciers", Points{}},
      // A plain word that names an item stays.
      {{"Slides on glaciers. Cover simple models, short-term melting and ice cores."}, {},
       Points{"simple models", "short-term melting", "ice cores"}},
  });
}

// Both "도로" and "회로" end in "로", which is also a particle after a noun. Stripping it in mid-phrase
// would leave "자전거 도" or "전자 회".
TEST(PlannerReadsSurroundings, AKoreanNounOfTwoSyllablesEndingAsAParticleStaysInTheSubject) {
  planner_testing::expect_reads({
      {{"시내 자전거 도로 정비 방안"}, "시내 자전거 도로 정비 방안"},
      {{"전자 회로 설계 기초"}, "전자 회로 설계 기초"},
  });
}


// The duty sentence often has a topic-like noun of its own, such as "新人研修の資料", yet the subject
// comes from the later request. The Thai case has duty, subject, listeners and deadline in one
// clause, so the subject must stop before "ให้พนักงานใหม่".
TEST(PlannerReadsSurroundings, ASentenceOfWhatMustBeMadeStandsBeforeTheOneThatAsks) {
  planner_testing::expect_reads({
      {{"倉庫で働いています。金曜日までに新人研修の資料を準備しなければなりません。脚立の安全な使い方について、スライドを作ってもらえますか？"},
       "脚立の安全な使い方"},
      {{"我在一家物流公司上班，下周一前要给新员工做培训。请帮我做一份关于梯子安全使用的PPT。"}, "梯子安全使用"},
      {{"I have to run a safety training by Friday. Could you make slides about ladder safety?"}, "Ladder safety"},
      {{"Ich muss bis Freitag eine Schulung vorbereiten. Kannst du Folien über Leitersicherheit machen?"}, "Leitersicherheit"},
      {{"ผมต้องทำสไลด์เรื่องการใช้บันไดอย่างปลอดภัยให้พนักงานใหม่ดูภายในวันพุธ"}, "การใช้บันไดอย่างปลอดภัย"},
      // A duty that names the deck and its subject, with no other asking after it, asks.
      {{"I have to make slides about ladder safety by Friday. Thanks in advance!"}, "Ladder safety"},
  });
}

// A relative clause stands between the label and its copula, so the value starts after "is" and
// not right after "topic". In the Vietnamese case "là" also occurs in the sentence before, where
// it introduces the speaker and not the subject.
TEST(PlannerReadsSurroundings, ALabelKeepsItsValueWhenWhoAsksSaysTheyChoseIt) {
  planner_testing::expect_reads({
      {{"Em là sinh viên năm 2, tuần sau phải thuyết trình. Chủ đề mình chọn là Lịch sử nhạc jazz."}, "Lịch sử nhạc jazz"},
      {{"I am a student and have to present next week. The topic I picked is the history of jazz."}, "The history of jazz"},
      {{"Tengo que presentar la semana que viene. El tema que elegí es la historia del jazz."}, "La historia del jazz"},
      {{"Saya harus presentasi minggu depan. Topik yang saya pilih adalah sejarah jazz."}, "Sejarah jazz"},
      {{"Je dois présenter la semaine prochaine. Le sujet que j'ai choisi est l'histoire du jazz."}, "L'histoire du jazz"},
  });
}

// The comma and the question mark would otherwise split the title. Here "という" or "라는" right after
// the mark ties the whole question to the word for theme, and the mark itself is dropped from the
// subject.
TEST(PlannerReadsSurroundings, AQuestionThatAQuotingWordNamesIsTheWholeSubject) {
  planner_testing::expect_reads({
      {{"朝型と夜型、どちらが健康的か？というテーマでスライドを作ってください。"}, "朝型と夜型、どちらが健康的か"},
      {{"전기차와 하이브리드, 뭐가 나을까?라는 주제로 발표 자료 만들어 줘."}, "전기차와 하이브리드, 뭐가 나을까"},
      // A question of its own before the asking is no title.
      {{"猫と犬、どちらが飼いやすい？ペットの選び方についてスライドを作ってください。"}, "ペットの選び方"},
  });
}

TEST(PlannerReadsSurroundings, WhatIsLeftOfAClauseOfListenersAndUseIsNoPoint) {
  // After the subject come points, slide count, language code and listeners. Listeners lose the
  // words that mark them: "상인회 앞에서" gives "상인회". The remaining "설명용" must not become a point,
  // though "조리용 버너" with the same ending "용" is one.
  planner_testing::expect_reads({
      {{"전통 시장 활성화 — 10장, 상인회 앞에서 설명용. 주요 내용: 주차장, 온라인 판매, 축제"}, {},
       Points{"주차장", "온라인 판매", "축제"}, 10, "ko", "상인회"},
      {{"도서관 독서 모임에 대한 자료를 만들어 주실 수 있나요?", "신입 회원들에게 설명할 때 쓰려고요."}, {}, Points{}, {}, {}, "신입 회원들"},
      {{"家庭菜園について", "町内会の皆さんに向けて説明します。"}, {}, Points{}, {}, {}, "町内会の皆さん"},
      // A noun of use inside an item stays.
      {{"캠핑 장비 소개 발표 자료 만들어 줘. 내용: 텐트, 조리용 버너, 침낭"}, {}, Points{"텐트", "조리용 버너", "침낭"}},
  });
}

// An infinitive parts the label noun from its colon. Each message also opens with a subject label
// that has a colon too, so the two labels must fill different places, with the slide count between
// them read as neither.
TEST(PlannerReadsSurroundings, ALabelOfTheListWithWhatIsToBeDoneWithItStillLabelsIt) {
  planner_testing::expect_reads({
      {{"Tema: los volcanes. Haz 8 diapositivas. Puntos a tratar: magma, erupciones, ceniza."}, "Los volcanes",
       Points{"magma", "erupciones", "ceniza"}},
      {{"Sujet : les volcans. Fais 8 diapos. Points à aborder : magma, éruptions, cendres."}, "Les volcans",
       Points{"magma", "éruptions", "cendres"}},
      {{"Topic: volcanoes. Make 8 slides. Points to cover: magma, eruptions, ash."}, "Volcanoes", Points{"magma", "eruptions", "ash"}},
  });
}

// Before "資料" the noun goes together with the "の" that joins it: "市民農園プロジェクトの紹介資料" gives
// "市民農園プロジェクト". Before "スライド" it stays, and cutting it from "自己紹介" would leave only "自己".
TEST(PlannerReadsSurroundings, ANounOfIntroducingWrittenOnToMaterialsIsNoPartOfTheSubject) {
  planner_testing::expect_reads({
      {{"市民農園プロジェクトの紹介資料がほしいです。"}, "市民農園プロジェクト"},
      {{"新しい給食システムの説明資料を作ってください。"}, "新しい給食システム"},
      // Before another kind, the noun of introducing is the subject's own.
      {{"地域の防災訓練の紹介スライドを作ってください。"}, "地域の防災訓練の紹介"},
      // Written on as one word, it is the subject's own.
      {{"自己紹介スライドを作って"}, "自己紹介"},
  });
}

// The same "पर" also follows the subject in "चाय पर" and ends the lead-in "खास तौर पर", so only
// the one after the last item closes the list. The third case has none there, and its verb of
// including ends the list instead.
TEST(PlannerReadsSurroundings, TheHindiPostpositionOfWhatIsDweltOnClosesTheList) {
  planner_testing::expect_reads({
      {{"चाय पर प्रेजेंटेशन बनाइए। खास तौर पर पत्ती, पानी और उबालने का समय पर"}, {}, Points{"पत्ती", "पानी", "उबालने का समय"}},
      {{"चाय पर प्रेजेंटेशन बनाइए। खास तौर पर पत्ती, पानी और समय पर ध्यान दें।"}, {}, Points{"पत्ती", "पानी", "समय"}},
      {{"चाय पर प्रेजेंटेशन बनाइए। पत्ती, पानी और समय शामिल करें।"}, {}, Points{"पत्ती", "पानी", "समय"}},
  });
}

// A colon inside the quotes is part of the title and not a label, so the words after it become
// neither the subject alone nor points. The quotation marks are dropped, even where Korean "라는" is
// attached to the closing one.
TEST(PlannerReadsSurroundings, AQuotedTitleNamedByItsNameAfterItIsWhole) {
  planner_testing::expect_reads({
      {{"'पेड़ लगाओ: हरियाली बढ़ाओ' नाम से 5 स्लाइड्स बनाइए।"}, "पेड़ लगाओ: हरियाली बढ़ाओ", Points{}, 5},
      {{"'पेड़ लगाओ' शीर्षक से 5 स्लाइड्स बनाइए।"}, "पेड़ लगाओ", Points{}, 5},
      {{"'나무 심기: 초록 도시'라는 이름으로 발표 자료 5장 만들어 줘"}, "나무 심기: 초록 도시", Points{}, 5},
      {{"'Ağaç dik: yeşil şehir' adıyla 5 slayt hazırla"}, "Ağaç dik: yeşil şehir", Points{}, 5},
  });
}

// The first two cases would yield the museum or the visitor centre if the place were taken for a
// subject. In the Polish case a colon follows "na temat" inside the request, and the subject runs
// from there to the full stop, before the slide count.
TEST(PlannerReadsSurroundings, ATalkToldOfWithOnlyWherePlaceItIsNamesNoSubjectAndTheLabelAfterDoes) {
  planner_testing::expect_reads({
      {{"Hallo! Ich halte nächste Woche einen Vortrag im Naturkundemuseum.", "Thema ist Pilze im Herbst"}, "Pilze im Herbst"},
      {{"Hi! I'm giving a talk at the visitor centre next week.", "The topic is autumn mushrooms"}, "Autumn mushrooms"},
      // With its own subject the talk names it, wherever it is given.
      {{"Hi! I'm giving a talk on autumn mushrooms next week."}, "Autumn mushrooms"},
      {{"Potrzebuję prezentacji na temat: grzyby jesienią. 8 slajdów."}, "Grzyby jesienią"},
  });
}

// The same joiner gives one item or two depending on what follows it: "conservar" is a second
// infinitive under "cómo", while "su historia" is a noun phrase. Splitting at every "y" or "et"
// would leave a bare verb as a point.
TEST(PlannerReadsSurroundings, TwoInfinitivesOfOneQuestionOfHowAreOneItem) {
  planner_testing::expect_reads({
      {{"Diapositivas sobre el té. Incluye: variedades, cómo preparar y conservar, historia"}, {},
       Points{"variedades", "cómo preparar y conservar", "historia"}},
      {{"Des diapos sur le thé. Inclure : comment infuser et conserver, les variétés"}, {},
       Points{"comment infuser et conserver", "les variétés"}},
      // A noun after the joiner is an item of its own.
      {{"Diapositivas sobre el té. Incluye: cómo se hace y su historia"}, {}, Points{"cómo se hace", "su historia"}},
      {{"Slides on tea. Cover how to brew and history"}, {}, Points{"how to brew", "history"}},
  });
}

}  // namespace
}  // namespace tessaron::service
