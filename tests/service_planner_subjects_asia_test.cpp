// The subject of a request in languages that glue particles, copulas and words of kind onto it:
// Korean, Japanese, Chinese, Thai and Hindi name it before the kind, after a label, or as the
// object of a verb that qualifies the kind.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::ReadCase;

TEST(PlannerReadsAsianSubjects, WithoutTheCopulaOrParticleGluedOnIt) {
  planner_testing::expect_reads({
      {{"주제는 조선 시대의 과학 기술이고, 고등학생 대상이에요"}, "조선 시대의 과학 기술"},
      {{"동아리 발표인데, 주제는 별자리야"}, "별자리"},
      {{"발표 자료가 필요해요", "주제는 제주도 여행이에요"}, "제주도 여행"},
      {{"회사 워크숍 발표인데 주제는 효율적인 회의 방법이에요."}, "효율적인 회의 방법"},
      {{"초보자를 위한 홈트레이닝 기초로 발표 만들어 주세요"}, "홈트레이닝 기초"},
      {{"사진 촬영 입문으로 슬라이드 만들어줘"}, "사진 촬영 입문"},
      // A noun that only ends like a copula or a particle stays whole.
      {{"주제는 인공지능 분야"}, "인공지능 분야"},
      {{"도로 발표 만들어 주세요"}, "도로"},
      {{"발표 자료 만들어 주세요", "시야"}, "시야"},
      {{"मुझे एक प्रस्तुति चाहिए", "जल ही जीवन है"}, "जल ही जीवन है"},
      {{"テーマは和菓子で、外国人観光客に見せます"}, "和菓子"},
      {{"スライドを作ってほしいです。テーマは日本の城です。"}, "日本の城"},
      {{"営業チーム向けに新商品の紹介のプレゼンを作って"}, "新商品の紹介"},
      {{"小学生向けに地震の仕組みのスライドを作ってください"}, "地震の仕組み"},
      {{"ハムスターの育て方のスライドつくって！"}, "ハムスターの育て方"},
      {{"京都の紅葉のプレゼンよろしく"}, "京都の紅葉"},
      {{"หัวข้อคือการเงินส่วนบุคคลค่ะ"}, "การเงินส่วนบุคคล"},
  });
}

TEST(PlannerReadsAsianSubjects, BeforeTheKindWithoutWhomItIsForOrShownTo) {
  planner_testing::expect_reads({
      {{"고객센터 직원을 위한 개인정보 보호 교육 발표 자료를 만들어 주세요"}, "개인정보 보호 교육"},
      {{"우리 반 친구들한테 설명할 태양계 발표 자료 부탁해요"}, "태양계"},
      {{"환경 보호를 주제로 한 발표 자료 만들어 주세요"}, "환경 보호"},
      {{"新人に配る安全マニュアルの資料を作って"}, "安全マニュアル"},
      {{"신입사원용 보안 교육 슬라이드 만들어 주세요"}, "보안 교육"},
      {{"小学生用の星座のスライド"}, "星座"},
      // Only people take the suffix apart: "비용" (cost) and "業務用" (for business use) stay.
      {{"비용 절감 방안 발표 자료"}, "비용 절감 방안"},
      {{"業務用冷蔵庫の使い方のスライド"}, "業務用冷蔵庫の使い方"},
      {{"茶道をテーマにしたスライドを作ってください"}, "茶道"},
      {{"महिलाओं के लिए डिजिटल साक्षरता पर 7 स्लाइड बनाइए"}, "डिजिटल साक्षरता", std::nullopt, 7},
      {{"मुझे जल संरक्षण पर आधारित 8 स्लाइड चाहिए"}, "जल संरक्षण"},
      {{"社内勉強会用にGitの使い方の資料を作ってほしい"}, "Gitの使い方"},
      {{"योग के फायदे बताने वाली 8 स्लाइड बनाओ"}, "योग के फायदे", std::nullopt, 8},
      {{"डिजिटल भुगतान समझाने वाला प्रेजेंटेशन बनाओ"}, "डिजिटल भुगतान"},
  });
}

TEST(PlannerReadsAsianSubjects, AfterTheVerbAndMeasureWordOfMaking) {
  planner_testing::expect_reads({
      {{"给我们班的同学做一个垃圾分类的幻灯片"}, "垃圾分类"},
      {{"給營業部的同事做一個客戶服務的簡報"}, "客戶服務"},
      {{"做一个时间管理的PPT"}, "时间管理"},
      {{"帮我做一份以中秋节为主题的课件"}, "中秋节"},
      // A clause that only asks for the deck adds nothing to the subject before it.
      {{"给初三学生讲牛顿定律，做个课件，6页就行"}, "牛顿定律", std::nullopt, 6},
      {{"ทำสไลด์อธิบายการเปลี่ยนแปลงสภาพภูมิอากาศ 8 หน้า"}, "การเปลี่ยนแปลงสภาพภูมิอากาศ", std::nullopt, 8},
      {{"ช่วยทำสไลด์แนะนำการออมเงินให้หน่อย"}, "การออมเงิน"},
      {{"Buatkan slide yang menjelaskan siklus air"}, "Siklus air"},
      {{"Làm slide giới thiệu văn hóa trà Việt Nam"}, "Văn hóa trà Việt Nam"},
  });
}

TEST(PlannerReadsAsianSubjects, AsTheObjectOrThemeOfTheWordsThatQualifyTheKind) {
  planner_testing::expect_reads({
      {{"미세먼지 관련 발표 자료 만들어 주세요"}, "미세먼지"},
      {{"인공지능이라는 주제로 발표 자료 만들어줘"}, "인공지능"},
      {{"건강한 식습관을 알려주는 발표 자료 만들어 주세요"}, "건강한 식습관"},
      {{"다음 주 팀 회의에서 쓸 프로젝트 일정 발표 자료 만들어줘"}, "프로젝트 일정"},
      {{"防災というテーマでプレゼンを作って"}, "防災"},
      {{"睡眠がテーマのスライドを作って"}, "睡眠"},
      {{"明日の会議で使う売上報告のスライドを作って"}, "売上報告"},
      {{"来月の研修で新人向けに情報セキュリティの基本を説明するスライドが欲しいです"}, "情報セキュリティの基本"},
      {{"안녕하세요, 다음 주 수업에서 쓸 광합성 슬라이드 8장 부탁드립니다"}, "광합성", std::nullopt, 8},
      {{"讲解勾股定理的课件"}, "勾股定理"},
      {{"主题为垃圾分类的演示文稿"}, "垃圾分类"},
      {{"做一份新能源汽车相关的PPT"}, "新能源汽车"},
      {{"帮我做一份网络安全方面的PPT"}, "网络安全"},
      {{"能不能帮我做个垃圾分类的PPT"}, "垃圾分类"},
      {{"ช่วยทำงานนำเสนอการตลาดดิจิทัลให้หน่อย"}, "การตลาดดิจิทัล"},
      {{"งานนำเสนอหัวข้อการจัดการเวลา"}, "การจัดการเวลา"},
      {{"बच्चों को पानी बचाने के तरीके सिखाने वाली स्लाइड बनाओ"}, "पानी बचाने के तरीके"},
      {{"सौर ऊर्जा के बारे में बताने वाली 7 स्लाइड बनाओ"}, "सौर ऊर्जा", std::nullopt, 7},
      {{"幫我做個以環保為主題的投影片"}, "環保"},
      {{"ทำสไลด์สอนการทำขนมไทย"}, "การทำขนมไทย"},
  });
}

TEST(PlannerReadsAsianSubjects, InAnAnswerSaidAsASentence) {
  planner_testing::expect_reads({
      {{"발표 자료 만들어 주세요", "한옥 건축이요"}, "한옥 건축"},
      {{"슬라이드 만들어 주세요", "우주 쓰레기입니다"}, "우주 쓰레기"},
      {{"スライドを作ってください", "和紙の作り方です"}, "和紙の作り方"},
      {{"ช่วยทำสไลด์ให้หน่อย", "เรื่องการปลูกข้าวค่ะ"}, "การปลูกข้าว"},
      // A verb written within the kind's own word ("讲" of "讲座") takes no object.
      {{"做一个讲座", "情绪管理"}, "情绪管理"},
      {{"मुझे एक प्रस्तुति चाहिए", "विषय डिजिटल इंडिया है"}, "डिजिटल इंडिया"},
      {{"ขอสไลด์ 6 หน้า เรื่องการดูแลฟัน"}, "การดูแลฟัน", std::nullopt, 6},
      {{"मुझे कल स्कूल में स्वच्छता पर प्रेजेंटेशन देना है"}, "स्वच्छता"},
  });
}

TEST(PlannerReadsAsianSubjects, InTurkishBeforeTheKindAndItsVerb) {
  planner_testing::expect_reads({
      {{"Yapay zeka sunumu hazırlar mısınız"}, "Yapay zeka"},
      {{"Türk müziğini anlatan bir sunum hazırla"}, "Türk müziği"},
      {{"İstanbul'u tanıtan bir sunum hazırlar mısın"}, "İstanbul"},
      {{"Osmanlı mutfağını anlatan bir sunum yap"}, "Osmanlı mutfağı"},
  });
}

// A sentence of context names what is told right before its verb, after where (locative) and to whom (dative).
TEST(PlannerReadsAsianSubjects, InTurkishBeforeTheVerbOfTellingAfterPlaceAndListeners) {
  planner_testing::expect_reads({
      {{"Merhabalar. Okulda bir toplantıda güneş enerjisi ve rüzgar anlatacağım. Slayt hazırlar mısın?"}, "Güneş enerjisi ve rüzgar"},
      {{"Kulüpte gençlere su güvenliği eğitimi vereceğim, slaytlara ihtiyacım var."}, "Su güvenliği", std::vector<std::string>{}},
      {{"Komşularıma Efes'i tanıtacağım, 6 slayt olsun."}, "Efes'i", {}, 6},
      // A place name that only ends as a case does is kept.
      {{"Kanada tarihi anlatacağım, slayt lazım"}, "Kanada tarihi"},
  });
}

}  // namespace
}  // namespace tessaron::service
