// Who watches, as a follow-up changes them, as an answer of several parts names them among other things, and
// as a reply of another kind leaves them unnamed.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;
using nlohmann::json;

TEST(PlannerReadsListenerChanges, AChangeOfListenersReplacesThemInAnyOrderOfItsWords) {
  planner_testing::expect_reads({
      // The verb, the listeners' noun, then what they become.
      {{"Make 8 slides on composting for my neighbours", "Change the audience to the school gardening club"},
       {}, {}, 8, "en", "the school gardening club", {}},
      {{"Mach 7 Folien über Imkerei für Grundschüler", "Ändere das Publikum: für die Kleingärtner im Verein"},
       {}, {}, 7, "de", "die Kleingärtner im Verein", {}},
      {{"Buat presentasi 6 slide tentang kompos untuk siswa SD", "Ganti audiensnya jadi petani muda"}, {}, {}, 6, "id", "petani muda", {}},
      {{"Làm 8 slide về nuôi ong cho học sinh lớp 4", "Đổi đối tượng thành nông dân trong xã"}, {}, {}, 8, "vi", "nông dân trong xã", {}},
      {{"ทำสไลด์ 6 หน้าเรื่องการทำปุ๋ยหมักสำหรับนักเรียนประถม", "เปลี่ยนกลุ่มผู้ฟังเป็นเกษตรกรรุ่นใหม่"}, {}, {}, 6, "th", "เกษตรกรรุ่นใหม่", {}},
      // The noun first, the verb last or joined on.
      {{"家庭菜園のスライドを6枚。新入社員向けです。", "すみません、対象は町内会の皆さんに変更してください。"}, {}, {}, 6, "ja", "町内会の皆さん", {}},
      {{"做一份关于垃圾分类的简报,8页,给小学生看", "听众改成社区志愿者"}, {}, {}, 8, "zh", "社区志愿者", {}},
      // The change said, who they become said next.
      {{"도시 양봉에 대한 슬라이드 만들어 줘. 6장. 초등학생 대상이야.", "아, 대상을 바꿀게. 동네 주민들로 해 줘."}, {}, {}, 6, "ko", "동네 주민들", {}},
      {{"खाद बनाने पर 8 स्लाइड बनाओ, किसानों के लिए", "ऑडियंस बदल दो: अब यह स्कूल के शिक्षकों के लिए है"}, {}, {}, 8, "hi", "स्कूल के शिक्षकों", {}},
      // A change of the title is none of the listeners.
      {{"Make 8 slides on composting for my neighbours", "Change the title to Compost at home"}, {}, {}, 8, "en", "my neighbours", {}},
  });
}

TEST(PlannerReadsListenerChanges, AnAnswerOfSeveralPartsNamesTheListenersAmongThem) {
  planner_testing::expect_reads({
      {{"Bonjour, je voudrais des slides. Thème : histoire de l'apiculture.", "12, pour le rucher école de la commune, en français"},
       {}, {}, 12, "fr", "le rucher école de la commune", {}},
      {{"एक प्रेज़ेंटेशन बना दो, विषय है मधुमक्खी पालन", "10, ज़िले के किसानों के लिए, हिंदी में"}, {}, {}, 10, "hi", "ज़िले के किसानों", {}},
      {{"Ik wil een presentatie over composteren.", "Voor volkstuinders, 6 dia's."}, {}, {}, 6, {}, "volkstuinders", {}},
      {{"Kan du göra en presentation om kompostering?", "Den är för nya odlare. 6 bilder."}, {}, {}, 6, {}, "nya odlare", {}},
  });
}

TEST(PlannerReadsListenerChanges, AReplyOfAnotherKindNamesNoListeners) {
  planner_testing::expect_reads({
      {{"Make me 6 slides on composting at home: bins, greens and browns, turning the pile", "Could it be a bit shorter?"},
       {}, {}, {}, "en", json(nullptr), {}},
      {{"Mach mir 6 Folien über Kompost", "Punkte: Behälter, Mischung, Umsetzen", "Halbiere bitte die Folienanzahl"}, {}, {}, {}, "de", json(nullptr), {}},
      {{"Làm 6 slide về ủ phân", "giảm số slide giúp mình"}, {}, {}, {}, "vi", json(nullptr), {}},
      // Listeners said alone still answer.
      {{"Make me 6 slides on composting at home: bins, greens and browns, turning the pile", "Retired gardeners"},
       {}, {}, 6, "en", "Retired gardeners", {}},
  });
}

TEST(PlannerReadsListenerChanges, ListenersInsideTheAskingSentenceEndWhereTheirPhraseDoes) {
  planner_testing::expect_reads({
      // A Slavic compound of people.
      {{"Сделайте презентацию о пчеловодстве для студентов-биологов, 8 слайдов."}, {}, {}, 8, "en", "студентов-биологов", {}},
      {{"Зробіть презентацію про бджільництво для студентів-аграріїв, 8 слайдів."}, {}, {}, 8, "en", "студентів-аграріїв", {}},
      // The kind asked for with its article after them.
      {{"Könntest du bitte für die Mitglieder unseres Gartenvereins eine Präsentation mit 5 Folien zum Thema „Kompost“ machen?"},
       "Kompost", {}, 5, "de", "die Mitglieder unseres Gartenvereins", {}},
      // The Japanese copula's joining form, a Korean purpose of watching, a Chinese label after a list.
      {{"家庭菜園のスライドを作りたいです。", "ポイントは土、水、日当たり。対象は地域の住民で、6枚くらい。"}, {}, {}, 6, "ja", "地域の住民", {}},
      {{"양봉 발표 자료 만들어 주세요. 벌통, 꿀 채취, 안전 세 가지요.", "그리고 동네 주민들 보라고 만드는 거예요."}, {}, {}, {}, "ko", "동네 주민들", {}},
      {{"请帮我做一份关于城市养蜂的简报", "主要讲:蜂箱、采蜜、安全。对象是社区居民,用英文做。"}, {}, {}, {}, "en", "社区居民", {}},
  });
}

}  // namespace
}  // namespace tessaron::service
