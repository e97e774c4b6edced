// Who watches named by a label and its copula, by the verb that shows the deck to them, and the reason given
// after the language asked for, none of which is content.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

// Reasons follow the language after a dash, a full stop, a comma or a joining word such as
// "porque", "car" or "as". Points{} makes a row fail if one leaks in, as "the families there are
// from Peru" would. The later rows guard the other side: "Tea is popular in China and India" comes
// after a language too, yet stays as points, so dropping whatever follows a language would break
// them.
TEST(PlannerReadsAudienceLabels, ReasonSaidAfterTheLanguageIsNoContent) {
  // A row holds the messages in order, then the expected topic, points, slide count, language and
  // audience. Points{} demands an empty list, while std::nullopt gives no expected value. The
  // language is the one the deck should be in: a Spanish request with "toda en francés" expects
  // "fr", while "naranjas mandarinas" asks for none and keeps "es".
  planner_testing::expect_reads({
      {{"I'd like a deck on bread baking for my neighbours.", "Put everything in Spanish — the families there are from Peru."},
       "Bread baking", Points{}, std::nullopt, "es", "my neighbours"},
      {{"Necesito 6 diapositivas sobre el cultivo de setas para los socios del club.", "Mejor toda en francés, el club es de Bruselas."},
       "El cultivo de setas", Points{}, 6, "fr", "los socios del club"},
      {{"Quero uns slides, em francês porque o clube é de Montreal, sobre horta: regas, sementes, adubo."}, "Horta",
       Points{"regas", "sementes", "adubo"}, std::nullopt, "fr"},
      {{"Pão caseiro — 5 slides — público: vizinhos do bairro", "Faz tudo em alemão. Temos alunos de Berlim."},
       "Pão caseiro", Points{}, 5, "de", "vizinhos do bairro"},
      {{"Vorrei una presentazione sulla vela.", "Sarebbe meglio farla in spagnolo, grazie. 8 slide."}, "Vela", Points{}, 8, "es"},
      {{"Fais une présentation sur le compost en anglais, car nos voisins sont irlandais."}, "Le compost", Points{}, std::nullopt, "en"},
      {{"A deck on kayaking: paddles, rescue. Make it in French as the club is from Lyon."}, "Kayaking",
       Points{"paddles", "rescue"}, std::nullopt, "fr"},
      {{"أحتاج عرضاً عن تربية النحل", "الجمهور: طلاب من السنغال، من الأفضل أن تكون بالفرنسية"}, std::nullopt, Points{}, std::nullopt,
       "fr", "طلاب من السنغال"},
      {{"Tolong buat presentasi tentang kopi Gayo.", "Yang hadir nanti tamu dari Beijing, jadi pakai bahasa Mandarin saja."},
       "Kopi Gayo", Points{}, std::nullopt, "zh", "tamu dari Beijing"},
      {{"社内研修で海外スタッフに見せるので、英語で防災の基本についてスライドを8枚作ってください。"}, "防災の基本", Points{}, 8, "en",
       "海外スタッフ"},
      {{"영어로 된 안전 교육 슬라이드 7장 만들어 주세요."}, "안전 교육", Points{}, 7, "en"},
      {{"織物についてのスライドが必要です。", "フランス語でお願いします。"}, "織物", Points{}, std::nullopt, "fr"},
      // A verb of using the language asks for it; a subject about using one stays the subject.
      {{"Làm bài thuyết trình về gốm sứ.", "Dùng tiếng Anh nhé."}, "Gốm sứ", Points{}, std::nullopt, "en", nullptr},
      {{"Haz una presentación sobre la cerámica.", "Usa el francés, por favor."}, "La cerámica", Points{}, std::nullopt, "fr", nullptr},
      {{"Làm bài thuyết trình về cách dùng tiếng Anh khi đi du lịch"}, "Cách dùng tiếng Anh khi đi du lịch", Points{}, std::nullopt,
       "vi"},
      // A language that qualifies the subject is no language asked for.
      {{"영어로 된 책 읽기에 대한 발표 자료 만들어 주세요."}, "영어로 된 책 읽기", Points{}, std::nullopt, "ko"},
      {{"英語の本の読み方についてのスライドを作ってください。"}, "英語の本の読み方", Points{}, std::nullopt, "ja"},
      // A statement that names content, or one after no language asked for, stays.
      {{"A deck on tea in English. Tea is popular in China and India."}, "Tea", Points{"Tea is popular in China", "India"},
       std::nullopt, "en"},
      {{"Eine Präsentation über Tee auf Englisch: Sorten, Zubereitung, Geschichte."}, "Tee", Points{"Sorten", "Zubereitung", "Geschichte"},
       std::nullopt, "en"},
      {{"Hazme una presentación sobre naranjas mandarinas."}, "Naranjas mandarinas", Points{}, std::nullopt, "es"},
  });
}

// The label and whatever links it to the people must both go, so the audience starts at the people
// themselves. The link may be a verb ("will be", "budou"), "ce" with its verb, a pronoun, or just
// a comma or colon. An article that belongs to the people stays, as in "des infirmières".
TEST(PlannerReadsAudienceLabels, LabelOfWhoWatchesWithItsCopula) {
  // One sentence can fill two fields: "Ten slides please, and the audience will be volunteers from
  // the food bank" gives 10 and the volunteers, with no point left over. In the Thai row the
  // second message replaces the schoolchildren of the first with the teachers, and the polite
  // ending is cut from them.
  planner_testing::expect_reads({
      {{"A deck on saving water. Ten slides please, and the audience will be volunteers from the food bank."}, "Saving water", Points{},
       10, "en", "volunteers from the food bank"},
      {{"Une présentation sur les abeilles. Le public, ce seront des infirmières."}, "Les abeilles", Points{}, std::nullopt, "fr",
       "des infirmières"},
      {{"Une présentation sur les abeilles. Le public ce sont des retraités."}, "Les abeilles", Points{}, std::nullopt, "fr",
       "des retraités"},
      {{"Una charla sobre el sueño. El público, padres de alumnos."}, "El sueño", Points{}, std::nullopt, "es", "padres de alumnos"},
      {{"Prezentace o včelách. Posluchači budou hasiči z okolních obcí."}, std::nullopt, Points{}, std::nullopt, std::nullopt,
       "hasiči z okolních obcí"},
      {{"Prezentace o včelách. Diváci: rodiče žáků."}, std::nullopt, Points{}, std::nullopt, std::nullopt, "rodiče žáků"},
      {{"Prezentacja o pszczołach. Słuchacze to emeryci z naszego osiedla."}, std::nullopt, Points{}, std::nullopt, std::nullopt,
       "emeryci z naszego osiedla"},
      {{"أحتاج عرضاً عن صناعة الصابون", "الجمهور هم طلاب الكيمياء."}, std::nullopt, Points{}, std::nullopt, "en", "طلاب الكيمياء"},
      {{"Eine Präsentation über Bienen.", "Zielgruppe: Austauschschüler aus Spanien. Bitte alles auf Spanisch."}, "Bienen", Points{},
       std::nullopt, "es", "Austauschschüler aus Spanien"},
      // Words for viewers label them as well, and a change names the new ones.
      {{"ทำสไลด์เรื่องการปลูกผักสวนครัว สำหรับเด็กประถม", "ขอเปลี่ยนคนดูเป็นครูในโรงเรียนนะคะ"}, std::nullopt, Points{}, std::nullopt,
       "th", "ครูในโรงเรียน"},
      {{"Làm slide về trồng rau sạch.", "Người xem là nông dân trẻ."}, std::nullopt, Points{}, std::nullopt, "vi", "nông dân trẻ"},
      // The word as a noun of the subject is no label.
      {{"A deck on the public sector, and the budget is tight"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

// The verb, the mark that ties the people to it and a time such as "tomorrow" are all cut, and
// only the people remain. A contraction goes whole, article included, so "pros pais da creche"
// gives "pais da creche", while "para os sócios" keeps its separate article and gives "os sócios".
TEST(PlannerReadsAudienceLabels, VerbOfShowingBeforeTheListenersIsNoContent) {
  // The mark that counts is the one next to the verb. In "体験会に参加する親子に見せます" the first "に" belongs
  // to the clause describing the families, so cutting there would lose "体験会に". A nationality among
  // the listeners sets no language either: "德国客户" leaves the deck in "zh", and the row with
  // teachers from Spain expects "es" because "西班牙语" is asked for as well.
  planner_testing::expect_reads({
      {{"Preciso de uma apresentação sobre abelhas.", "Vai ser pra mostrar pros pais da creche"}, "Abelhas", Points{}, std::nullopt, "pt",
       "pais da creche"},
      {{"Queria slides sobre abelhas", "pras senhoras do grupo de tricô"}, "Abelhas", Points{}, std::nullopt, "pt",
       "senhoras do grupo de tricô"},
      {{"Làm giúp mình 5 slide về trà, để trình bày cho khách du lịch ở khách sạn."}, "Trà", Points{}, 5, "vi",
       "khách du lịch ở khách sạn"},
      {{"Cho mình ba slide về trà, để giới thiệu với nhóm sinh viên trao đổi."}, "Trà", Points{}, std::nullopt, "vi",
       "nhóm sinh viên trao đổi"},
      {{"请帮我做一份关于茶文化的简报", "这是给西班牙来的老师看的，请用西班牙语"}, "茶文化", Points{}, std::nullopt, "es", "西班牙来的老师"},
      {{"请帮我做一份关于茶文化的简报", "要给德国客户看"}, "茶文化", Points{}, std::nullopt, "zh", "德国客户"},
      // Where or at what it is shown comes before whom, and is no point.
      {{"水泳のスライドを作ってください。", "夏祭りで子ども会の皆さんに見せます。"}, "水泳", Points{}, std::nullopt, "ja", "子ども会の皆さん"},
      {{"수영 발표 자료 만들어 주세요.", "여름 축제에서 어린이회 회원들에게 보여줄 거예요."}, "수영", Points{}, std::nullopt, "ko",
       "어린이회 회원들"},
      {{"養蜂の基本についてのスライドを作ってください。体験会に参加する親子に見せます。", "道具、巣箱、蜂蜜。7枚で。"}, "養蜂の基本",
       Points{"道具", "巣箱", "蜂蜜"}, 7, "ja", "体験会に参加する親子"},
      {{"금붕어 키우기 발표 자료 만들어 주세요", "도서관에 오는 어르신들한테 보여 드릴 거예요."}, "금붕어 키우기", Points{}, std::nullopt, "ko",
       "도서관에 오는 어르신들"},
      {{"¿Me haces una presentación sobre las tortugas? La voy a presentar a los dueños de las tiendas del mercado."}, "Las tortugas",
       Points{}, std::nullopt, "es", "los dueños de las tiendas del mercado"},
      {{"Preciso de uma apresentação sobre abelhas. Vou apresentar para os sócios da cooperativa de pesca."}, "Abelhas", Points{},
       std::nullopt, "pt", "os sócios da cooperativa de pesca"},
      {{"Make a deck on budgeting. I will present it to the team tomorrow."}, "Budgeting", Points{}, std::nullopt, "en", "the team"},
      {{"Quiero explicar a mis hijos cómo ahorrar"}, "Cómo ahorrar", std::nullopt, std::nullopt, "es", "mis hijos"},
      {{"ช่วยทำสไลด์เกี่ยวกับการทำขนมไทยหน่อย", "จะนำเสนอให้ลูกค้าชาวจีน ทำเป็นภาษาจีนได้ไหมคะ"}, "การทำขนมไทย", Points{}, std::nullopt,
       "zh", "ลูกค้าชาวจีน"},
      // What is shown is the subject where no one is shown it.
      {{"A deck on how to present data to a board"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

// The phrase runs on through a relative clause or a place and stops at the next thing asked for.
// The Thai rows show how fine the line is: a space before "ใน" joins a place to the elderly
// listeners, but in the list after a colon the same space separates "การชาร์จ" from "ในบ้าน" as
// two points.
TEST(PlannerReadsAudienceLabels, ListenersAfterForKeepWhatQualifiesThem) {
  // The Swedish bridge club row packs count, topic, language and listeners into one clause, and
  // "till" opens the listeners there. The last rows use "till" before a destination and before a
  // language, and their nullptr expects no audience. In "給學校家長會看" the "會" ends the noun "家長會", so
  // taking it as part of the verb would cut the listeners short.
  planner_testing::expect_reads({
      {{"Necesito una presentación sobre el huerto. Es para jubilados que viven en la residencia. Diez diapositivas."}, "El huerto",
       Points{}, 10, "es", "jubilados que viven en la residencia"},
      {{"Une présentation sur le fromage pour des élèves qui visitent la ferme."}, "Le fromage", Points{}, std::nullopt, "fr",
       "des élèves qui visitent la ferme"},
      {{"Ich brauche Folien zur Mülltrennung: Papier, Glas, Bio.", "Die Präsentation ist für unsere Kollegen in Wien, bitte auf Englisch."},
       "Mülltrennung", Points{"Papier", "Glas", "Bio"}, std::nullopt, "en", "unsere Kollegen in Wien"},
      {{"Gör 6 bilder om kompostering på tyska till vår bridgeklubb i Berlin."}, "Kompostering", Points{}, 6, "de",
       "vår bridgeklubb i Berlin"},
      {{"我想做一份關於垃圾分類的簡報，給學校家長會看。"}, "垃圾分類", Points{}, std::nullopt, "zh", "學校家長會"},
      {{"ทำสไลด์เรื่องการออมเงินให้ผู้สูงอายุ ในชุมชนริมคลอง 6 สไลด์ ประเด็นคือ บัญชี, ดอกเบี้ย, กลโกง"}, "การออมเงิน",
       Points{"บัญชี", "ดอกเบี้ย", "กลโกง"}, 6, "th", "ผู้สูงอายุ ในชุมชนริมคลอง"},
      {{"สไลด์เรื่องรถไฟฟ้า: การชาร์จ ในบ้าน และราคา"}, "รถไฟฟ้า", Points{"การชาร์จ", "ในบ้าน", "ราคา"}, std::nullopt, "th", nullptr},
      // A relative of a thing, a place that names the subject and a language after "till" name no listeners.
      {{"Una presentación sobre el cacao que crece en Ghana."}, "El cacao que crece en Ghana", Points{}, std::nullopt, "es", nullptr},
      {{"Gör en presentation om resan till Italien."}, "Resan till Italien", Points{}, std::nullopt, std::nullopt, nullptr},
      {{"Gör en presentation om bin.", "Översätt den till engelska."}, "Bin", Points{}, std::nullopt, "en", nullptr},
  });
}

// The words of "for" end the topic, and the people after them end at a colon, so a list behind
// them is still read as points. Numbers have to be told apart on the way: in "untuk anak kelas 3:
// celengan, jajan, bank. 6 slide" the 3 stays with the children's class and the 6 is the slide
// count.
TEST(PlannerReadsAudienceLabels, ListenersAfterForCloseTheSubject) {
  // A word for people is not enough to make an audience: "anak" in "gizi anak" has no word of
  // "for" before it and stays in the topic. Nor is "for" enough by itself, since "para la junta de
  // mañana" names a meeting by its day. That row checks just the language and the missing
  // audience.
  planner_testing::expect_reads({
      {{"Preciso de uma apresentação sobre arrumação do armazém para a equipa do turno da noite"}, "Arrumação do armazém", Points{},
       std::nullopt, "pt", "a equipa do turno da noite"},
      {{"Tolong buat slide soal menabung untuk anak kelas 3: celengan, jajan, bank. 6 slide."}, "Menabung",
       Points{"celengan", "jajan", "bank"}, 6, "id", "anak kelas 3"},
      {{"Il me faut des diapos sur l'hygiène au fournil pour des apprentis pâtissiers."}, "L'hygiène au fournil", Points{}, std::nullopt,
       "fr", "des apprentis pâtissiers"},
      {{"Mình cần 6 slide về phòng té ngã cho người nhà của các cụ: tay vịn, đèn ngủ."}, "Phòng té ngã", Points{"tay vịn", "đèn ngủ"}, 6,
       "vi", "người nhà của các cụ"},
      // People named inside the subject, or a meeting, are no listeners.
      {{"Presentasi tentang gizi anak: sayur, buah, susu."}, "Gizi anak", Points{"sayur", "buah", "susu"}, std::nullopt, "id", nullptr},
      {{"Necesito una presentación sobre el reciclaje para la junta de mañana."}, std::nullopt, std::nullopt, std::nullopt, "es", nullptr},
  });
}

// The occasion must end up neither as a point nor in place of the listeners, who may be named
// right after it. In the PTA row "PTAの総会で使います" is dropped, the next sentence gives the audience,
// and the points are exactly the three vegetables of the last message.
TEST(PlannerReadsAudienceLabels, GatheringWhereTheDeckIsShownIsNoContent) {
  // The cut can be smaller than a sentence. "Pour une soirée de l'association" shares its sentence
  // with the label that names the volunteers, and "bins, worms, for the annual meeting" must give
  // two points, not three. Removing words for meetings wherever they occur would break the last
  // row, whose topic begins with "会議".
  planner_testing::expect_reads({
      {{"家庭菜園についてスライドを作りたいです。", "PTAの総会で使います。聞き手は保護者の方々です。", "トマト、きゅうり、なす。8枚。"},
       "家庭菜園", Points{"トマト", "きゅうり", "なす"}, 8, "ja", "保護者の方々"},
      {{"自転車の交通ルールについての資料を作ってください", "部活の発表会で部員たちに見せます"}, "自転車の交通ルール", Points{},
       std::nullopt, "ja", "部員たち"},
      {{"텃밭 가꾸기에 대한 발표를 하려고 해요.", "동호회 정기 모임에서 쓸 거예요. 청중은 회원들입니다.", "내용: 토마토, 오이, 가지."},
       "텃밭 가꾸기", Points{"토마토", "오이", "가지"}, std::nullopt, "ko", "회원들"},
      {{"Bonsoir, pouvez-vous préparer des diapos sur le compost ?", "Pour une soirée de l'association, le public ce seront des bénévoles."},
       "Le compost", Points{}, std::nullopt, "fr", "des bénévoles"},
      {{"Necesito diapositivas sobre el huerto urbano.", "Para la asamblea de vecinos. Puntos: riego, semillas, compost."},
       "El huerto urbano", Points{"riego", "semillas", "compost"}, std::nullopt, "es"},
      // A gathering the subject is about stays.
      {{"Slides on composting: bins, worms, for the annual meeting"}, "Composting", Points{"bins", "worms"}, std::nullopt, "en"},
      {{"会議の進め方についてのスライドを作ってください。", "内容：議題、時間管理、議事録。"}, "会議の進め方", Points{"議題", "時間管理", "議事録"},
       std::nullopt, "ja"},
  });
}

}  // namespace
}  // namespace tessaron::service
