// Clauses of Japanese, Chinese, Korean and Thai requests that speak of the deck (its kind, use, reason, count or those it is
// shown to) rather than of what it covers.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using planner_testing::expect_reads;
using Points = std::vector<std::string>;

TEST(PlannerReadsDeckClausesAsia, AJapaneseReasonOrKindOfUseIsNoPoint) {
  expect_reads({
      {{"朝礼で流すから、資料をお願いします。テーマは「節電のコツ」で、5枚。エアコン、照明、待機電力の3つ。"}, "節電のコツ",
       Points{"エアコン", "照明", "待機電力"}, 5, "ja"},
      {{"陶芸について、初心者向けの講座用の資料を作ってください。土選び、ろくろ、釉薬。6枚で"}, "陶芸",
       Points{"土選び", "ろくろ", "釉薬"}, 6, "ja", "初心者"},
      // The manner the items are treated in is no part of the last one.
      {{"日本の麺料理について発表したいです。ラーメン、そば、うどんを取り上げる流れで"}, "日本の麺料理",
       Points{"ラーメン", "そば", "うどん"}},
      // A slide of its own, named with "の", stays a point.
      {{"健康のスライドを作って。内容は、睡眠、食事、質疑応答のスライド"}, std::nullopt, Points{"睡眠", "食事", "質疑応答のスライド"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, ACountClosingTheListIsNoPartOfItsLastItem) {
  expect_reads({
      {{"社内報のスライドを6枚お願いします。中身は、編集方針、取材の進め方、校正、の3つでお願いします。"}, std::nullopt,
       Points{"編集方針", "取材の進め方", "校正"}, 6},
      {{"帮我做个关于咖啡的幻灯片，要讲 产地、烘焙、冲煮这样3个"}, std::nullopt, Points{"产地", "烘焙", "冲煮"}},
      // A count that names what it counts is an item.
      {{"健康のスライドを作って。内容は、睡眠、食事、5つの習慣"}, std::nullopt, Points{"睡眠", "食事", "5つの習慣"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, JapaneseGatheringOrTrainingNamedByThoseItIsFor) {
  expect_reads({
      {{"「感染対策の基本」を看護師研修用にまとめて"}, "感染対策の基本", std::nullopt, std::nullopt, "ja", "看護師"},
      {{"来週の新入社員研修で使う「名刺交換のマナー」の資料をください"}, "名刺交換のマナー", std::nullopt, std::nullopt, "ja",
       "新入社員"},
      {{"保護者会で説明するので、「家庭学習の習慣」のスライドを作って"}, "家庭学習の習慣", std::nullopt, std::nullopt, "ja",
       "保護者"},
      // A training or gathering named by what it is about names no one.
      {{"「感染対策の基本」を業務研修用にまとめて"}, std::nullopt, std::nullopt, std::nullopt, "ja", nullptr},
      {{"町内会で説明するので、「家庭学習の習慣」のスライドを作って"}, "家庭学習の習慣", std::nullopt, std::nullopt, "ja",
       nullptr},
      {{"工場の班長陣にお見せします。題名は「安全点検の手順」でお願いします。"}, "安全点検の手順", std::nullopt, std::nullopt, "ja", "工場の班長陣"},
  });
}

TEST(PlannerReadsDeckClausesAsia, KoreanGatheringOrTrainingNamedByThoseWhoAttendIt) {
  expect_reads({
      {{"다음 주 신입사원 연수에서 발표해야 해요. 주제는 고객 응대 예절이고, 인사법, 전화 응대, 불만 처리를 넣어 주세요"},
       "고객 응대 예절", Points{"인사법", "전화 응대", "불만 처리"}, std::nullopt, "ko", "신입사원"},
      {{"다음 달 학부모 설명회에서 발표할 자료가 필요해요. 주제는 여름 방학 독서 지도이고, 추천 도서, 독서 기록장을 다뤄 주세요"},
       "여름 방학 독서 지도", Points{"추천 도서", "독서 기록장"}, std::nullopt, "ko", "학부모"},
      // A training named by what it is held for names no one.
      {{"다음 주 사내 교육에서 발표해야 해요. 주제는 고객 응대 예절이고, 인사법, 전화 응대, 불만 처리를 넣어 주세요"},
       "고객 응대 예절", Points{"인사법", "전화 응대", "불만 처리"}, std::nullopt, "ko", nullptr},
  });
}

TEST(PlannerReadsDeckClausesAsia, AJapaneseSubjectKeepsNoParticleOfTheCountOrCopula) {
  expect_reads({
      {{"新商品の価格戦略を、7枚でまとめてもらえる？"}, "新商品の価格戦略", std::nullopt, 7, "ja"},
      // A Chinese verb in kanji before a Japanese particle is a noun of the subject.
      {{"工場の月次報告を6枚でまとめて"}, "工場の月次報告", std::nullopt, 6, "ja"},
      {{"登山のスライド作れる？", "テーマは「冬山の歩き方」で、装備と天気と雪崩を入れて"}, "冬山の歩き方",
       Points{"装備", "天気", "雪崩"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, AKoreanClauseOfReasonOrOfTheDecksUseLeavesTheSubjectToTheAsking) {
  expect_reads({
      {{"제가 모레 강연을 맡게 돼서요. 전통 한지 공예 슬라이드 5장 부탁드려요"}, "전통 한지 공예", Points{}, 5, "ko"},
      {{"동아리 소개 자리인데 우주 탐사 역사 주제로 5장 만들어 줄래?"}, "우주 탐사 역사", Points{}, 5, "ko"},
      {{"원장님께 올릴 자료인데요, 3분기 환자 만족도 조사 결과 요약해서 6장으로 부탁해요"}, "3분기 환자 만족도 조사 결과", Points{},
       6, "ko"},
      {{"발표 자료 좀 만들 수 있어요?", "그럼 제주 오름 탐방으로 해 주세요"}, "제주 오름 탐방"},
      // A noun that ends as the instrumental does keeps it.
      {{"대학 진로 발표 자료 만들어 주세요"}, "대학 진로"},
  });
}

TEST(PlannerReadsDeckClausesAsia, KoreanListenersKeepWhereTheyCameFrom) {
  expect_reads({
      {{"한국 전통 음식 소개 슬라이드 만들어 주세요. 김치, 불고기, 비빔밥", "베트남 협력 대학에서 오신 교수님들께 보여 드릴 거예요"},
       std::nullopt, Points{"김치", "불고기", "비빔밥"}, std::nullopt, std::nullopt, "베트남 협력 대학에서 오신 교수님들"},
      // Where it is shown is no part of them.
      {{"한국 전통 음식 소개 슬라이드 만들어 주세요. 김치, 불고기, 비빔밥", "설명회에서 주민들께 보여 드릴 거예요"}, std::nullopt,
       Points{"김치", "불고기", "비빔밥"}, std::nullopt, std::nullopt, "주민들"},
      {{"한국 전통 음식 소개 슬라이드 만들어 주세요. 김치, 불고기, 비빔밥", "동아리 선배들 앞에서 하는 거야"}, std::nullopt,
       Points{"김치", "불고기", "비빔밥"}, std::nullopt, std::nullopt, "동아리 선배들"},
  });
}

TEST(PlannerReadsDeckClausesAsia, AThaiPhraseOfWhomTheDeckIsForIsNoPointAndTheKindIsNoPartOfTheSubject) {
  expect_reads({
      {{"ขอสไลด์ 5 หน้า เรื่องการปลูกข้าว สำหรับพนักงานใหม่ ใช้ภาษาจีน เนื้อหาคือ การเตรียมดิน, การหว่าน, การเก็บเกี่ยว"},
       "การปลูกข้าว", Points{"การเตรียมดิน", "การหว่าน", "การเก็บเกี่ยว"}, 5, "zh", "พนักงานใหม่"},
      {{"ช่วยทำสไลด์สรุปยอดขายปีนี้ให้หน่อย นำเสนอผู้จัดการ"}, "สรุปยอดขายปีนี้", Points{}, std::nullopt, "th", "ผู้จัดการ"},
      {{"ขอสไลด์ 6 หน้า เรื่องการทำผ้าบาติก ไว้สอนนักศึกษาฝึกงานที่สำนักงาน"}, "การทำผ้าบาติก", Points{}, 6, "th",
       "นักศึกษาฝึกงานที่สำนักงาน"},
      {{"ช่วยทำสไลด์แนะนำโรงเรียนสอนทำอาหารของเรา", "จะใช้นำเสนอกับลูกค้าจากสิงคโปร์ ขอเป็นภาษาอังกฤษนะคะ"},
       std::nullopt, std::nullopt, std::nullopt, "en", "ลูกค้าจากสิงคโปร์"},
      // A phrase that opens so but names no people stays in the request.
      {{"ทำสไลด์ 6 หน้า เรื่องอาหารไทย สำหรับมื้อเช้า ใช้ภาษาอังกฤษ"}, "อาหารไทย", std::nullopt, 6, "en", nullptr},
  });
}

TEST(PlannerReadsDeckClausesAsia, AThaiSalutationNamesNothingAndAVerbOfIntroducingOrTeachingOpensTheSubject) {
  expect_reads({
      {{"เรียนผู้ช่วยครับ ผมเป็นพยาบาลประจำคลินิก จะสอนเรื่องการล้างมือเดือนหน้า รบกวนทำสไลด์ 5 หน้า"}, "การล้างมือ", Points{}, 5, "th"},
      {{"ทำสไลด์แนะนำ อุทยานแห่งชาติเขาใหญ่ ได้ไหมคะ", "เอา น้ำตก จุดชมวิว สัตว์ป่า"}, "อุทยานแห่งชาติเขาใหญ่",
       Points{"น้ำตก", "จุดชมวิว", "สัตว์ป่า"}},
      // The one who teaches is no subject when the ask names one of its own.
      {{"ผมเป็นอาจารย์สอนคณิตศาสตร์ ขอสไลด์เรื่องเศษส่วน"}, "เศษส่วน"},
  });
}

TEST(PlannerReadsDeckClausesAsia, AThaiLabelOfListenersOrContentWithItsCopulaIsNoPoint) {
  expect_reads({
      {{"ขอสไลด์เรื่องการออมเงิน", "กลุ่มผู้ชมคือพนักงานฝ่ายบัญชีค่ะ"}, "การออมเงิน", Points{}, std::nullopt, "th",
       "พนักงานฝ่ายบัญชี"},
      {{"ขอสไลด์เรื่องสวนสัตว์เชียงใหม่", "เนื้อหาขอเป็น แพนด้า ยีราฟ และโซนนกเงือก"}, "สวนสัตว์เชียงใหม่",
       Points{"แพนด้า", "ยีราฟ", "โซนนกเงือก"}},
      {{"ขอสไลด์เรื่องสวนสัตว์เชียงใหม่", "เนื้อหาเป็น แพนด้า ยีราฟ"}, "สวนสัตว์เชียงใหม่", Points{"แพนด้า", "ยีราฟ"}},
      // Listeners said with the same copula keep the count after them apart.
      {{"ขอสไลด์เรื่องสวนสัตว์เชียงใหม่", "คนดูเป็นเด็กอนุบาลค่ะ 5 สไลด์"}, "สวนสัตว์เชียงใหม่", Points{}, 5, "th", "เด็กอนุบาล"},
  });
}

TEST(PlannerReadsDeckClausesAsia, AChineseTitleAfterANamingVerbOrAPlaceOfTheTalkLeavesTheSubjectToWhatIsNamed) {
  expect_reads({
      {{"周五部门例会上要做一个季度汇报，题目就叫《西南区渠道拓展》", "内容：渠道数量、门店分布、合作伙伴"}, "西南区渠道拓展",
       Points{"渠道数量", "门店分布", "合作伙伴"}},
      {{"帮我做个幻灯片，标题叫做《城市垃圾分类》"}, "城市垃圾分类"},
      {{"我们在社区活动中心做讲座，讲家庭急救常识：止血、心肺复苏、烫伤处理"}, "家庭急救常识", Points{"止血", "心肺复苏", "烫伤处理"}},
      // A subject said before the kind without such a verb stays.
      {{"做一个家庭急救常识的培训"}, "家庭急救常识"},
  });
}

TEST(PlannerReadsDeckClausesAsia, AChineseClauseOfWhereOrToWhomTheDeckIsPresentedOrOfWhoAsksIsNoPoint) {
  expect_reads({
      {{"帮我做个茶道入门的幻灯片：茶具、泡茶步骤、品茶礼仪", "这是要在公司的文化沙龙上分享的", "做6页"}, "茶道入门",
       Points{"茶具", "泡茶步骤", "品茶礼仪"}, 6},
      {{"做个关于长城的展示，是讲给邻居小朋友听的", "想讲：修建历史、著名关口"}, "长城", Points{"修建历史", "著名关口"}},
      {{"做个关于敦煌壁画的幻灯片，我是美术社的社长，是讲给社员听的", "想讲：颜料、飞天形象"}, "敦煌壁画",
       Points{"颜料", "飞天形象"}},
      // An item that only opens with the same character stays.
      {{"做个关于辩论技巧的幻灯片，内容：是非判断、反驳方法"}, "辩论技巧", Points{"是非判断", "反驳方法"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, AChineseListAfterALeadOfCoveringMayBePartedBySpaces) {
  expect_reads({
      {{"做个关于咖啡的幻灯片 6页 要讲 产地 烘焙 冲煮方法"}, "咖啡", Points{"产地", "烘焙", "冲煮方法"}, 6},
      {{"帮我做个幻灯片 关于城市绿化 包括 屋顶花园 口袋公园"}, std::nullopt, Points{"屋顶花园", "口袋公园"}},
      // Without such a lead the spaces part no list.
      {{"做个关于咖啡的幻灯片，内容：产地、烘焙"}, "咖啡", Points{"产地", "烘焙"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, AChineseGreetingAskingWhetherOneIsThereNamesNoSubject) {
  expect_reads({
      {{"在吗", "帮我做个关于茶叶历史的幻灯片，6页"}, "茶叶历史", std::nullopt, 6, "zh"},
      // A subject that opens with the same character keeps it.
      {{"在家办公的效率，帮我做个幻灯片"}, "在家办公的效率"},
  });
}

TEST(PlannerReadsDeckClausesAsia, TheAskingVerbAfterALabelledValueGoesWithItsParticle) {
  expect_reads({
      {{"제목은 도시 양봉 입문으로 해 주시고, 벌통 고르기 / 꿀 채취 / 겨울나기 순서로 넣어 주세요"}, "도시 양봉 입문",
       Points{"벌통 고르기", "꿀 채취", "겨울나기"}},
      {{"주제는 2030년 전통 시장 살리기로 부탁해요. 5장으로 만들어 주세요"}, "2030년 전통 시장 살리기", std::nullopt, 5},
      {{"タイトルは「防災備蓄の見直し」でお願いします。内容：水、食料、電池"}, "防災備蓄の見直し",
       Points{"水", "食料", "電池"}},
      {{"主题是城市骑行安全就好，讲讲头盔、夜间灯光"}, "城市骑行安全", Points{"头盔", "夜间灯光"}},
      // "로" that ends the noun itself, after a syllable with its own final consonant, stays.
      {{"주제는 청소년 진로 경로예요"}, "청소년 진로 경로"},
  });
}

TEST(PlannerReadsDeckClausesAsia, ALastLetterThatEndsAWordStaysWithTheItem) {
  expect_reads({
      {{"会議用のスライドを作って。内容：①研修の目的 ②日程 ③持ち物"}, std::nullopt, Points{"研修の目的", "日程", "持ち物"}},
      {{"做一个讲团建的幻灯片，内容：活动的目的、场地、预算"}, std::nullopt, Points{"活动的目的", "场地", "预算"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, ListenersGivenAsTheReasonForTheLanguageLeaveNoPoint) {
  expect_reads({
      {{"奈良の鹿についてスライドを作ってください。歴史、餌やり、マナーを入れてください。", "留学生向けなので英語にしてください。"},
       std::nullopt, Points{"歴史", "餌やり", "マナー"}, std::nullopt, "en", "留学生"},
      {{"갯벌 생태계 슬라이드 만들어 주세요. 게, 조개, 철새 넣어 주세요", "외국인 교환학생들 대상이라서 영어로 해 주세요"},
       std::nullopt, Points{"게", "조개", "철새"}, std::nullopt, "en"},
      // Listeners alone, with no language asked, leave the points as they were.
      {{"奈良の鹿についてスライドを作ってください。歴史、餌やり、マナーを入れてください。", "留学生向けです。"},
       std::nullopt, Points{"歴史", "餌やり", "マナー"}, std::nullopt, "ja", "留学生"},
  });
}

TEST(PlannerReadsDeckClausesAsia, ASentenceOfWhoMostlyComesNamesTheListeners) {
  expect_reads({
      {{"テーマは「家庭菜園の始め方」。内容は、土づくり・水やり・収穫。受講者は退職した男性が多いです。"}, "家庭菜園の始め方",
       Points{"土づくり", "水やり", "収穫"}, std::nullopt, std::nullopt, "退職した男性"},
      {{"주제는 반려견 산책 예절. 내용은 목줄, 배변 봉투, 인사 요령. 참석자는 초보 견주가 대부분이에요"}, "반려견 산책 예절",
       Points{"목줄", "배변 봉투", "인사 요령"}, std::nullopt, std::nullopt, "초보 견주"},
      // Many of a kind among the items is an item.
      {{"テーマは「公園の生き物」。内容は、鳥が多い池・虫の観察・花の名前"}, "公園の生き物",
       Points{"鳥が多い池", "虫の観察", "花の名前"}},
  });
}

TEST(PlannerReadsDeckClausesAsia, ThaiListenersAtAMeetingOrToldWithAuxiliariesOnTheVerb) {
  expect_reads({
      {{"ขอสไลด์หกหน้าเรื่องการจัดการขยะในตลาด ไว้นำเสนอเจ้าหน้าที่เทศบาลในที่ประชุมประจำเดือน"}, "การจัดการขยะในตลาด",
       std::nullopt, 6, std::nullopt, "เจ้าหน้าที่เทศบาล"},
      {{"สัปดาห์หน้าต้องพูดในที่ประชุมครูประจำชั้น หัวข้อคือ \"การอ่านจับใจความ\" ขอ 5 สไลด์ค่ะ"}, "การอ่านจับใจความ",
       std::nullopt, 5, std::nullopt, "ครูประจำชั้น"},
      {{"ช่วยทำสไลด์เรื่องการล้างมือหน่อยครับ", "จะเอาไปพูดให้ชาวบ้านในตำบลฟังครับ", "เนื้อหามี เชื้อโรค ขั้นตอน สบู่"},
       "การล้างมือ", Points{"เชื้อโรค", "ขั้นตอน", "สบู่"}},
      // A quoted subject before the listeners keeps its quotes' words alone.
      {{"ขอสไลด์ 6 แผ่น หัวข้อ \"ปวดคอจากมือถือ\" สำหรับพนักงานในโรงงาน", "เปลี่ยนเป็น 7 แผ่นนะ"}, "ปวดคอจากมือถือ", std::nullopt, 7},
      // A meeting named as the subject is no gathering of listeners.
      {{"ขอสไลด์เรื่องการประชุมออนไลน์ที่ดี 7 หน้า"}, "การประชุมออนไลน์ที่ดี", std::nullopt, 7},
  });
}

TEST(PlannerReadsDeckClausesAsia, ALabelOfTheSubjectSetApartAsAWordNamesWhatFollows) {
  expect_reads({
      {{"ทำสไลด์ภาษาอังกฤษ 9 หน้า หัวข้อ Chiang Mai Night Markets สำหรับนำเสนอกับคณะนักลงทุนจากญี่ปุ่น"}, "Chiang Mai Night Markets",
       std::nullopt, 9, "en", "คณะนักลงทุนจากญี่ปุ่น"},
      {{"在吗 帮忙弄个幻灯片 主题 桥梁的结构 七页就行 谢谢"}, "桥梁的结构", std::nullopt, 7},
      // The label written on to a word is part of it.
      {{"做一个关于主题公园设计的幻灯片"}, "主题公园设计"},
  });
}

TEST(PlannerReadsDeckClausesAsia, ListenersLabelledWithAWordOfShareAJoiningWordOrAParticleAfter) {
  expect_reads({
      {{"下个月在行业会上分享，题目是《冷链物流的挑战》。听众主要是超市的采购经理。", "内容：温控、损耗、成本"},
       "冷链物流的挑战", Points{"温控", "损耗", "成本"}, std::nullopt, std::nullopt, "超市的采购经理"},
      {{"组会要汇报，题目是“湿地鸟类调查”。听的是实验室的师兄和师姐。", "内容：方法、样点、结果。做八页"},
       "湿地鸟类调查", Points{"方法", "样点", "结果"}, 8, std::nullopt, "实验室的师兄和师姐"},
      {{"ねえ、金魚の飼い方のスライド作って！7枚で。水槽、えさ、水替えを入れてほしい", "あと見るのは学童の一年生たちだよ"},
       "金魚の飼い方", Points{"水槽", "えさ", "水替え"}, 7, std::nullopt, "学童の一年生たち"},
      // A word of share inside an item stays there.
      {{"主题是城市交通，讲讲主要是地铁的通勤、公交"}, "城市交通"},
  });
}

TEST(PlannerReadsDeckClausesAsia, ALabelOfTheListMadeOfAClauseOrAVerbOfHaving) {
  expect_reads({
      {{"做一个关于社区养老的幻灯片", "要讲的点：1. 助餐 2. 陪护 3. 费用 4. 志愿者"}, "社区养老",
       Points{"助餐", "陪护", "费用", "志愿者"}},
      {{"做一个關於夜市小吃的簡報，想介紹的內容：蚵仔煎、臭豆腐、珍珠奶茶"}, std::nullopt, Points{"蚵仔煎", "臭豆腐", "珍珠奶茶"}},
      {{"ช่วยทำสไลด์ 6 หน้า หัวข้อ \"การเลี้ยงปลากัด\" ค่ะ", "เนื้อหาต้องมี ตู้ปลา, อาหาร และการเปลี่ยนน้ำ"}, "การเลี้ยงปลากัด",
       Points{"ตู้ปลา", "อาหาร", "การเปลี่ยนน้ำ"}, 6},
      {{"상사에게 보고할 발표자료 필요해요. 제목은 '올해 물류 비용 분석'", "목차는 1. 운송비 2. 창고비 3. 인건비"},
       "올해 물류 비용 분석", Points{"운송비", "창고비", "인건비"}},
      // What is to be told, said as an item with its own noun, stays one.
      {{"做一个关于咖啡的幻灯片，内容：产地、烘焙、要讲的故事"}, std::nullopt, Points{"产地", "烘焙", "要讲的故事"}},
  });
}

}  // namespace
}  // namespace tessaron::service
