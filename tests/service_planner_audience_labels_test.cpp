// Who watches named by a label and its copula, by the verb that shows the deck to them, and the reason given
// after the language asked for, none of which is content.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAudienceLabels, ReasonSaidAfterTheLanguageIsNoContent) {
  planner_testing::expect_reads({
      {{"I'd like a deck on bread baking for my neighbours.", "Oh, and make the whole thing in Spanish — the street is mostly from Peru."},
       "Bread baking", Points{}, std::nullopt, "es", "my neighbours"},
      {{"Necesito 6 diapositivas sobre el cultivo de setas.", "Mejor hazla entera en alemán, el club es de Viena."}, "El cultivo de setas",
       Points{}, 6, "de", nullptr},
      {{"Preciso de slides, em espanhol porque os alunos são de Bogotá, sobre reciclagem: papel, vidro, plástico."}, "Reciclagem",
       Points{"papel", "vidro", "plástico"}, std::nullopt, "es"},
      {{"Pão caseiro — 5 slides — público: vizinhos do bairro", "Ah, faz em inglês, por favor. Temos vizinhos de Londres."},
       "Pão caseiro", Points{}, 5, "en", "vizinhos do bairro"},
      {{"Vorrei una presentazione sulla vela.", "Meglio farla in spagnolo. 8 slide."}, "Vela", Points{}, 8, "es"},
      {{"Fais une présentation sur le compost en anglais, car nos voisins sont irlandais."}, "Le compost", Points{}, std::nullopt, "en"},
      {{"أحتاج عرضاً عن تربية النحل", "الجمهور: مزارعون من تونس، فالأفضل أن يكون بالفرنسية"}, std::nullopt, Points{}, std::nullopt, "fr",
       "مزارعون من تونس"},
      {{"Tolong buat presentasi tentang kopi Gayo.", "Pesertanya rombongan dari Shanghai, jadi buat dalam bahasa Mandarin ya."},
       "Kopi Gayo", Points{}, std::nullopt, "zh", "rombongan dari Shanghai"},
      {{"来月の交流会で留学生に見せるので、英語で日本の茶道についてスライドを8枚作ってください。"}, "日本の茶道", Points{}, 8, "en", "留学生"},
      {{"영어로 된 주방 위생 기준 슬라이드 7장 부탁해요."}, "주방 위생 기준", Points{}, 7, "en"},
      {{"織物についてのスライドが必要です。", "フランス語でお願いします。"}, "織物", Points{}, std::nullopt, "fr"},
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

TEST(PlannerReadsAudienceLabels, LabelOfWhoWatchesWithItsCopula) {
  planner_testing::expect_reads({
      {{"A deck on saving water. Six slides, and the audience is nurses at our clinic."}, "Saving water", Points{}, 6, "en",
       "nurses at our clinic"},
      {{"Une présentation sur les abeilles. Le public, ce sont les membres du club."}, "Les abeilles", Points{}, std::nullopt, "fr",
       "les membres du club"},
      {{"Une présentation sur les abeilles. Le public ce sont des retraités."}, "Les abeilles", Points{}, std::nullopt, "fr",
       "des retraités"},
      {{"Una charla sobre el sueño. El público, padres de alumnos."}, "El sueño", Points{}, std::nullopt, "es", "padres de alumnos"},
      {{"Prezentace o včelách. Posluchači jsou členové našeho spolku."}, std::nullopt, Points{}, std::nullopt, std::nullopt,
       "členové našeho spolku"},
      {{"Prezentace o včelách. Posluchači: členové našeho spolku."}, std::nullopt, Points{}, std::nullopt, std::nullopt,
       "členové našeho spolku"},
      {{"Prezentacja o pszczołach. Słuchacze to emeryci z naszego osiedla."}, std::nullopt, Points{}, std::nullopt, std::nullopt,
       "emeryci z naszego osiedla"},
      {{"Eine Präsentation über Bienen.", "Zielgruppe: unsere neuen Mitglieder. Mach sie bitte auf Englisch."}, "Bienen", Points{},
       std::nullopt, "en", "unsere neuen Mitglieder"},
      // The word as a noun of the subject is no label.
      {{"A deck on the public sector, and the budget is tight"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

TEST(PlannerReadsAudienceLabels, VerbOfShowingBeforeTheListenersIsNoContent) {
  planner_testing::expect_reads({
      {{"Preciso de uma apresentação sobre abelhas.", "É pra mostrar pros alunos da escola"}, "Abelhas", Points{}, std::nullopt, "pt",
       "alunos da escola"},
      {{"Queria slides sobre abelhas", "pras crianças da catequese"}, "Abelhas", Points{}, std::nullopt, "pt", "crianças da catequese"},
      {{"Làm giúp mình 5 slide về trà, để trình bày cho khách du lịch ở khách sạn."}, "Trà", Points{}, 5, "vi",
       "khách du lịch ở khách sạn"},
      {{"Cho mình ba slide về trà, để giới thiệu với khách nước ngoài ở quán."}, "Trà", Points{}, std::nullopt, "vi",
       "khách nước ngoài ở quán"},
      {{"请帮我做一份关于茶文化的简报", "是给德国客户看的，用德语做吧"}, "茶文化", Points{}, std::nullopt, "de", "德国客户"},
      {{"可以幫我做一份關於茶文化的簡報嗎？", "要給德國來的客戶看，請用德文"}, "茶文化", Points{}, std::nullopt, "de", "德國來的客戶"},
      {{"请帮我做一份关于茶文化的简报", "要给德国客户看"}, "茶文化", Points{}, std::nullopt, "zh", "德国客户"},
      {{"養蜂の基本についてのスライドを作ってください。教室に来る生徒さんに見せます。", "道具、巣箱、蜂蜜。7枚で。"}, "養蜂の基本",
       Points{"道具", "巣箱", "蜂蜜"}, 7, "ja", "教室に来る生徒さん"},
      {{"금붕어 키우기 발표 자료 만들어 주세요", "학교에 다니는 아이들한테 보여 줄 거예요."}, "금붕어 키우기", Points{}, std::nullopt, "ko",
       "학교에 다니는 아이들"},
      {{"¿Me haces una presentación sobre las tortugas? La voy a presentar a los visitantes de la feria de ciencias del colegio."},
       "Las tortugas", Points{}, std::nullopt, "es", "los visitantes de la feria de ciencias del colegio"},
      {{"Preciso de uma apresentação sobre abelhas. Vou apresentar para os donos de pequenas lojas do bairro."}, "Abelhas", Points{},
       std::nullopt, "pt", "os donos de pequenas lojas do bairro"},
      {{"Make a deck on budgeting. I will present it to the team tomorrow."}, "Budgeting", Points{}, std::nullopt, "en", "the team"},
      {{"Quiero explicar a mis hijos cómo ahorrar"}, "Cómo ahorrar", std::nullopt, std::nullopt, "es", "mis hijos"},
      {{"ช่วยทำสไลด์เกี่ยวกับการทำขนมไทยหน่อย", "จะนำเสนอให้นักศึกษาแลกเปลี่ยนชาวเกาหลี ทำเป็นภาษาเกาหลีได้ไหม"}, "การทำขนมไทย", Points{},
       std::nullopt, "ko", "นักศึกษาแลกเปลี่ยนชาวเกาหลี"},
      // What is shown is the subject where no one is shown it.
      {{"A deck on how to present data to a board"}, std::nullopt, std::nullopt, std::nullopt, "en", nullptr},
  });
}

TEST(PlannerReadsAudienceLabels, ListenersAfterForKeepWhatQualifiesThem) {
  planner_testing::expect_reads({
      {{"Necesito una presentación sobre el cacao. Es para turistas que visitan la plantación. Diez diapositivas."}, "El cacao", Points{},
       10, "es", "turistas que visitan la plantación"},
      {{"Une présentation sur le fromage pour des élèves qui visitent la ferme."}, "Le fromage", Points{}, std::nullopt, "fr",
       "des élèves qui visitent la ferme"},
      {{"Ich brauche Folien zum Wassersparen: Dusche, Garten, Küche.",
        "Die Präsentation ist für unser Team in Hamburg, also mach sie komplett auf Englisch. 7 Folien."},
       "Wassersparen", Points{"Dusche", "Garten", "Küche"}, 7, "en", "unser Team in Hamburg"},
      {{"Kan du göra 9 bilder om hur man sparar el, på engelska, till vår golfklubb på Mallorca?"}, "Hur man sparar el", Points{}, 9,
       "en", "vår golfklubb på Mallorca"},
      {{"我想做一份關於垃圾分類的簡報，給社區管委會看。"}, "垃圾分類", Points{}, std::nullopt, "zh", "社區管委會"},
      {{"ทำสไลด์เรื่องวันลอยกระทงให้เด็กๆ ในชมรมศิลปะของโรงเรียน 6 สไลด์ ประเด็นคือ ประวัติ, กระทง, เพลง"}, "วันลอยกระทง",
       Points{"ประวัติ", "กระทง", "เพลง"}, 6, "th", "เด็กๆ ในชมรมศิลปะของโรงเรียน"},
      {{"สไลด์เรื่องรถไฟฟ้า: การชาร์จ ในบ้าน และราคา"}, "รถไฟฟ้า", Points{"การชาร์จ", "ในบ้าน", "ราคา"}, std::nullopt, "th", nullptr},
      // A relative of a thing, a place that names the subject and a language after "till" name no listeners.
      {{"Una presentación sobre el cacao que crece en Ghana."}, "El cacao que crece en Ghana", Points{}, std::nullopt, "es", nullptr},
      {{"Gör en presentation om resan till Italien."}, "Resan till Italien", Points{}, std::nullopt, std::nullopt, nullptr},
      {{"Gör en presentation om bin.", "Översätt den till engelska."}, "Bin", Points{}, std::nullopt, "en", nullptr},
  });
}

TEST(PlannerReadsAudienceLabels, ListenersAfterForCloseTheSubject) {
  planner_testing::expect_reads({
      {{"Trabalho numa padaria e quero uma apresentação sobre higiene alimentar para a equipa da loja"}, "Higiene alimentar", Points{},
       std::nullopt, "pt", "a equipa da loja"},
      {{"Presentasi tentang Hari Kartini untuk anak SD: sejarah, kebaya, surat. 5 slide."}, "Hari Kartini",
       Points{"sejarah", "kebaya", "surat"}, 5, "id", "anak SD"},
      {{"Je prépare une présentation sur le recyclage pour des apprentis boulangers."}, "Le recyclage", Points{}, std::nullopt, "fr",
       "des apprentis boulangers"},
      {{"Mình cần 6 slide về dinh dưỡng cho người nhà bệnh nhân: ăn uống, nghỉ ngơi."}, "Dinh dưỡng", Points{"ăn uống", "nghỉ ngơi"}, 6,
       "vi", "người nhà bệnh nhân"},
      // People named inside the subject, or a meeting, are no listeners.
      {{"Presentasi tentang gizi anak: sayur, buah, susu."}, "Gizi anak", Points{"sayur", "buah", "susu"}, std::nullopt, "id", nullptr},
      {{"Necesito una presentación sobre el reciclaje para la junta de mañana."}, std::nullopt, std::nullopt, std::nullopt, "es", nullptr},
  });
}

TEST(PlannerReadsAudienceLabels, GatheringWhereTheDeckIsShownIsNoContent) {
  planner_testing::expect_reads({
      {{"家庭菜園についてスライドを作りたいです。", "町内会の集まりで使います。聞き手は町内会の皆さんです。", "トマト、きゅうり、なす。8枚。"},
       "家庭菜園", Points{"トマト", "きゅうり", "なす"}, 8, "ja", "町内会の皆さん"},
      {{"自転車の交通ルールについての資料を作ってください", "全校集会で生徒たちに見せます"}, "自転車の交通ルール", Points{},
       std::nullopt, "ja", "生徒たち"},
      {{"텃밭 가꾸기에 대한 발표를 하려고 해요.", "주민 모임에서 할 거예요. 청중은 주민들입니다.", "내용: 토마토, 오이, 가지."}, "텃밭 가꾸기",
       Points{"토마토", "오이", "가지"}, std::nullopt, "ko", "주민들"},
      {{"Bonsoir, pouvez-vous préparer des diapos sur le compost ?", "Pour une réunion de quartier, le public ce sont des retraités."},
       "Le compost", Points{}, std::nullopt, "fr", "des retraités"},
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
