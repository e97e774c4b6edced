// Who watches, named in a sentence that goes on to what follows from them ("…, so in German"), or as the
// subject of a verb of watching or a copula, with what is said around them taken off.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsListenerReasons, ListenersGivenAsTheReasonForALanguageStayTheListeners) {
  planner_testing::expect_reads({
      {{"Prépare une présentation sur la lavande de Provence. Ce sera pour des acheteurs japonais, alors fais-la en japonais."},
       "La lavande de Provence", std::nullopt, std::nullopt, "ja", "des acheteurs japonais"},
      {{"Quiero una presentación sobre el aceite de oliva. Está dirigida a profesores de Oporto, por eso hazla en portugués."},
       "El aceite de oliva", std::vector<std::string>{}, std::nullopt, "pt", "profesores de Oporto"},
      {{"Quero 8 slides sobre a pesca artesanal. O público serão turistas alemães, por isso em alemão, por favor."}, "A pesca artesanal",
       std::vector<std::string>{}, 8, "de", "turistas alemães"},
      {{"Maak een presentatie over windmolens. Die is bedoeld voor Spaanse studenten, daarom graag in het Spaans."}, "Windmolens",
       std::vector<std::string>{}, std::nullopt, "es", "Spaanse studenten"},
      {{"Erstelle eine Präsentation über Windkraft an der Küste. Sie ist für Lehrerinnen aus Polen, deshalb bitte auf Französisch."},
       "Windkraft an der Küste", std::vector<std::string>{}, std::nullopt, "fr", "Lehrerinnen aus Polen"},
      {{"Сделай презентацию про Алтай. Слушать будут туристы из Германии, поэтому на немецком."}, "Алтай",
       std::vector<std::string>{}, std::nullopt, "de", "туристы из Германии"},
      {{"Preciso de uma apresentação sobre o Carnaval. Vai ser para investidores franceses, então em francês."}, "O Carnaval",
       std::vector<std::string>{}, std::nullopt, "fr", "investidores franceses"},
      {{"做一个关于长城的PPT。是给美国游客看的，所以用英文。"}, "长城", std::vector<std::string>{}, std::nullopt, "en", "美国游客"},
      {{"Fammi una presentazione sul caffè espresso. È per dei turisti giapponesi, quindi in inglese per favore."}, std::nullopt,
       std::vector<std::string>{}, std::nullopt, "en", "dei turisti giapponesi"},
      {{"Làm thuyết trình về áo dài, cho khách du lịch Nhật xem nên làm bằng tiếng Nhật nhé."}, "Áo dài", std::vector<std::string>{},
       std::nullopt, "ja", "khách du lịch Nhật"},
      // The reason opened by who asks ("car je …", "weil ich …") is neither a point nor part of the listeners' clause.
      {{"Je fais un exposé sur les volcans : lave, cendres. 6 diapositives, en espagnol car je déménage à Valence."},
       "Les volcans", std::vector<std::string>{"lave", "cendres"}, 6, "es"},
      {{"Ein Vortrag über Gletscher: Entstehung, Schmelze. 5 Folien, auf Englisch, weil ich ihn in Oslo halte."},
       "Gletscher", std::vector<std::string>{"Entstehung", "Schmelze"}, 5, "en"},
      {{"Make a deck on Dutch cheese. Our viewers are buyers from Korea, so please do it in Korean."}, "Dutch cheese",
       std::vector<std::string>{}, std::nullopt, "ko", "buyers from Korea"},
      {{"Eine Präsentation über Bier. Zuschauen werden Gäste aus Japan, deshalb auf Japanisch."}, "Bier", std::vector<std::string>{},
       std::nullopt, "ja", "Gäste aus Japan"},
      {{"Fais une présentation sur le thé. Elle s’adresse à des étudiants étrangers, donc en anglais."}, "Le thé",
       std::vector<std::string>{}, std::nullopt, "en", "des étudiants étrangers"},
      {{"Mach eine Präsentation über Tee. Die Präsentation richtet sich an Studierende aus Spanien."}, "Tee", std::vector<std::string>{},
       std::nullopt, "de", "Studierende aus Spanien"},
      // A verb of addressing inside the subject names no listeners.
      {{"Une présentation sur comment on s’adresse à des clients difficiles"}, std::nullopt, std::nullopt, std::nullopt, "fr", nullptr},
      {{"김치 발표 자료 만들어 줘. 청중이 프랑스 요리사들이라서 프랑스어로 해 줘."}, "김치", std::vector<std::string>{}, std::nullopt, "fr",
       "프랑스 요리사들"},
      {{"김치 발표 자료 만들어 줘. 듣는 사람은 일본 학생들이라서 일본어로 부탁해요."}, "김치", std::vector<std::string>{}, std::nullopt,
       "ja", "일본 학생들"},
      {{"Làm thuyết trình về trà. Bài này dành cho khách Hàn Quốc nên làm bằng tiếng Hàn nhé."}, "Trà", std::vector<std::string>{},
       std::nullopt, "ko", "khách Hàn Quốc"},
      {{"मुझे चाय पर एक प्रेजेंटेशन चाहिए। यह विदेशी मेहमानों के लिए है, इसलिए अंग्रेज़ी में बनाइए।"}, std::nullopt, std::vector<std::string>{},
       std::nullopt, "en", "विदेशी मेहमानों"},
      // A reason that names no listeners is no content and no audience.
      {{"김치 발표 자료 만들어 줘. 프랑스 요리사들이라서 프랑스어로 해 줘."}, "김치", std::vector<std::string>{}, std::nullopt, "fr",
       nullptr},
      {{"A deck on tacos please. Half of them are from Mexico, so please write it in Spanish."}, "Tacos", std::vector<std::string>{},
       std::nullopt, "es", nullptr},
      {{"Presentación sobre la paella. La mayoría de nosotros creció en Valencia, así que hazla en inglés."}, "La paella",
       std::vector<std::string>{}, std::nullopt, "en", nullptr},
      {{"Most of them speak Spanish so do it in Spanish. A deck on tacos."}, "Tacos", std::vector<std::string>{}, std::nullopt, "es",
       nullptr},
      // After the language, the reason may name them by a verb of watching or of showing to them.
      {{"A deck about maple syrup.", "Do it in French, because our visitors from Lyon will watch it."}, std::nullopt,
       std::vector<std::string>{}, std::nullopt, "fr", "our visitors from Lyon"},
      {{"Làm slide về cà phê sữa đá.", "Làm bằng tiếng Anh nha, tại vì sẽ chiếu cho du học sinh xem."}, std::nullopt,
       std::vector<std::string>{}, std::nullopt, "en", "du học sinh"},
      // The deck as the subject of a passive of showing leaves nothing behind.
      {{"Slides about maple syrup.", "It will be shown to the sugar shack staff."}, std::nullopt, std::vector<std::string>{},
       std::nullopt, "en", "the sugar shack staff"},
      {{"Gör en presentation om lönnsirap. Den ska visas för föreningen."}, std::nullopt, std::vector<std::string>{}, std::nullopt,
       "en", "föreningen"},
  });
}

TEST(PlannerReadsListenerReasons, WatchersAsTheSubjectOfWatchingOrACopulaKeepOnlyThemselves) {
  planner_testing::expect_reads({
      {{"मुझे सौर ऊर्जा पर एक प्रेजेंटेशन चाहिए। इसे गाँव के किसान देखेंगे।"}, std::nullopt, std::nullopt, std::nullopt, "hi", "गाँव के किसान"},
      {{"मुझे योग पर एक प्रेजेंटेशन चाहिए। दर्शक नर्सें और डॉक्टर होंगे।"}, std::nullopt, std::nullopt, std::nullopt, "hi",
       "नर्सें और डॉक्टर"},
      {{"Bisa buat presentasi tentang batik?", "Nanti ditonton ibu-ibu arisan."}, "Batik", std::nullopt, std::nullopt, "id",
       "ibu-ibu arisan"},
      {{"Thuyết trình về cà phê Việt Nam.", "Cho khách du lịch Hàn Quốc xem, 8 slide."}, std::nullopt, std::nullopt, 8, "vi",
       "khách du lịch Hàn Quốc"},
      {{"ช่วยทำสไลด์เรื่องการออมเงินให้พนักงานใหม่ หน่อยนะครับ 9 สไลด์"}, "การออมเงิน", std::nullopt, 9, "th", "พนักงานใหม่"},
      {{"อยากได้พรีเซนเทชันเรื่องกาแฟไทย", "คนดูเป็นนักเรียนต่างชาติ ช่วยทำเป็นภาษาอังกฤษนะคะ"}, std::nullopt, std::nullopt, std::nullopt,
       "en", "นักเรียนต่างชาติ"},
      {{"北海道の温泉についてのスライドを作ってください。見るのはフランスの取引先なので、フランス語で作ってください。"}, "北海道の温泉", std::nullopt,
       std::nullopt, "fr", "フランスの取引先"},
      {{"Сделай презентацию про грибы.", "Смотреть будут школьники."}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       "школьники"},
      {{"做一个关于茶的PPT，大学新生会看。"}, "茶", std::vector<std::string>{}, std::nullopt, "zh", "大学新生"},
      {{"做一个关于茶的PPT。家长们要来看。"}, "茶", std::vector<std::string>{}, std::nullopt, "zh", "家长们"},
      {{"ทำสไลด์เรื่องชาไทย", "นักเรียนต่างชาติจะดูค่ะ"}, "ชาไทย", std::nullopt, std::nullopt, "th", "นักเรียนต่างชาติ"},
      {{"Gör en presentation om te. Målgruppen är nya medarbetare."}, std::nullopt, std::vector<std::string>{}, std::nullopt,
       std::nullopt, "nya medarbetare"},
      // Near-misses: a verb that only starts as one of watching ("จะดูแล": will take care of), a participle of seeing inside
      // the subject, a label word inside the subject.
      {{"ทำสไลด์เรื่องวิธีที่จะดูแลสุขภาพ"}, "วิธีที่จะดูแลสุขภาพ", std::nullopt, std::nullopt, "th", nullptr},
      {{"The universe as seen by Hubble: a deck of 6 slides"}, "The universe as seen by Hubble", std::nullopt, 6, "en", nullptr},
      {{"The public transport of Vienna, a short deck please"}, "The public transport of Vienna", std::nullopt, std::nullopt, "en",
       nullptr},
  });
}

TEST(PlannerReadsListenerReasons, WhatIsSaidAroundListenersAfterAWordOfPurposeIsNoPartOfThem) {
  planner_testing::expect_reads({
      // What they use it for closes the clause of whom it is given to.
      {{"帮我做个关于短视频运营的PPT，给门店店员上课用。"}, "短视频运营", std::nullopt, std::nullopt, "zh", "门店店员"},
      {{"给初一的学生讲作用力，做6页PPT"}, std::nullopt, std::nullopt, 6, "zh", "初一的学生"},
      // How the deck should be, after a word of purpose, names no one; kinship before people opens them.
      {{"Làm thuyết trình về trồng lúa, 8 slide thôi cho ngắn gọn."}, "Trồng lúa", std::nullopt, 8, "vi", nullptr},
      {{"Giúp mình làm thuyết trình về nuôi cá cho bà con ngư dân ở Phú Quốc, 6 slide thôi cho dễ hiểu."}, "Nuôi cá", std::nullopt,
       6, "vi", "bà con ngư dân ở Phú Quốc"},
      {{"Giúp mình làm thuyết trình về trồng lúa cho học sinh lớp 5, 8 slide thôi cho dễ hiểu."}, "Trồng lúa", std::nullopt, 8,
       "vi", "học sinh lớp 5"},
      // An interjection and a conjunction that open the answer; a word that only starts like one stays.
      {{"부산 야경 발표 자료 만들어 줘. 6장.", "아 참 그리고 베트남 바이어들한테 발표할 거라서 영어로 부탁해"}, "부산 야경",
       std::vector<std::string>{}, 6, "en", "베트남 바이어들"},
      {{"Make a deck about kites.", "Oh and it is for my nephews"}, "Kites", std::nullopt, std::nullopt, "en", "my nephews"},
      {{"분리수거 요령 슬라이드 만들어 주세요. 아파트 주민들이 볼 거예요."}, std::nullopt, std::nullopt, std::nullopt, "ko", "아파트 주민들"},
  });
}

TEST(PlannerReadsListenerReasons, ALanguageAskedAfterAContrastOrBeforeACountIsRead) {
  planner_testing::expect_reads({
      {{"ช่วยทำสไลด์เรื่องผ้าไหมไทย", "แต่อยากได้เป็นภาษาญี่ปุ่นครับ"}, "ผ้าไหมไทย", std::vector<std::string>{}, std::nullopt, "ja"},
      {{"ช่วยทำสไลด์เรื่องผ้าไหมไทย", "ผู้ฟังเป็นนักธุรกิจจากเกาหลี แต่อยากได้เป็นภาษาญี่ปุ่นครับ 8 สไลด์"}, "ผ้าไหมไทย", std::nullopt, 8, "ja",
       "นักธุรกิจจากเกาหลี"},
      {{"Làm thuyết trình về phở, nhưng bằng tiếng Anh nhé."}, "Phở", std::vector<std::string>{}, std::nullopt, "en"},
      {{"Buat presentasi tentang kopi Aceh, tapi dalam bahasa Inggris ya."}, "Kopi Aceh", std::vector<std::string>{}, std::nullopt,
       "en"},
      {{"A deck on Roman roads, but in French."}, "Roman roads", std::vector<std::string>{}, std::nullopt, "fr"},
      {{"A deck about Lisbon trams in Portuguese please, 8 slides"}, "Lisbon trams", std::nullopt, 8, "pt"},
      // A word that only starts as a contrast does, and a postposition that is one elsewhere, stay.
      {{"ช่วยแต่งสไลด์เรื่องผ้าไหมไทย"}, std::nullopt, std::nullopt, std::nullopt, "th"},
      {{"A talk for men in Spanish about heart health"}, "Heart health", std::nullopt, std::nullopt, "es", "men"},
  });
}

TEST(PlannerReadsListenerReasons, ListenersOfAHeadingEndAtItsColon) {
  planner_testing::expect_reads({
      {{"Präsentation für die neuen Praktikanten: Datenschutz im Büro"}, "Datenschutz im Büro", std::vector<std::string>{},
       std::nullopt, "de", "die neuen Praktikanten"},
      {{"Presentasi untuk siswa kelas 4: Siklus Air"}, "Siklus Air", std::vector<std::string>{}, std::nullopt, "id", "siswa kelas 4"},
      {{"A presentation for first-year nurses: Hand hygiene"}, "Hand hygiene", std::vector<std::string>{}, std::nullopt, "en",
       "first-year nurses"},
      {{"Une présentation pour les nouveaux bénévoles : le tri des dons"}, "Le tri des dons", std::vector<std::string>{}, std::nullopt,
       "fr", "les nouveaux bénévoles"},
      {{"Hi, ich brauche eine Präsentation für Quereinsteiger: Grundlagen der Buchhaltung.", "Mach 12 Folien draus."},
       "Grundlagen der Buchhaltung", std::nullopt, 12, "de", "Quereinsteiger"},
      {{"Hallo, ich bin Lehrerin und brauche eine Präsentation für Quereinsteiger: Grundlagen der Buchhaltung.", "Mach 12 Folien draus."},
       "Grundlagen der Buchhaltung", std::vector<std::string>{}, 12, "de", "Quereinsteiger"},
      {{"I run a gym and need a deck for new members: safe lifting basics"}, "Safe lifting basics", std::vector<std::string>{},
       std::nullopt, "en", "new members"},
      // No kind before the phrase: it and its colon are the subject's own; a marker after the listeners ends them first.
      {{"Recipes for summer: cold soups and salads, 6 slides"}, "Recipes for summer", std::vector<std::string>{"cold soups", "salads"}, 6,
       "en", nullptr},
      {{"A presentation for my team on goals: Q3 and Q4"}, "Goals", std::vector<std::string>{"Q3", "Q4"}, std::nullopt, "en",
       "my team"},
  });
}

TEST(PlannerReadsListenerReasons, ListenersKeepTheirOwnPlaceAndQualifier) {
  planner_testing::expect_reads({
      // A place of their own after them, a possessive opening it.
      {{"Could you help me with a presentation for the nurses at my clinic?"}, std::nullopt, std::nullopt, std::nullopt, "en",
       "the nurses at my clinic"},
      // A phrase of "with" closing the clause says which of them.
      {{"Quero fazer uma apresentação sobre alimentação para utentes com mais de 70 anos."}, "Alimentação", std::nullopt, std::nullopt,
       "pt", "utentes com mais de 70 anos"},
      {{"A deck on exercise for adults with back pain"}, "Exercise", std::nullopt, std::nullopt, "en", "adults with back pain"},
      {{"A deck on exercise for adults with multiple sclerosis"}, "Exercise", std::nullopt, std::nullopt, "en",
       "adults with multiple sclerosis"},
      {{"Eine Präsentation über Ernährung für Menschen mit Diabetes"}, "Ernährung", std::nullopt, std::nullopt, "de",
       "Menschen mit Diabetes"},
      // A noun of a group names people when its members do.
      {{"Prépare une présentation sur la lavande. Ce sera pour un groupe d'acheteurs japonais."}, "La lavande", std::nullopt,
       std::nullopt, "fr", "un groupe d'acheteurs japonais"},
      {{"Presentación sobre el vino para un grupo de turistas alemanes"}, "El vino", std::nullopt, std::nullopt, "es",
       "un grupo de turistas alemanes"},
      {{"A deck on the team of the year for my club"}, "The team of the year", std::nullopt, std::nullopt, "en", "my club"},
      // Near-misses: what the deck holds, and a count, are no qualifier of them.
      {{"A deck on exercise for adults with lots of pictures, please"}, std::nullopt, std::nullopt, std::nullopt, "en", "adults"},
      {{"Eine Präsentation über Ernährung für Schüler mit vielen Bildern"}, std::nullopt, std::nullopt, std::nullopt, "de", "Schüler"},
      {{"A deck on exercise for adults with 5 slides"}, "Exercise", std::nullopt, 5, "en", "adults"},
  });
}

TEST(PlannerReadsListenerReasons, AJapaneseClauseQualifyingTheListenersGoesWithThem) {
  planner_testing::expect_reads({
      {{"味噌の作り方についてのスライドを作ってください。工場見学に来る小学生向けです。"}, "味噌の作り方", std::vector<std::string>{},
       std::nullopt, "ja", "工場見学に来る小学生"},
      {{"東京に住む留学生向けのスライドを作ってください。テーマは防災です。"}, "防災", std::nullopt, std::nullopt, "ja", "東京に住む留学生"},
      // A subject's marker before them, and a particle with no verb after it, end them.
      {{"防災についての新入社員向けスライドを作ってください。"}, "防災", std::nullopt, std::nullopt, "ja", "新入社員"},
      {{"地震に強い家についてのスライドを作ってください。"}, "地震に強い家", std::nullopt, std::nullopt, "ja", nullptr},
  });
}

TEST(PlannerReadsListenerReasons, PolitenessAndWhomOneAsksAfterTheListenersAreNotThem) {
  planner_testing::expect_reads({
      {{"Buat presentasi tentang teh untuk karyawan baru ya kak"}, "Teh", std::nullopt, std::nullopt, "id", "karyawan baru"},
      {{"Làm thuyết trình về trà cho nhân viên mới nhé bạn"}, "Trà", std::nullopt, std::nullopt, "vi", "nhân viên mới"},
      {{"Haz una presentación sobre el té para los alumnos de tercero porfa"}, "El té", std::nullopt, std::nullopt, "es",
       "los alumnos de tercero"},
      // Near-misses: a word of address that is the listeners, or one inside them.
      {{"Làm thuyết trình về trà cho các em"}, "Trà", std::nullopt, std::nullopt, "vi", "các em"},
      {{"Buat presentasi tentang teh untuk guru dan kak pembina"}, "Teh", std::nullopt, std::nullopt, "id", "guru dan kak pembina"},
  });
}

}  // namespace
}  // namespace tessaron::service
