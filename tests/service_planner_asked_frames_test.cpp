// The deck language and the listeners asked for in frames of their own: a language closed by a particle or by
// the verb after it, listeners before a verb of showing, a suffix of use or a verb of training, in a purpose of
// showing, or as those a gathering is held with.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using Points = std::vector<std::string>;

TEST(PlannerReadsAskedFrames, LanguageClosedByAParticleOrTheVerbAfterItLeavesNoPoint) {
  planner_testing::expect_reads({
      {{"Could you draft slides on tidal energy for engineering students?", "Eight slides. Do all of it in German though."},
       std::nullopt, Points{}, 8, "de", "engineering students"},
      {{"Mình cần bài thuyết trình về nghề gốm Bát Tràng", "viết bằng tiếng Hàn luôn nha"}, std::nullopt, Points{}, std::nullopt, "ko"},
      {{"عرض عن صناعة الفخار", "وبالإسبانية من فضلك"}, std::nullopt, Points{}, std::nullopt, "es"},
      {{"盆栽の手入れについてのスライドを作って", "全部英語でお願いね"}, std::nullopt, Points{}, std::nullopt, "en", nullptr},
      {{"Fai una presentazione sulle api", "Falla in tedesco però"}, std::nullopt, Points{}, std::nullopt, "de", nullptr},
      {{"विषय: चाय की खेती", "ये कोरियाई मेहमानों के लिए है, तो सारी स्लाइड्स कोरियाई में बनाइए"}, std::nullopt, Points{},
       std::nullopt, "ko", "कोरियाई मेहमानों"},
      // The kind said as the topic before the language is no label of the count.
      {{"茶道の歴史についてのスライドを作って", "スライドはスペイン語でお願いします。"}, std::nullopt, Points{}, std::nullopt, "es", nullptr},
      {{"김장 문화 발표 자료 만들어 줘", "발표 자료는 일본어로 해 주세요"}, std::nullopt, Points{}, std::nullopt, "ja", nullptr},
      // Verb-final languages say the verb after the language, which leaves the subject.
      {{"Kannst du 6 Folien über Gezeitenkraftwerke auf Französisch erstellen?"}, "Gezeitenkraftwerke", Points{}, 6, "fr"},
      {{"Würdest du 7 Folien über den Vogelzug auf Spanisch vorbereiten?"}, "Vogelzug", Points{}, 7, "es"},
      // A language that is what the deck is about, or a noun before it owns, asks for none.
      {{"Kannst du Folien über die englische Sprache machen?"}, std::nullopt, std::nullopt, std::nullopt, "de"},
      {{"Slides on the spread of the Spanish language please"}, "The spread of the Spanish language", std::nullopt, std::nullopt, "en"},
      {{"Folien zur Entstehung der englischen Sprache bitte"}, std::nullopt, std::nullopt, std::nullopt, "de"},
  });
}

TEST(PlannerReadsAskedFrames, ListenersBeforeAVerbOfShowingOrASuffixOfUse) {
  planner_testing::expect_reads({
      {{"होली पर स्लाइड बनाइए", "ये जापान से आए मेहमानों के लिए है"}, std::nullopt, Points{}, std::nullopt, "hi", "जापान से आए मेहमानों"},
      {{"विषय: मधुमक्खी पालन", "मोहल्ले के दुकानदारों को दिखाना है"}, std::nullopt, Points{}, std::nullopt, "hi", "मोहल्ले के दुकानदारों"},
      {{"विषय: योग और नींद", "यह अस्पताल की नर्सों को समझानी है"}, std::nullopt, Points{}, std::nullopt, "hi", "अस्पताल की नर्सों"},
      {{"'पतंग उड़ाने का इतिहास' पर 5 स्लाइड्स बनाइए, हॉस्टल के छात्रों को दिखाने के लिए"}, std::nullopt, Points{}, 5, "hi",
       "हॉस्टल के छात्रों"},
      {{"천체 망원경 고르기 발표 자료 만들어 줘. 합창단 단원들용이에요."}, "천체 망원경 고르기", Points{}, std::nullopt, "ko",
       "합창단 단원들"},
      {{"회원들용으로 손 씻기 발표 자료 만들어 줘"}, "손 씻기", Points{}, std::nullopt, "ko", "회원들"},
      {{"看護師用の敬語の使い方のスライドを作って"}, "敬語の使い方", Points{}, std::nullopt, "ja", "看護師"},
      {{"做一个关于节约用水的PPT，给小区业主宣讲用，10页"}, "节约用水", Points{}, 10, "zh", "小区业主"},
      {{"湿地保护", "给志愿者讲解用的"}, "湿地保护", Points{}, std::nullopt, "zh", "志愿者"},
      {{"需要一个关于古代水车的课件，给五年级学生用"}, "古代水车", Points{}, std::nullopt, "zh", "五年级学生"},
      // Glued onto no people the suffix names a use, and the deck itself is no verb of showing.
      {{"천체 망원경 고르기 발표용 자료 만들어 줘"}, "천체 망원경 고르기", std::nullopt, std::nullopt, "ko", nullptr},
      {{"業務用冷蔵庫の選び方についてスライドを作って"}, std::nullopt, std::nullopt, std::nullopt, "ja", nullptr},
      {{"给我做一个关于敦煌壁画的演示"}, "敦煌壁画", std::nullopt, std::nullopt, "zh", nullptr},
  });
}

TEST(PlannerReadsAskedFrames, ListenersInAPurposeOfShowingOrAContextBeforeTheAsk) {
  planner_testing::expect_reads({
      {{"Pouvez-vous faire 8 diapositives sur les phares bretons à montrer aux élus du canton ?"}, "Les phares bretons", Points{},
       8, "fr", "les élus du canton"},
      {{"Preciso de uma apresentação sobre apicultura para mostrar aos sócios da cooperativa."}, "Apicultura", Points{},
       std::nullopt, "pt", "os sócios da cooperativa"},
      {{"Quiero unas diapositivas sobre cometas para enseñar a los abuelos del centro de día."}, "Cometas", Points{},
       std::nullopt, "es", "los abuelos del centro de día"},
      {{"Ik heb dia's nodig over onze moestuin om ze aan de buren te laten zien."}, "Onze moestuin", Points{}, std::nullopt,
       std::nullopt, "de buren"},
      {{"Saya perlu presentasi tentang tenun ikat untuk dipresentasikan kepada pengurus koperasi."}, "Tenun ikat", Points{},
       std::nullopt, "id", "pengurus koperasi"},
      {{"Segelkurs im Herbst", "Inhalte: Termine, Kosten", "um sie den Eltern des Jahrgangs zu zeigen"}, std::nullopt,
       Points({"Termine", "Kosten"}), std::nullopt, "de", "den Eltern des Jahrgangs"},
      {{"Ich soll bis Montag etwas für die Lehrlinge zusammenstellen. Machst du mir Folien über Gerüstbau?"}, "Gerüstbau",
       Points{}, std::nullopt, "de", "die Lehrlinge"},
      // Once the listeners were named, whom an item of a later list is for stays with the item.
      {{"Preciso de uma apresentação sobre hortas escolares para mostrar aos coordenadores. Sobretudo: custos para as famílias, "
        "sementes e calendário."},
       "Hortas escolares", Points({"custos para as famílias", "sementes", "calendário"}), std::nullopt, "pt", "coordenadores"},
  });
}

TEST(PlannerReadsAskedFrames, ListenersAloneAfterForAndThoseAGatheringIsHeldWith) {
  planner_testing::expect_reads({
      {{"Presentation om elbilar", "För bilförare. Punkter: räckvidd, laddning"}, "Elbilar", Points({"räckvidd", "laddning"}),
       std::nullopt, std::nullopt, "bilförare"},
      {{"Präsentation über Segelscheine", "Für Bootsmieter. Punkte: Prüfung, Kosten"}, "Segelscheine", Points({"Prüfung", "Kosten"}),
       std::nullopt, "de", "Bootsmieter"},
      {{"Les phares bretons", "C'est pour une soirée avec des bénévoles."}, "Les phares bretons", Points{}, std::nullopt, "fr",
       "des bénévoles"},
      {{"Urban beekeeping", "It's meant for a workshop with local gardeners."}, "Urban beekeeping", Points{}, std::nullopt, "en",
       "local gardeners"},
      {{"Las cometas de papel", "Es para un taller con jóvenes del barrio."}, "Las cometas de papel", Points{}, std::nullopt, "es",
       "jóvenes del barrio"},
      // Arabic joins "and" onto the next listeners, and they stay as written.
      {{"عرض عن صيد اللؤلؤ", "الجمهور: المزارعين والطلاب في قريتنا"}, std::nullopt, Points{}, std::nullopt, std::nullopt,
       "المزارعين والطلاب في قريتنا"},
  });
}

}  // namespace
}  // namespace tessaron::service
