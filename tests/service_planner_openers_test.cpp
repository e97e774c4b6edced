// How a chat opens before it names its subject: a greeting or a request for help alone, who asks and
// what they run, an answer that agrees and says what it is about; and asides between the asking and the
// subject, with a "for" that stays in the subject when the listeners are labelled apart.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsOpeners, AGreetingOrARequestForHelpAloneNamesNoSubject) {
  planner_testing::expect_reads({
      // The subject comes from the message that names it, and is no point.
      {{"hey there, could you give me a hand with a deck?", "The topic is beekeeping on rooftops. Six slides."},
       "Beekeeping on rooftops", Points{}, 6, "en", {}, {}},
      {{"Salut ! Tu peux m'aider pour des diapos ?", "Thème : la fermentation du pain au levain"},
       "La fermentation du pain au levain", Points{}, {}, "fr", {}, {}},
      {{"Hallo, kannst du mir bei einer Präsentation helfen?", "Thema: Regenwasser im Garten nutzen"},
       "Regenwasser im Garten nutzen", Points{}, {}, "de", {}, {}},
      {{"Sore kak 🙏 bisa bantu bikin slide?", "Topiknya budidaya lele di kolam terpal"},
       "Budidaya lele di kolam terpal", Points{}, {}, "id", {}, {}},
      {{"처음 뵙겠습니다. 슬라이드 좀 도와주실 수 있나요?", "주제는 반려식물 키우기예요."},
       "반려식물 키우기", Points{}, {}, "ko", {}, {}},
      {{"どうも。資料作りを手伝ってもらえませんか？", "テーマは「水引の結び方」です。"},
       "水引の結び方", Points{}, {}, "ja", {}, {}},
      {{"हेलो! क्या आप प्रस्तुति बनाने में मदद करेंगे?", "विषय है: छत पर बागवानी"},
       "छत पर बागवानी", Points{}, {}, "hi", {}, {}},
      {{"Selam, sunum hazırlamama yardım eder misiniz?", "Konu: evde ekşi maya"}, "Evde ekşi maya", Points{}, {}, {}, {}, {}},
      {{"Ahoj, můžeš mi pomoct s prezentací?", "Téma: chov včel na zahradě"}, "Chov včel na zahradě", Points{}, {}, {}, {}, {}},
      // A greeting with whom it goes to, alone, names nothing.
      {{"Hej med jer", "Jeg skal holde et oplæg om vikingeskibe, 6 slides."}, "Vikingeskibe", {}, 6, {}, {}, {}},
      {{"Hallo zusammen", "Ich brauche Folien über Streuobstwiesen."}, "Streuobstwiesen", {}, {}, "de", {}, {}},
      {{"Hi there", "I need slides on urban foxes."}, "Urban foxes", {}, {}, "en", {}, {}},
      // A greeting of its own before the request is no part of it.
      {{"Moin, wir sind ein Hofladen und wollen eine Präsentation über Heumilch machen."}, "Heumilch", Points{}, {}, "de", {}, {}},
      {{"您好！做个PPT讲解垃圾分类"}, "垃圾分类", {}, {}, "zh", {}, {}},
      // A first message that names its subject beside the greeting keeps it.
      {{"Hi! Can you help me with slides on tidal energy?"}, "Tidal energy", {}, {}, "en", {}, {}},
      {{"Coucou, une présentation sur les abeilles sauvages stp"}, "Les abeilles sauvages", {}, {}, "fr", {}, {}},
  });
}

TEST(PlannerReadsOpeners, AnAnswerThatAgreesThenSaysWhatItIsAboutNamesTheSubject) {
  planner_testing::expect_reads({
      {{"can you help me with slides?", "Sure, it's about saving seeds from tomatoes."}, "Saving seeds from tomatoes", Points{}, {}, "en", {}, {}},
      {{"Hola, ¿me ayudas con una presentación?", "Sí, es sobre el reciclaje de aceite de cocina."},
       "El reciclaje de aceite de cocina", Points{}, {}, "es", {}, {}},
      {{"Olá, pode me ajudar com uns slides?", "Claro, são sobre hortas em varandas."}, "Hortas em varandas", Points{}, {}, "pt", {}, {}},
      {{"Bonjour, vous pouvez m'aider pour une présentation ?", "Oui, c'est sur le compost en ville."}, "Le compost en ville", Points{}, {}, "fr", {}, {}},
      // Content after a subject already named stays a point: "Isinya tentang X" lists what goes in.
      {{"Buatkan presentasi tentang teh. Isinya tentang sejarah teh, cara menyeduh, dan jenis daun."},
       "Teh", Points{"sejarah teh", "cara menyeduh", "jenis daun"}, {}, "id", {}, {}},
  });
}

TEST(PlannerReadsOpeners, WhoAsksAndWhatTheyRunBeforeTheAskingIsNoSubject) {
  planner_testing::expect_reads({
      // Said in a message of its own: the next message asks and names the subject.
      {{"Xin chào! Tiệm mình bán bánh mì thủ công.", "Mình muốn làm slide về cách giữ bánh mì giòn lâu."},
       "Cách giữ bánh mì giòn lâu", Points{}, {}, "vi", {}, {}},
      {{"Hi! We run a small cider farm.", "I'd like a deck about pressing apples by hand."}, "Pressing apples by hand", Points{}, {}, "en", {}, {}},
      // Said before the asking in the same message.
      {{"Mình làm ở thư viện tỉnh, cần slide về bảo quản sách cũ"}, "Bảo quản sách cũ", {}, {}, "vi", {}, {}},
      {{"도서관 사서인데 고서 보존에 대한 슬라이드가 필요해요."}, "고서 보존", {}, {}, "ko", {}, {}},
      {{"약사라서 복약 지도에 대한 발표 자료 만들어 주세요"}, "복약 지도", {}, {}, "ko", {}, {}},
      {{"I'm a librarian and I need slides: caring for old maps"}, "Caring for old maps", Points{}, {}, "en", {}, {}},
      {{"मैं एक किसान हूँ और मुझे स्लाइड चाहिए: ड्रिप सिंचाई"}, "ड्रिप सिंचाई", Points{}, {}, "hi", {}, {}},
      // What they teach or present is the subject, not who they are.
      {{"Tôi sẽ dạy học sinh lớp 5 về côn trùng, làm giúp tôi 6 slide"}, "Côn trùng", {}, 6, "vi", {}, {}},
      {{"Mình làm slide về nuôi ong"}, "Nuôi ong", {}, {}, "vi", {}, {}},
  });
}

TEST(PlannerReadsOpeners, WhereTheDeckIsUsedIsNoPoint) {
  planner_testing::expect_reads({
      {{"防災についてスライドを作りたいです。", "町内会の会合で使います。", "非常食、避難経路、家具の固定を入れてください。"},
       "防災", Points{"非常食", "避難経路", "家具の固定"}, {}, "ja", {}, {}},
      {{"분리배출에 대한 발표를 하려고 해요.", "주민 센터 설명회에서 할 거예요.", "내용: 플라스틱, 종이, 음식물 쓰레기"},
       "분리배출", Points{"플라스틱", "종이", "음식물 쓰레기"}, {}, "ko", {}, {}},
      // The purpose and its verb of telling, left when the listeners are read, are no point.
      {{"Làm giúp mình slide về pha trà sen, để giới thiệu với khách du lịch."}, "Pha trà sen", Points{}, {}, "vi", "khách du lịch", {}},
      {{"Six slides on beekeeping, to present to the garden club."}, "Beekeeping", Points{}, 6, "en", "the garden club", {}},
      // What is done there as content stays a point.
      {{"防災についてスライドを作りたいです。", "家庭で使える防災グッズを入れてください。"},
       "防災", Points{"家庭で使える防災グッズ"}, {}, "ja", {}, {}},
  });
}

TEST(PlannerReadsOpeners, TheSubjectAfterTheAsidesOfCountLanguageAndPoliteness) {
  planner_testing::expect_reads({
      {{"Pourriez-vous faire 6 diapositives, en espagnol s'il vous plaît, sur le tri des déchets ?"},
       "Le tri des déchets", Points{}, 6, "es", {}, {}},
      {{"Could you make 7 slides, in German please, about cycling safety?"}, "Cycling safety", Points{}, 7, "de", {}, {}},
      {{"I need slides, in French since my class is in Lyon, about composting at school"},
       "Composting at school", Points{}, {}, "fr", {}, {}},
      {{"Preciso de uns slides, em espanhol porque o grupo é de Buenos Aires, sobre hortas urbanas: canteiros, rega, colheita."},
       "Hortas urbanas", Points{"canteiros", "rega", "colheita"}, {}, "es", {}, {}},
      {{"Kun je 5 dia's maken over zuurdesem bakken?"}, "Zuurdesem bakken", Points{}, 5, {}, {}, {}},
      {{"Kannst du 8 Folien machen über Mülltrennung?"}, "Mülltrennung", Points{}, 8, "de", {}, {}},
      {{"Ev kompostu hakkında 6 slayt hazırlar mısın?"}, "Ev kompostu", Points{}, 6, {}, {}, {}},
      {{"वर्षा जल संचयन पर 9 स्लाइड बनाइए"}, "वर्षा जल संचयन", Points{}, 9, "hi", {}, {}},
      {{"분리수거 방법 주제로 슬라이드 만들어 주세요."}, "분리수거 방법", {}, {}, "ko", {}, {}},
      {{"做个PPT聊聊阳台种菜"}, "阳台种菜", {}, {}, "zh", {}, {}},
      {{"家計簿のつけ方をまとめてスライドにしてください"}, "家計簿のつけ方", {}, {}, "ja", {}, {}},
      // A kind with its manner written in is the kind; a word that only starts alike is the subject.
      {{"Impulsvortrag über Stadtbäume im Klimawandel"}, "Stadtbäume im Klimawandel", {}, {}, "de", {}, {}},
      {{"Kurzarbeit im Handwerk"}, "Kurzarbeit im Handwerk", {}, {}, {}, {}, {}},
      // A title named by a plural word agreeing with the slides, in quotes.
      {{"Je voudrais dix diapos intitulées « Le verger partagé »."}, "Le verger partagé", Points{}, 10, "fr", {}, {}},
      {{"Quiero ocho láminas tituladas «Huertos en la azotea»"}, "Huertos en la azotea", Points{}, 8, "es", {}, {}},
      // A clause after the subject that asks for the deck on it.
      {{"Ông già Noel — làm slide về chủ đề này"}, "Ông già Noel", Points{}, {}, "vi", {}, {}},
      {{"जैविक खाद — इस पर एक प्रस्तुति बनाइए।"}, "जैविक खाद", Points{}, {}, "hi", {}, {}},
      // Korean: where a verb made a noun is done stays; what the deck is made for goes.
      {{"집에서 빵 굽기로 발표 자료 만들고 싶어요"}, "집에서 빵 굽기", {}, {}, "ko", {}, {}},
      {{"동아리 과제로 도시 양봉 발표 자료"}, "도시 양봉", {}, {}, "ko", {}, {}},
      // A word in capitals closes its sentence where the next opens with a capital.
      {{"Topiknya tabungan pensiun untuk pekerja BUMN. Pesertanya karyawan baru kantor kami."},
       "Tabungan pensiun untuk pekerja BUMN", Points{}, {}, "id", "karyawan baru kantor kami", {}},
  });
}

TEST(PlannerReadsOpeners, AForInTheSubjectStaysWhenALabelNamesTheListenersApart) {
  planner_testing::expect_reads({
      {{"Need 6 slides on budgeting for students. The audience is first-year tutors."},
       "Budgeting for students", Points{}, 6, "en", "first-year tutors", {}},
      {{"Chủ đề là dinh dưỡng cho người cao tuổi. Người xem là các bạn tình nguyện viên."},
       "Dinh dưỡng cho người cao tuổi", Points{}, {}, "vi", "các bạn tình nguyện viên", {}},
      {{"ขอสไลด์เรื่องการออมเงินสำหรับวัยรุ่น ผู้ฟังคือครูแนะแนว"}, "การออมเงินสำหรับวัยรุ่น", Points{}, {}, "th", "ครูแนะแนว", {}},
      {{"¿Podrías hacer una presentación sobre nutrición para deportistas? El público son entrenadores del club."},
       "Nutrición para deportistas", Points{}, {}, "es", "entrenadores del club", {}},
      // Or by a later sentence that only says whom the deck is for.
      {{"Can you make a deck on nutrition for athletes? It's for the coaches at our club."},
       "Nutrition for athletes", Points{}, {}, "en", "the coaches at our club", {}},
      {{"¿Me haces una presentación, en inglés por favor, sobre ahorro para jubilados? Es para los socios del casino, 6 diapositivas."},
       "Ahorro para jubilados", Points{}, 6, "en", "los socios del casino", {}},
      // With no label apart, the "for" names the listeners and leaves the subject.
      {{"Need 6 slides on budgeting for first-year students."}, "Budgeting", Points{}, 6, "en", "first-year students", {}},
      {{"Làm slide về dinh dưỡng cho người cao tuổi"}, "Dinh dưỡng", Points{}, {}, "vi", "người cao tuổi", {}},
  });
}

}  // namespace
}  // namespace tessaron::service
