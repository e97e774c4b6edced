/*
 * Supplies the planner's wording in twelve languages and repairs the grammar once a user's words
 * stand in it. One constant table, built at the first call of languages(), is read by
 * planner_texts, purpose_headings and every_language, so the references they hand out or copy from
 * point to the same data. The strings are templates with names in braces, such as {topic} or {n}.
 * with_grammar expects those names to be filled already, because it looks at the letters on both
 * sides of each joint. An unknown language falls back to English, and an unknown purpose to the
 * general headings of the language found.
 */
#include "service/planner_texts.h"

#include <algorithm>
#include <map>

#include "service/chinese_script.h"
#include "service/planner_text.h"

// The tables below are the planner's own words; every language holds every text.
namespace tessaron::service::planner {

namespace {

// What one language contributes to the table: the single texts and the ready-made heading lists.
// Lookups fall back by whole language or whole purpose, not by field, so a new field in
// PlannerTexts needs a line in each language block below.
struct Language {
  // Except where noted below, a translation carries the same names in braces as the English text,
  // though their order may differ. A name left out would drop the value from that language's
  // sentence.
  PlannerTexts texts;
  // Keyed by purpose, in the order the headings are listed. Each entry pairs a heading that may
  // name the subject with one that never does; where the first names no subject, the two are the
  // same. The transparent std::less<> lets purpose_headings search with a string_view without
  // building a std::string.
  std::map<std::string, std::vector<Heading>, std::less<>> headings;
};

// Hands out the one table. It is a function-local static, so the first caller builds it, a second
// thread arriving meanwhile waits, and later calls cost only the check. Being const after that, it
// can be read from several threads without a lock.
const std::map<std::string, Language, std::less<>>& languages() {
  static const std::map<std::string, Language, std::less<>> table = [] {
    // The map is filled here as a mutable local because operator[] inserts, which the const table
    // outside could not allow. Nothing can write to it once the lambda has returned.
    std::map<std::string, Language, std::less<>> t;
    {
      // operator[] creates an empty entry for the code, and the two references then fill it in
      // place. Map nodes do not move when other languages are added. This entry has to exist: both
      // lookups below call at("en") as their fallback, which throws std::out_of_range when the key
      // is missing.
      Language& l = t["en"];
      PlannerTexts& x = l.texts;
      // Each language is named in its own language and script, capitalised as it would stand alone
      // in a list.
      x.language_name = "English";
      // The quotation marks belong to the template, so the topic goes in bare. Each language
      // brings its own marks: 「」 in Japanese, «» in Spanish, „“ in German.
      x.happy_to_help = "Happy to help with \"{topic}\".";
      x.ask_audience = "Who will watch this presentation?";
      x.ask_topic = "What should the presentation be about?";
      x.got_it = "Got it.";
      x.ask_points = "Which points must it cover, and about how many slides do you need?";
      // Two values in one sentence, and their order differs by language: here {n} comes before
      // {topic}, while Korean, Japanese, Chinese and Hindi put {topic} first. They have to be
      // filled by name, not by position.
      x.ready = "The brief is ready: {n} slides on \"{topic}\".";
      x.covering = "It covers {k} key points.";
      x.adjust = "Adjust it below or create the deck.";
      x.count_moved = "A deck here has {low} to {high} slides, so I set it to {n}.";
      // Spanish, French, Portuguese and Vietnamese write the language's name into this sentence
      // and hold no {language}, so a replacement finds nothing to do there.
      x.writing_in = "I will write it in {language}.";
      x.which_language = "Which language should I translate it into?";
      // {x} stands for the words that matched no point. The sentence also says that nothing was
      // changed, so it fits only where the points were really left alone.
      x.no_such_point = "No point is about \"{x}\", so the points stay as they are.";
      x.n_slides = "{n} slides";
      x.for_whom = "For {w}";
      // Lower case, because it reads right in the place of {w} inside a sentence: "For your
      // audience", "Add why it matters to your audience".
      x.your_audience = "your audience";
      x.what_we_cover = "What we will cover";
      x.what_we_learn = "What we will learn";
      x.thank_you = "Thank you";
      x.more_points = "More points";
      // {s} and {S} are two different names, so filling them must respect case. In the languages
      // here that have capital letters, {S} opens a text and {s} stands further in: "More on
      // volcanoes (2)" against "Volcanoes: key ideas".
      x.more_numbered = "More on {s} ({n})";
      // The same title without a subject, for a slide where none can be named. The number keeps
      // several such slides apart: "More (2)", "More (3)".
      x.more_numbered_plain = "More ({n})";
      x.col_what = "What it is";
      // The body texts from here on are prompts to the person editing the deck, not content. {a}
      // stands for the subject and {w} for the audience, so this one becomes "Add a short
      // explanation of photosynthesis".
      x.col_what_body = "Add a short explanation of {a}";
      x.col_why = "Why it matters";
      x.col_why_body = "Add why it matters to {w}";
      x.col_example = "An example";
      x.col_example_body = "Add an example of {a}";
      x.before = "Before";
      // No name in braces here, while after_body takes {a}: the contrast is between the time
      // before the subject and what the subject changes.
      x.before_body = "Add how things stood before";
      x.after = "After";
      x.after_body = "Add what changes with {a}";
      // Of the three figures only the first names the subject, in each language. The other two are
      // read beside it, and repeating a long subject three times would crowd the slide. The three
      // steps below follow the same pattern.
      x.stat_first = "Add a figure for {a}";
      x.stat_second = "Add a second figure";
      x.stat_third = "Add a third figure";
      x.step_first = "First";
      x.step_first_body = "Add the first step of {a}";
      x.step_next = "Next";
      x.step_next_body = "Add the next step";
      x.step_last = "Finally";
      x.step_last_body = "Add where it leads";
      x.quote_body = "Add a quote about {a}";
      x.quote_by = "Add who said it";
      // Both {w} and {a} appear in one sentence, and languages order them differently: Korean,
      // Japanese, Spanish, French and Portuguese put the subject before the audience.
      x.statement_body = "Add the one thing {w} should remember about {a}";
      x.section_body = "Add a line that introduces {a}";
      // The three bullet prompts form a set: the fact takes {a}, the example takes nothing, since
      // "it" points back to the fact, and the meaning takes {w}. The example therefore makes sense
      // only after the fact.
      x.bullet_fact = "Add the main fact about {a}";
      x.bullet_example = "Add an example that shows it";
      x.bullet_meaning = "Add what it means for {w}";
      // Six audiences in the same order in each language, so the same position means the same
      // audience everywhere. Inserting or reordering entries in one language alone would break
      // that match.
      x.audiences = {"Investors", "My team", "Customers", "Students", "Executives", "A general audience"};
      // Five spare headings in each language. The first four can name the subject, and the last is
      // a summary that never does, so it suits the end of the list. The second text of a pair is
      // the one to use without a subject: "Key ideas" instead of "{S}: key ideas".
      x.more = {{"{S}: key ideas", "Key ideas"}, {"{S}: an example", "An example"}, {"{S}: the details", "The details"}, {"{S}: questions to discuss", "Questions to discuss"}, {"Summary", "Summary"}};
      // Six headings, of which the first four can name the subject and the last two address the
      // learner. The colon form has no verb that must agree with the subject, so singular and
      // plural both fit: "Gravity: the basics", "Volcanoes: the basics".
      l.headings["education"] = {{"{S}: the basics", "The basics"}, {"{S}: why it matters", "Why it matters"}, {"{S}: how it works", "How it works"}, {"{S} in everyday life", "In everyday life"}, {"Try it yourself", "Try it yourself"}, {"What we learned", "What we learned"}};
      // Only the first heading takes the subject. The rest follow the course of a report from
      // results to causes to next steps, so their order carries meaning.
      l.headings["report"] = {{"{S} at a glance", "At a glance"}, {"Results", "Results"}, {"What drove the results", "What drove the results"}, {"What held us back", "What held us back"}, {"Next steps", "Next steps"}};
      // From pitch to project the headings never hold a name in braces, in any language, and both
      // texts of a pair are equal. A caller gets the same title with or without a subject.
      l.headings["pitch"] = {{"The problem", "The problem"}, {"Our solution", "Our solution"}, {"The market", "The market"}, {"How we make money", "How we make money"}, {"The team", "The team"}, {"The ask", "The ask"}};
      l.headings["marketing"] = {{"Who we want to reach", "Who we want to reach"}, {"The message", "The message"}, {"The channels", "The channels"}, {"The plan", "The plan"}, {"How we measure success", "How we measure success"}};
      l.headings["sales"] = {{"The challenge", "The challenge"}, {"Our offer", "Our offer"}, {"How it works", "How it works"}, {"What it costs", "What it costs"}, {"Next steps", "Next steps"}};
      l.headings["strategy"] = {{"Where we stand", "Where we stand"}, {"Where we want to be", "Where we want to be"}, {"How we get there", "How we get there"}, {"What we need", "What we need"}, {"Next steps", "Next steps"}};
      l.headings["project"] = {{"Goals", "Goals"}, {"The plan", "The plan"}, {"Where we are", "Where we are"}, {"Risks", "Risks"}, {"Next steps", "Next steps"}};
      // The list that purpose_headings falls back to when it does not know the purpose, so each
      // language must have it. Two headings can name the subject and three stay neutral enough for
      // any topic.
      l.headings["general"] = {{"{S}: an overview", "An overview"}, {"{S}: why it matters", "Why it matters"}, {"Key ideas", "Key ideas"}, {"An example", "An example"}, {"Next steps", "Next steps"}};
    }
    {
      // Korean particles change with the last sound of the word before them, which is unknown
      // until the braces are filled. These texts therefore write both forms, such as 이(가) or 을(를),
      // and with_grammar picks one afterwards. The spelling must match a marker in
      // with_korean_particles exactly, or both forms stay in the sentence.
      Language& l = t["ko"];
      PlannerTexts& x = l.texts;
      x.language_name = "한국어";
      x.happy_to_help = "\"{topic}\" 발표를 도와드릴게요.";
      x.ask_audience = "누가 이 발표를 보나요?";
      x.ask_topic = "어떤 주제로 발표 자료를 만들까요?";
      x.got_it = "알겠습니다.";
      x.ask_points = "어떤 내용을 꼭 다뤄야 하고, 슬라이드는 몇 장 정도 필요하세요?";
      // Topic before number, the reverse of English. The particle after the closing quotation mark
      // is 에, which has a single form, so no marker is needed there.
      x.ready = "브리프가 준비되었습니다: \"{topic}\"에 대한 슬라이드 {n}장.";
      x.covering = "핵심 내용 {k}가지를 다룹니다.";
      x.adjust = "아래에서 조정하거나 바로 덱을 만드세요.";
      x.count_moved = "덱은 {low}~{high}장으로 만들 수 있어 {n}장으로 맞췄습니다.";
      x.writing_in = "{language}로 작성하겠습니다.";
      x.which_language = "어떤 언어로 번역할까요?";
      x.no_such_point = "\"{x}\"에 관한 항목이 없어 항목은 그대로 두었습니다.";
      x.n_slides = "{n}장";
      x.for_whom = "{w} 대상";
      x.your_audience = "청중";
      x.what_we_cover = "다룰 내용";
      x.what_we_learn = "배울 내용";
      x.thank_you = "감사합니다";
      x.more_points = "그 밖의 내용";
      x.more_numbered = "{S} 더 보기 ({n})";
      x.more_numbered_plain = "더 보기 ({n})";
      x.col_what = "무엇인가";
      x.col_what_body = "{a}에 대한 짧은 설명을 추가하세요";
      x.col_why = "왜 중요한가";
      x.col_why_body = "{w}에게 왜 중요한지 추가하세요";
      x.col_example = "예시";
      x.col_example_body = "{a}의 예시를 추가하세요";
      x.before = "이전";
      x.before_body = "이전의 상황을 추가하세요";
      x.after = "이후";
      // (으)로 has its own rule, as a final ㄹ counts like a vowel: 물 gives 물로, 사람 gives 사람으로, 에너지
      // gives 에너지로.
      x.after_body = "{a}(으)로 달라지는 점을 추가하세요";
      x.stat_first = "{a}에 대한 수치를 추가하세요";
      x.stat_second = "두 번째 수치를 추가하세요";
      x.stat_third = "세 번째 수치를 추가하세요";
      x.step_first = "첫째";
      x.step_first_body = "{a}의 첫 단계를 추가하세요";
      x.step_next = "다음";
      x.step_next_body = "다음 단계를 추가하세요";
      x.step_last = "마지막";
      x.step_last_body = "그 결과를 추가하세요";
      x.quote_body = "{a}에 관한 인용문을 추가하세요";
      x.quote_by = "말한 사람을 추가하세요";
      // 에 대해 has one form, but the particle after {w} does not: 학생 ends in a consonant and gives
      // 학생이, 투자자 ends in a vowel and gives 투자자가.
      x.statement_body = "{a}에 대해 {w}이(가) 기억할 한 가지를 추가하세요";
      x.section_body = "{a}을(를) 소개하는 한 줄을 추가하세요";
      x.bullet_fact = "{a}에 대한 핵심 사실을 추가하세요";
      x.bullet_example = "이를 보여 주는 예시를 추가하세요";
      x.bullet_meaning = "{w}에게 어떤 의미인지 추가하세요";
      x.audiences = {"투자자", "우리 팀", "고객", "학생", "임원진", "일반 청중"};
      x.more = {{"{S}: 핵심 개념", "핵심 개념"}, {"{S}: 사례", "사례"}, {"{S}: 세부 내용", "세부 내용"}, {"{S}: 토론할 질문", "토론할 질문"}, {"요약", "요약"}};
      // The first heading shows why the plain text is stored apart and not cut out of the first:
      // without its subject, "{S}(이)란 무엇인가?" would leave a bare particle, so "기본 개념" stands in.
      // With 화산 it becomes "화산이란 무엇인가?".
      l.headings["education"] = {{"{S}(이)란 무엇인가?", "기본 개념"}, {"{S}이(가) 중요한 이유", "왜 중요한가"}, {"{S}의 원리", "어떻게 작동하나"}, {"일상 속 {S}", "일상 속에서"}, {"직접 해 보기", "직접 해 보기"}, {"배운 내용 정리", "배운 내용 정리"}};
      l.headings["report"] = {{"{S} 한눈에 보기", "한눈에 보기"}, {"결과", "결과"}, {"결과를 이끈 요인", "결과를 이끈 요인"}, {"발목을 잡은 요인", "발목을 잡은 요인"}, {"다음 단계", "다음 단계"}};
      l.headings["pitch"] = {{"문제", "문제"}, {"우리의 해법", "우리의 해법"}, {"시장", "시장"}, {"수익 모델", "수익 모델"}, {"팀", "팀"}, {"제안", "제안"}};
      l.headings["marketing"] = {{"우리가 닿고 싶은 사람들", "우리가 닿고 싶은 사람들"}, {"메시지", "메시지"}, {"채널", "채널"}, {"계획", "계획"}, {"성과 측정 방법", "성과 측정 방법"}};
      l.headings["sales"] = {{"과제", "과제"}, {"우리의 제안", "우리의 제안"}, {"진행 방식", "진행 방식"}, {"비용", "비용"}, {"다음 단계", "다음 단계"}};
      l.headings["strategy"] = {{"현재 위치", "현재 위치"}, {"목표 지점", "목표 지점"}, {"실행 방안", "실행 방안"}, {"필요한 것", "필요한 것"}, {"다음 단계", "다음 단계"}};
      l.headings["project"] = {{"목표", "목표"}, {"계획", "계획"}, {"진행 상황", "진행 상황"}, {"리스크", "리스크"}, {"다음 단계", "다음 단계"}};
      l.headings["general"] = {{"{S} 개요", "개요"}, {"{S}이(가) 중요한 이유", "왜 중요한가"}, {"핵심 개념", "핵심 개념"}, {"사례", "사례"}, {"다음 단계", "다음 단계"}};
    }
    {
      // Japanese writes no spaces between words, so the names in braces touch the text around them
      // and the brackets and colons are full-width. Particles have one form here, and with_grammar
      // returns Japanese text unchanged.
      Language& l = t["ja"];
      PlannerTexts& x = l.texts;
      x.language_name = "日本語";
      x.happy_to_help = "「{topic}」の資料づくりをお手伝いします。";
      x.ask_audience = "このプレゼンテーションは誰が見ますか？";
      x.ask_topic = "どんなテーマのプレゼンにしますか？";
      x.got_it = "わかりました。";
      x.ask_points = "必ず入れたいポイントと、おおよそのスライド枚数を教えてください。";
      x.ready = "ブリーフができました：「{topic}」のスライド{n}枚です。";
      x.covering = "{k}つのポイントを扱います。";
      x.adjust = "下で調整するか、そのままデッキを作成してください。";
      x.count_moved = "デッキは{low}〜{high}枚で作れるため、{n}枚にしました。";
      x.writing_in = "{language}で作成します。";
      x.which_language = "何語に翻訳しますか？";
      x.no_such_point = "「{x}」についての項目はないため、項目はそのままです。";
      x.n_slides = "{n}枚";
      x.for_whom = "{w}向け";
      x.your_audience = "聴衆";
      x.what_we_cover = "今日の内容";
      x.what_we_learn = "今日学ぶこと";
      x.thank_you = "ありがとうございました";
      x.more_points = "その他のポイント";
      // The subject opens the text, so {S} is used where English has {s}. Code that fills only one
      // of the two names would leave the other standing in some languages.
      x.more_numbered = "{S}をさらに（{n}）";
      x.more_numbered_plain = "補足（{n}）";
      x.col_what = "とは";
      x.col_what_body = "{a}の短い説明を追加してください";
      x.col_why = "なぜ重要か";
      x.col_why_body = "{w}にとってなぜ重要かを追加してください";
      x.col_example = "例";
      x.col_example_body = "{a}の例を追加してください";
      x.before = "以前";
      x.before_body = "以前の状況を追加してください";
      x.after = "以後";
      x.after_body = "{a}で何が変わるかを追加してください";
      x.stat_first = "{a}に関する数値を追加してください";
      x.stat_second = "2つ目の数値を追加してください";
      x.stat_third = "3つ目の数値を追加してください";
      x.step_first = "最初に";
      x.step_first_body = "{a}の最初のステップを追加してください";
      x.step_next = "次に";
      x.step_next_body = "次のステップを追加してください";
      x.step_last = "最後に";
      x.step_last_body = "その先にあるものを追加してください";
      x.quote_body = "{a}についての引用を追加してください";
      x.quote_by = "発言者を追加してください";
      x.statement_body = "{a}について{w}に覚えてほしい一つのことを追加してください";
      x.section_body = "{a}を紹介する一文を追加してください";
      x.bullet_fact = "{a}についての主な事実を追加してください";
      x.bullet_example = "それを示す例を追加してください";
      x.bullet_meaning = "{w}にとっての意味を追加してください";
      x.audiences = {"投資家", "自分のチーム", "顧客", "学生", "経営陣", "一般の聴衆"};
      x.more = {{"{S}：重要な考え方", "重要な考え方"}, {"{S}：例", "例"}, {"{S}：詳細", "詳細"}, {"{S}：話し合いたい問い", "話し合いたい問い"}, {"まとめ", "まとめ"}};
      // Several headings bind the subject with a particle, as in "{S}とは？", so the plain texts are
      // separate phrases: "基本" for that one, "なぜ大切か" for the next.
      l.headings["education"] = {{"{S}とは？", "基本"}, {"{S}が大切な理由", "なぜ大切か"}, {"{S}のしくみ", "しくみ"}, {"身近な{S}", "身近な例"}, {"やってみよう", "やってみよう"}, {"学んだこと", "学んだこと"}};
      l.headings["report"] = {{"{S}の概要", "概要"}, {"結果", "結果"}, {"結果を生んだ要因", "結果を生んだ要因"}, {"足を引っ張った要因", "足を引っ張った要因"}, {"次のステップ", "次のステップ"}};
      l.headings["pitch"] = {{"課題", "課題"}, {"私たちの解決策", "私たちの解決策"}, {"市場", "市場"}, {"収益モデル", "収益モデル"}, {"チーム", "チーム"}, {"お願いしたいこと", "お願いしたいこと"}};
      l.headings["marketing"] = {{"届けたい相手", "届けたい相手"}, {"メッセージ", "メッセージ"}, {"チャネル", "チャネル"}, {"計画", "計画"}, {"成果の測り方", "成果の測り方"}};
      l.headings["sales"] = {{"課題", "課題"}, {"ご提案", "ご提案"}, {"進め方", "進め方"}, {"費用", "費用"}, {"次のステップ", "次のステップ"}};
      l.headings["strategy"] = {{"現在地", "現在地"}, {"目指す姿", "目指す姿"}, {"実現への道筋", "実現への道筋"}, {"必要なもの", "必要なもの"}, {"次のステップ", "次のステップ"}};
      l.headings["project"] = {{"目標", "目標"}, {"計画", "計画"}, {"進捗", "進捗"}, {"リスク", "リスク"}, {"次のステップ", "次のステップ"}};
      l.headings["general"] = {{"{S}の概要", "概要"}, {"{S}が大切な理由", "なぜ大切か"}, {"重要な考え方", "重要な考え方"}, {"例", "例"}, {"次のステップ", "次のステップ"}};
    }
    {
      // Written in Simplified characters only. every_language derives the Traditional form from
      // these texts, so there is no second block to keep in step.
      Language& l = t["zh"];
      PlannerTexts& x = l.texts;
      x.language_name = "中文";
      x.happy_to_help = "很乐意帮你制作“{topic}”。";
      x.ask_audience = "这份演示是给谁看的？";
      x.ask_topic = "这份演示的主题是什么？";
      x.got_it = "明白了。";
      x.ask_points = "必须涵盖哪些要点？大约需要多少张幻灯片？";
      // {n} keeps a space on both sides, as figures do elsewhere in this block, while {topic} sits
      // directly inside its quotation marks.
      x.ready = "简报已准备好：关于“{topic}”的 {n} 张幻灯片。";
      x.covering = "涵盖 {k} 个要点。";
      x.adjust = "可以在下方调整，或直接生成演示文稿。";
      x.count_moved = "演示文稿可有 {low} 到 {high} 张幻灯片，因此设为 {n} 张。";
      x.writing_in = "我会用{language}来写。";
      x.which_language = "要翻译成哪种语言？";
      x.no_such_point = "没有关于“{x}”的要点，因此要点保持不变。";
      x.n_slides = "{n} 张";
      x.for_whom = "面向{w}";
      x.your_audience = "你的观众";
      x.what_we_cover = "内容概览";
      x.what_we_learn = "学习内容";
      x.thank_you = "谢谢";
      x.more_points = "其他要点";
      x.more_numbered = "{S}补充（{n}）";
      x.more_numbered_plain = "补充（{n}）";
      x.col_what = "是什么";
      x.col_what_body = "添加对{a}的简短说明";
      x.col_why = "为什么重要";
      x.col_why_body = "添加它对{w}的重要性";
      x.col_example = "示例";
      x.col_example_body = "添加{a}的一个例子";
      x.before = "之前";
      x.before_body = "添加之前的情况";
      x.after = "之后";
      x.after_body = "添加{a}带来的变化";
      x.stat_first = "添加关于{a}的一个数据";
      x.stat_second = "添加第二个数据";
      x.stat_third = "添加第三个数据";
      x.step_first = "首先";
      x.step_first_body = "添加{a}的第一步";
      x.step_next = "然后";
      x.step_next_body = "添加下一步";
      x.step_last = "最后";
      x.step_last_body = "添加最终的结果";
      x.quote_body = "添加一句关于{a}的引言";
      x.quote_by = "添加引言出处";
      x.statement_body = "添加{w}关于{a}最应记住的一点";
      x.section_body = "添加一句介绍{a}的话";
      x.bullet_fact = "添加关于{a}的主要事实";
      x.bullet_example = "添加一个说明它的例子";
      x.bullet_meaning = "添加它对{w}意味着什么";
      x.audiences = {"投资人", "我的团队", "客户", "学生", "高管", "普通观众"};
      x.more = {{"{S}：核心观点", "核心观点"}, {"{S}：示例", "示例"}, {"{S}：细节", "细节"}, {"{S}：讨论问题", "讨论问题"}, {"总结", "总结"}};
      // The subject stands inside the first heading, "什么是{S}？", and not at its start. Chinese has
      // no capital letters, so {S} is used there without regard to position.
      l.headings["education"] = {{"什么是{S}？", "基本概念"}, {"{S}为什么重要", "为什么重要"}, {"{S}如何运作", "如何运作"}, {"生活中的{S}", "生活中的例子"}, {"动手试一试", "动手试一试"}, {"我们学到了什么", "我们学到了什么"}};
      l.headings["report"] = {{"{S}概览", "概览"}, {"结果", "结果"}, {"取得结果的原因", "取得结果的原因"}, {"阻碍因素", "阻碍因素"}, {"下一步", "下一步"}};
      l.headings["pitch"] = {{"问题", "问题"}, {"我们的方案", "我们的方案"}, {"市场", "市场"}, {"盈利模式", "盈利模式"}, {"团队", "团队"}, {"我们的请求", "我们的请求"}};
      l.headings["marketing"] = {{"目标人群", "目标人群"}, {"核心信息", "核心信息"}, {"渠道", "渠道"}, {"计划", "计划"}, {"如何衡量成效", "如何衡量成效"}};
      l.headings["sales"] = {{"挑战", "挑战"}, {"我们的方案", "我们的方案"}, {"合作方式", "合作方式"}, {"费用", "费用"}, {"下一步", "下一步"}};
      l.headings["strategy"] = {{"现状", "现状"}, {"目标", "目标"}, {"实现路径", "实现路径"}, {"所需资源", "所需资源"}, {"下一步", "下一步"}};
      l.headings["project"] = {{"目标", "目标"}, {"计划", "计划"}, {"进展", "进展"}, {"风险", "风险"}, {"下一步", "下一步"}};
      l.headings["general"] = {{"{S}概览", "概览"}, {"{S}为什么重要", "为什么重要"}, {"核心观点", "核心观点"}, {"示例", "示例"}, {"下一步", "下一步"}};
    }
    {
      // Spanish contracts "de el" to "del" and "a el" to "al". The texts below write the plain
      // preposition before {a} or {w} and leave the contraction to with_grammar, since it depends
      // on the article the user's words begin with.
      Language& l = t["es"];
      PlannerTexts& x = l.texts;
      x.language_name = "Español";
      x.happy_to_help = "Con gusto te ayudo con «{topic}».";
      x.ask_audience = "¿Quién verá esta presentación?";
      x.ask_topic = "¿De qué debe tratar la presentación?";
      x.got_it = "Entendido.";
      x.ask_points = "¿Qué puntos debe cubrir y cuántas diapositivas necesitas, más o menos?";
      x.ready = "El resumen está listo: {n} diapositivas sobre «{topic}».";
      x.covering = "Cubre {k} puntos clave.";
      x.adjust = "Ajústalo abajo o crea la presentación.";
      x.count_moved = "Aquí una presentación tiene de {low} a {high} diapositivas, así que la dejé en {n}.";
      // The language is written out in lower case, as Spanish needs inside a sentence, where
      // language_name has a capital. There is no {language} to fill.
      x.writing_in = "La escribiré en español.";
      x.which_language = "¿A qué idioma la traduzco?";
      x.no_such_point = "Ningún punto trata de «{x}», así que los puntos siguen igual.";
      x.n_slides = "{n} diapositivas";
      x.for_whom = "Para {w}";
      x.your_audience = "tu público";
      x.what_we_cover = "Lo que veremos";
      x.what_we_learn = "Lo que aprenderemos";
      x.thank_you = "Gracias";
      x.more_points = "Otros puntos";
      x.more_numbered = "Más sobre {s} ({n})";
      x.more_numbered_plain = "Más ({n})";
      x.col_what = "Qué es";
      x.col_what_body = "Añade una breve explicación de {a}";
      x.col_why = "Por qué importa";
      // "a" directly before {w} is one of the two prepositions that may contract: "el equipo"
      // turns "importa a el equipo" into "importa al equipo".
      x.col_why_body = "Añade por qué importa a {w}";
      x.col_example = "Un ejemplo";
      // With "el reciclaje" this first reads "un ejemplo de el reciclaje", and with_grammar makes
      // it "un ejemplo del reciclaje". With "la energía" nothing changes, as "de la" is already
      // right.
      x.col_example_body = "Añade un ejemplo de {a}";
      x.before = "Antes";
      x.before_body = "Añade cómo estaban las cosas antes";
      x.after = "Después";
      x.after_body = "Añade lo que cambia con {a}";
      x.stat_first = "Añade una cifra sobre {a}";
      x.stat_second = "Añade una segunda cifra";
      x.stat_third = "Añade una tercera cifra";
      x.step_first = "Primero";
      x.step_first_body = "Añade el primer paso de {a}";
      x.step_next = "Después";
      x.step_next_body = "Añade el siguiente paso";
      x.step_last = "Por último";
      x.step_last_body = "Añade adónde lleva";
      x.quote_body = "Añade una cita sobre {a}";
      x.quote_by = "Añade quién lo dijo";
      x.statement_body = "Añade la idea clave sobre {a} para {w}";
      x.section_body = "Añade una frase que presente {a}";
      x.bullet_fact = "Añade el dato principal sobre {a}";
      x.bullet_example = "Añade un ejemplo que lo muestre";
      x.bullet_meaning = "Añade lo que significa para {w}";
      x.audiences = {"Inversores", "Mi equipo", "Clientes", "Estudiantes", "Directivos", "Público general"};
      x.more = {{"{S}: ideas clave", "Ideas clave"}, {"{S}: un ejemplo", "Un ejemplo"}, {"{S}: los detalles", "Los detalles"}, {"{S}: preguntas para debatir", "Preguntas para debatir"}, {"Resumen", "Resumen"}};
      l.headings["education"] = {{"{S}: lo básico", "Lo básico"}, {"{S}: por qué importa", "Por qué importa"}, {"{S}: cómo funciona", "Cómo funciona"}, {"{S} en la vida diaria", "En la vida diaria"}, {"Pruébalo tú mismo", "Pruébalo tú mismo"}, {"Lo que aprendimos", "Lo que aprendimos"}};
      l.headings["report"] = {{"{S} de un vistazo", "De un vistazo"}, {"Resultados", "Resultados"}, {"Qué impulsó los resultados", "Qué impulsó los resultados"}, {"Qué nos frenó", "Qué nos frenó"}, {"Próximos pasos", "Próximos pasos"}};
      l.headings["pitch"] = {{"El problema", "El problema"}, {"Nuestra solución", "Nuestra solución"}, {"El mercado", "El mercado"}, {"Cómo ganamos dinero", "Cómo ganamos dinero"}, {"El equipo", "El equipo"}, {"Lo que pedimos", "Lo que pedimos"}};
      l.headings["marketing"] = {{"A quién queremos llegar", "A quién queremos llegar"}, {"El mensaje", "El mensaje"}, {"Los canales", "Los canales"}, {"El plan", "El plan"}, {"Cómo medimos el éxito", "Cómo medimos el éxito"}};
      l.headings["sales"] = {{"El reto", "El reto"}, {"Nuestra oferta", "Nuestra oferta"}, {"Cómo funciona", "Cómo funciona"}, {"Cuánto cuesta", "Cuánto cuesta"}, {"Próximos pasos", "Próximos pasos"}};
      l.headings["strategy"] = {{"Dónde estamos", "Dónde estamos"}, {"Dónde queremos estar", "Dónde queremos estar"}, {"Cómo llegamos", "Cómo llegamos"}, {"Qué necesitamos", "Qué necesitamos"}, {"Próximos pasos", "Próximos pasos"}};
      l.headings["project"] = {{"Objetivos", "Objetivos"}, {"El plan", "El plan"}, {"Dónde estamos", "Dónde estamos"}, {"Riesgos", "Riesgos"}, {"Próximos pasos", "Próximos pasos"}};
      l.headings["general"] = {{"{S}: panorama general", "Panorama general"}, {"{S}: por qué importa", "Por qué importa"}, {"Ideas clave", "Ideas clave"}, {"Un ejemplo", "Un ejemplo"}, {"Próximos pasos", "Próximos pasos"}};
    }
    {
      // French needs the most repair after filling: "de" and "à" merge with "le" and "les", and
      // "de" loses its vowel before another vowel. Write "de {a}" in full in these texts and never
      // "d'{a}", because with_grammar shortens "de" but does not restore it.
      Language& l = t["fr"];
      PlannerTexts& x = l.texts;
      x.language_name = "Français";
      x.happy_to_help = "Avec plaisir pour « {topic} ».";
      x.ask_audience = "Qui verra cette présentation ?";
      x.ask_topic = "Sur quel sujet doit porter la présentation ?";
      x.got_it = "C'est noté.";
      x.ask_points = "Quels points doit-elle couvrir, et de combien de diapositives avez-vous besoin environ ?";
      x.ready = "Le brief est prêt : {n} diapositives sur « {topic} ».";
      x.covering = "Il couvre {k} points clés.";
      x.adjust = "Ajustez-le ci-dessous ou créez la présentation.";
      x.count_moved = "Une présentation compte ici de {low} à {high} diapositives, je l'ai donc fixée à {n}.";
      // As in Spanish, the language's name is part of the sentence, in lower case, and there is no
      // {language} to fill.
      x.writing_in = "Je la rédigerai en français.";
      x.which_language = "Dans quelle langue dois-je la traduire ?";
      x.no_such_point = "Aucun point ne porte sur « {x} », les points restent donc les mêmes.";
      x.n_slides = "{n} diapositives";
      x.for_whom = "Pour {w}";
      x.your_audience = "votre public";
      x.what_we_cover = "Au programme";
      x.what_we_learn = "Ce que nous allons apprendre";
      x.thank_you = "Merci";
      x.more_points = "Autres points";
      x.more_numbered = "Encore sur {s} ({n})";
      x.more_numbered_plain = "Compléments ({n})";
      x.col_what = "Ce que c'est";
      x.col_what_body = "Ajoutez une courte explication de {a}";
      x.col_why = "Pourquoi c'est important";
      x.col_why_body = "Ajoutez pourquoi c'est important pour {w}";
      x.col_example = "Un exemple";
      // The result depends on how the subject begins: "le climat" gives "un exemple du climat",
      // "les volcans" gives "un exemple des volcans", "énergie" gives "un exemple d'énergie", and
      // "hockey" leaves "de" whole.
      x.col_example_body = "Ajoutez un exemple de {a}";
      x.before = "Avant";
      x.before_body = "Ajoutez la situation d'avant";
      x.after = "Après";
      x.after_body = "Ajoutez ce qui change avec {a}";
      x.stat_first = "Ajoutez un chiffre sur {a}";
      x.stat_second = "Ajoutez un deuxième chiffre";
      x.stat_third = "Ajoutez un troisième chiffre";
      x.step_first = "D'abord";
      x.step_first_body = "Ajoutez la première étape de {a}";
      x.step_next = "Ensuite";
      x.step_next_body = "Ajoutez l'étape suivante";
      x.step_last = "Enfin";
      x.step_last_body = "Ajoutez où cela mène";
      x.quote_body = "Ajoutez une citation sur {a}";
      x.quote_by = "Ajoutez qui l'a dit";
      x.statement_body = "Ajoutez l'essentiel à retenir sur {a} pour {w}";
      x.section_body = "Ajoutez une phrase qui présente {a}";
      x.bullet_fact = "Ajoutez le fait principal sur {a}";
      x.bullet_example = "Ajoutez un exemple qui le montre";
      x.bullet_meaning = "Ajoutez ce que cela signifie pour {w}";
      x.audiences = {"Investisseurs", "Mon équipe", "Clients", "Étudiants", "Direction", "Grand public"};
      x.more = {{"{S} : idées clés", "Idées clés"}, {"{S} : un exemple", "Un exemple"}, {"{S} : les détails", "Les détails"}, {"{S} : questions à débattre", "Questions à débattre"}, {"Résumé", "Résumé"}};
      // The subject stands before a colon or at the start, never after "de" or "à", so these
      // headings read the same before and after with_grammar as far as the template's own words
      // go.
      l.headings["education"] = {{"{S} : les bases", "Les bases"}, {"{S} : pourquoi c'est important", "Pourquoi c'est important"}, {"{S} : comment ça marche", "Comment ça marche"}, {"{S} au quotidien", "Au quotidien"}, {"À vous de jouer", "À vous de jouer"}, {"Ce que nous avons appris", "Ce que nous avons appris"}};
      l.headings["report"] = {{"{S} en bref", "En bref"}, {"Résultats", "Résultats"}, {"Ce qui a porté les résultats", "Ce qui a porté les résultats"}, {"Ce qui nous a freinés", "Ce qui nous a freinés"}, {"Prochaines étapes", "Prochaines étapes"}};
      l.headings["pitch"] = {{"Le problème", "Le problème"}, {"Notre solution", "Notre solution"}, {"Le marché", "Le marché"}, {"Notre modèle économique", "Notre modèle économique"}, {"L'équipe", "L'équipe"}, {"Notre demande", "Notre demande"}};
      l.headings["marketing"] = {{"Qui nous voulons toucher", "Qui nous voulons toucher"}, {"Le message", "Le message"}, {"Les canaux", "Les canaux"}, {"Le plan", "Le plan"}, {"Comment mesurer le succès", "Comment mesurer le succès"}};
      l.headings["sales"] = {{"L'enjeu", "L'enjeu"}, {"Notre offre", "Notre offre"}, {"Comment ça marche", "Comment ça marche"}, {"Ce que ça coûte", "Ce que ça coûte"}, {"Prochaines étapes", "Prochaines étapes"}};
      l.headings["strategy"] = {{"Où nous en sommes", "Où nous en sommes"}, {"Où nous voulons aller", "Où nous voulons aller"}, {"Comment y arriver", "Comment y arriver"}, {"Ce dont nous avons besoin", "Ce dont nous avons besoin"}, {"Prochaines étapes", "Prochaines étapes"}};
      l.headings["project"] = {{"Objectifs", "Objectifs"}, {"Le plan", "Le plan"}, {"Où nous en sommes", "Où nous en sommes"}, {"Risques", "Risques"}, {"Prochaines étapes", "Prochaines étapes"}};
      l.headings["general"] = {{"{S} : vue d'ensemble", "Vue d'ensemble"}, {"{S} : pourquoi c'est important", "Pourquoi c'est important"}, {"Idées clés", "Idées clés"}, {"Un exemple", "Un exemple"}, {"Prochaines étapes", "Prochaines étapes"}};
    }
    {
      // German articles and endings change with the case, and with_grammar has no German rule. The
      // prompts below avoid the problem by putting the subject after a colon and the audience in
      // brackets, where the words can stay exactly as typed.
      Language& l = t["de"];
      PlannerTexts& x = l.texts;
      x.language_name = "Deutsch";
      x.happy_to_help = "Gern helfe ich bei „{topic}“.";
      x.ask_audience = "Wer wird diese Präsentation sehen?";
      x.ask_topic = "Worum soll es in der Präsentation gehen?";
      x.got_it = "Alles klar.";
      x.ask_points = "Welche Punkte muss sie abdecken, und wie viele Folien brauchen Sie ungefähr?";
      x.ready = "Das Briefing steht: {n} Folien zu „{topic}“.";
      x.covering = "Es deckt {k} Kernpunkte ab.";
      x.adjust = "Passen Sie es unten an oder erstellen Sie die Präsentation.";
      x.count_moved = "Eine Präsentation hat hier {low} bis {high} Folien, daher habe ich {n} eingestellt.";
      x.writing_in = "Ich schreibe sie auf {language}.";
      x.which_language = "In welche Sprache soll ich sie übersetzen?";
      x.no_such_point = "Kein Punkt handelt von „{x}“, die Punkte bleiben also, wie sie sind.";
      x.n_slides = "{n} Folien";
      x.for_whom = "Publikum: {w}";
      x.your_audience = "Ihr Publikum";
      x.what_we_cover = "Was wir behandeln";
      x.what_we_learn = "Was wir lernen";
      x.thank_you = "Vielen Dank";
      x.more_points = "Weitere Punkte";
      // Subject first with a colon, where English has "More on {s}". German therefore uses {S}
      // throughout and never {s}.
      x.more_numbered = "{S}: mehr ({n})";
      x.more_numbered_plain = "Mehr ({n})";
      x.col_what = "Was es ist";
      x.col_what_body = "Fügen Sie eine kurze Erklärung hinzu: {a}";
      x.col_why = "Warum es zählt";
      x.col_why_body = "Fügen Sie hinzu, warum es zählt (Publikum: {w})";
      x.col_example = "Ein Beispiel";
      x.col_example_body = "Fügen Sie ein Beispiel hinzu: {a}";
      x.before = "Vorher";
      x.before_body = "Fügen Sie hinzu, wie es vorher war";
      x.after = "Nachher";
      x.after_body = "Fügen Sie hinzu, was sich ändert: {a}";
      x.stat_first = "Fügen Sie eine Zahl hinzu: {a}";
      x.stat_second = "Fügen Sie eine zweite Zahl hinzu";
      x.stat_third = "Fügen Sie eine dritte Zahl hinzu";
      x.step_first = "Zuerst";
      x.step_first_body = "Fügen Sie den ersten Schritt hinzu: {a}";
      x.step_next = "Dann";
      x.step_next_body = "Fügen Sie den nächsten Schritt hinzu";
      x.step_last = "Schließlich";
      x.step_last_body = "Fügen Sie hinzu, wohin es führt";
      x.quote_body = "Fügen Sie ein Zitat hinzu: {a}";
      x.quote_by = "Fügen Sie hinzu, wer es gesagt hat";
      // Both values stand apart from the grammar of the sentence: with "Kunden" and "Solarenergie"
      // it ends "(Publikum: Kunden): Solarenergie". A new German text should keep this form unless
      // the word needs no ending.
      x.statement_body = "Fügen Sie das Wichtigste zum Behalten hinzu (Publikum: {w}): {a}";
      x.section_body = "Fügen Sie einen einleitenden Satz hinzu: {a}";
      x.bullet_fact = "Fügen Sie die wichtigste Tatsache hinzu: {a}";
      x.bullet_example = "Fügen Sie ein Beispiel hinzu, das es zeigt";
      x.bullet_meaning = "Fügen Sie hinzu, was es bedeutet (Publikum: {w})";
      x.audiences = {"Investoren", "Mein Team", "Kunden", "Studierende", "Führungskräfte", "Allgemeines Publikum"};
      x.more = {{"{S}: Kernideen", "Kernideen"}, {"{S}: ein Beispiel", "Ein Beispiel"}, {"{S}: die Details", "Die Details"}, {"{S}: Fragen zur Diskussion", "Fragen zur Diskussion"}, {"Zusammenfassung", "Zusammenfassung"}};
      l.headings["education"] = {{"{S}: die Grundlagen", "Die Grundlagen"}, {"{S}: warum es wichtig ist", "Warum es wichtig ist"}, {"{S}: wie es funktioniert", "Wie es funktioniert"}, {"{S} im Alltag", "Im Alltag"}, {"Selbst ausprobieren", "Selbst ausprobieren"}, {"Was wir gelernt haben", "Was wir gelernt haben"}};
      l.headings["report"] = {{"{S} auf einen Blick", "Auf einen Blick"}, {"Ergebnisse", "Ergebnisse"}, {"Was die Ergebnisse trieb", "Was die Ergebnisse trieb"}, {"Was uns bremste", "Was uns bremste"}, {"Nächste Schritte", "Nächste Schritte"}};
      l.headings["pitch"] = {{"Das Problem", "Das Problem"}, {"Unsere Lösung", "Unsere Lösung"}, {"Der Markt", "Der Markt"}, {"Wie wir Geld verdienen", "Wie wir Geld verdienen"}, {"Das Team", "Das Team"}, {"Unser Anliegen", "Unser Anliegen"}};
      l.headings["marketing"] = {{"Wen wir erreichen wollen", "Wen wir erreichen wollen"}, {"Die Botschaft", "Die Botschaft"}, {"Die Kanäle", "Die Kanäle"}, {"Der Plan", "Der Plan"}, {"Wie wir Erfolg messen", "Wie wir Erfolg messen"}};
      l.headings["sales"] = {{"Die Herausforderung", "Die Herausforderung"}, {"Unser Angebot", "Unser Angebot"}, {"So funktioniert es", "So funktioniert es"}, {"Was es kostet", "Was es kostet"}, {"Nächste Schritte", "Nächste Schritte"}};
      l.headings["strategy"] = {{"Wo wir stehen", "Wo wir stehen"}, {"Wo wir hinwollen", "Wo wir hinwollen"}, {"Wie wir dorthin kommen", "Wie wir dorthin kommen"}, {"Was wir brauchen", "Was wir brauchen"}, {"Nächste Schritte", "Nächste Schritte"}};
      l.headings["project"] = {{"Ziele", "Ziele"}, {"Der Plan", "Der Plan"}, {"Wo wir stehen", "Wo wir stehen"}, {"Risiken", "Risiken"}, {"Nächste Schritte", "Nächste Schritte"}};
      l.headings["general"] = {{"{S}: ein Überblick", "Ein Überblick"}, {"{S}: warum es wichtig ist", "Warum es wichtig ist"}, {"Kernideen", "Kernideen"}, {"Ein Beispiel", "Ein Beispiel"}, {"Nächste Schritte", "Nächste Schritte"}};
    }
    {
      // Portuguese merges "de", "em", "por" and "a" with the article that follows. As in Spanish
      // and French, the texts keep the bare preposition and with_grammar joins the two.
      Language& l = t["pt"];
      PlannerTexts& x = l.texts;
      x.language_name = "Português";
      x.happy_to_help = "Com prazer ajudo com “{topic}”.";
      x.ask_audience = "Quem vai assistir a esta apresentação?";
      x.ask_topic = "Sobre o que deve ser a apresentação?";
      x.got_it = "Entendi.";
      x.ask_points = "Quais pontos ela deve cobrir e de quantos slides você precisa, mais ou menos?";
      x.ready = "O briefing está pronto: {n} slides sobre “{topic}”.";
      x.covering = "Ele cobre {k} pontos-chave.";
      x.adjust = "Ajuste abaixo ou crie a apresentação.";
      x.count_moved = "Aqui uma apresentação tem de {low} a {high} slides, então defini {n}.";
      // The language is named in the sentence itself, so {language} is absent here too.
      x.writing_in = "Vou escrevê-la em português.";
      x.which_language = "Para qual idioma devo traduzi-la?";
      x.no_such_point = "Nenhum ponto trata de “{x}”, então os pontos continuam iguais.";
      x.n_slides = "{n} slides";
      x.for_whom = "Para {w}";
      x.your_audience = "seu público";
      x.what_we_cover = "O que vamos ver";
      x.what_we_learn = "O que vamos aprender";
      x.thank_you = "Obrigado";
      x.more_points = "Outros pontos";
      x.more_numbered = "Mais sobre {s} ({n})";
      x.more_numbered_plain = "Mais ({n})";
      x.col_what = "O que é";
      x.col_what_body = "Adicione uma breve explicação de {a}";
      x.col_why = "Por que importa";
      x.col_why_body = "Adicione por que isso importa para {w}";
      x.col_example = "Um exemplo";
      // "a fotossíntese" first gives "um exemplo de a fotossíntese", which becomes "um exemplo da
      // fotossíntese". "o clima" gives "do clima" in the same way.
      x.col_example_body = "Adicione um exemplo de {a}";
      x.before = "Antes";
      x.before_body = "Adicione como era antes";
      x.after = "Depois";
      x.after_body = "Adicione o que muda com {a}";
      x.stat_first = "Adicione um número sobre {a}";
      x.stat_second = "Adicione um segundo número";
      x.stat_third = "Adicione um terceiro número";
      x.step_first = "Primeiro";
      x.step_first_body = "Adicione a primeira etapa de {a}";
      x.step_next = "Depois";
      x.step_next_body = "Adicione a próxima etapa";
      x.step_last = "Por fim";
      x.step_last_body = "Adicione aonde isso leva";
      x.quote_body = "Adicione uma citação sobre {a}";
      x.quote_by = "Adicione quem disse";
      x.statement_body = "Adicione a ideia principal sobre {a} para {w}";
      x.section_body = "Adicione uma frase que apresente {a}";
      x.bullet_fact = "Adicione o fato principal sobre {a}";
      x.bullet_example = "Adicione um exemplo que o mostre";
      x.bullet_meaning = "Adicione o que isso significa para {w}";
      x.audiences = {"Investidores", "Minha equipe", "Clientes", "Estudantes", "Executivos", "Público geral"};
      x.more = {{"{S}: ideias-chave", "Ideias-chave"}, {"{S}: um exemplo", "Um exemplo"}, {"{S}: os detalhes", "Os detalhes"}, {"{S}: perguntas para discutir", "Perguntas para discutir"}, {"Resumo", "Resumo"}};
      l.headings["education"] = {{"{S}: o básico", "O básico"}, {"{S}: por que importa", "Por que importa"}, {"{S}: como funciona", "Como funciona"}, {"{S} no dia a dia", "No dia a dia"}, {"Experimente você mesmo", "Experimente você mesmo"}, {"O que aprendemos", "O que aprendemos"}};
      l.headings["report"] = {{"{S} em resumo", "Em resumo"}, {"Resultados", "Resultados"}, {"O que impulsionou os resultados", "O que impulsionou os resultados"}, {"O que nos atrasou", "O que nos atrasou"}, {"Próximos passos", "Próximos passos"}};
      l.headings["pitch"] = {{"O problema", "O problema"}, {"Nossa solução", "Nossa solução"}, {"O mercado", "O mercado"}, {"Como ganhamos dinheiro", "Como ganhamos dinheiro"}, {"A equipe", "A equipe"}, {"O que pedimos", "O que pedimos"}};
      l.headings["marketing"] = {{"Quem queremos alcançar", "Quem queremos alcançar"}, {"A mensagem", "A mensagem"}, {"Os canais", "Os canais"}, {"O plano", "O plano"}, {"Como medimos o sucesso", "Como medimos o sucesso"}};
      l.headings["sales"] = {{"O desafio", "O desafio"}, {"Nossa oferta", "Nossa oferta"}, {"Como funciona", "Como funciona"}, {"Quanto custa", "Quanto custa"}, {"Próximos passos", "Próximos passos"}};
      l.headings["strategy"] = {{"Onde estamos", "Onde estamos"}, {"Aonde queremos chegar", "Aonde queremos chegar"}, {"Como chegamos lá", "Como chegamos lá"}, {"Do que precisamos", "Do que precisamos"}, {"Próximos passos", "Próximos passos"}};
      l.headings["project"] = {{"Objetivos", "Objetivos"}, {"O plano", "O plano"}, {"Onde estamos", "Onde estamos"}, {"Riscos", "Riscos"}, {"Próximos passos", "Próximos passos"}};
      l.headings["general"] = {{"{S}: visão geral", "Visão geral"}, {"{S}: por que importa", "Por que importa"}, {"Ideias-chave", "Ideias-chave"}, {"Um exemplo", "Um exemplo"}, {"Próximos passos", "Próximos passos"}};
    }
    {
      // Indonesian words do not change with their place in the sentence, so filled texts need no
      // repair and with_grammar returns them as they are.
      Language& l = t["id"];
      PlannerTexts& x = l.texts;
      x.language_name = "Bahasa Indonesia";
      x.happy_to_help = "Dengan senang hati saya bantu untuk \"{topic}\".";
      x.ask_audience = "Siapa yang akan menonton presentasi ini?";
      x.ask_topic = "Presentasinya tentang apa?";
      x.got_it = "Baik.";
      x.ask_points = "Poin apa saja yang harus dibahas, dan kira-kira berapa slide yang Anda perlukan?";
      x.ready = "Ringkasan siap: {n} slide tentang \"{topic}\".";
      x.covering = "Membahas {k} poin utama.";
      x.adjust = "Sesuaikan di bawah atau buat presentasinya.";
      x.count_moved = "Presentasi di sini berisi {low} sampai {high} slide, jadi saya atur menjadi {n}.";
      x.writing_in = "Saya akan menulisnya dalam {language}.";
      x.which_language = "Mau diterjemahkan ke bahasa apa?";
      x.no_such_point = "Tidak ada poin tentang \"{x}\", jadi poinnya tetap sama.";
      x.n_slides = "{n} slide";
      x.for_whom = "Untuk {w}";
      x.your_audience = "audiens Anda";
      x.what_we_cover = "Yang akan kita bahas";
      x.what_we_learn = "Yang akan kita pelajari";
      x.thank_you = "Terima kasih";
      x.more_points = "Poin lainnya";
      x.more_numbered = "Lebih lanjut tentang {s} ({n})";
      x.more_numbered_plain = "Lebih lanjut ({n})";
      x.col_what = "Apa itu";
      x.col_what_body = "Tambahkan penjelasan singkat tentang {a}";
      x.col_why = "Mengapa penting";
      x.col_why_body = "Tambahkan mengapa ini penting bagi {w}";
      x.col_example = "Contoh";
      x.col_example_body = "Tambahkan contoh {a}";
      x.before = "Sebelum";
      x.before_body = "Tambahkan keadaan sebelumnya";
      x.after = "Sesudah";
      x.after_body = "Tambahkan apa yang diubah oleh {a}";
      x.stat_first = "Tambahkan angka tentang {a}";
      x.stat_second = "Tambahkan angka kedua";
      x.stat_third = "Tambahkan angka ketiga";
      x.step_first = "Pertama";
      x.step_first_body = "Tambahkan langkah pertama {a}";
      x.step_next = "Berikutnya";
      x.step_next_body = "Tambahkan langkah berikutnya";
      x.step_last = "Terakhir";
      x.step_last_body = "Tambahkan ke mana arahnya";
      x.quote_body = "Tambahkan kutipan tentang {a}";
      x.quote_by = "Tambahkan siapa yang mengatakannya";
      x.statement_body = "Tambahkan satu hal yang harus diingat {w} tentang {a}";
      x.section_body = "Tambahkan satu kalimat yang memperkenalkan {a}";
      x.bullet_fact = "Tambahkan fakta utama tentang {a}";
      x.bullet_example = "Tambahkan contoh yang menunjukkannya";
      x.bullet_meaning = "Tambahkan artinya bagi {w}";
      x.audiences = {"Investor", "Tim saya", "Pelanggan", "Siswa", "Eksekutif", "Audiens umum"};
      x.more = {{"{S}: gagasan utama", "Gagasan utama"}, {"{S}: contoh", "Contoh"}, {"{S}: rinciannya", "Rinciannya"}, {"{S}: pertanyaan diskusi", "Pertanyaan diskusi"}, {"Ringkasan", "Ringkasan"}};
      // Both names occur in one list: "Apa itu {s}?" has the subject inside, "{S} dalam kehidupan
      // sehari-hari" has it at the start. Filling a single heading list thus needs both the plain
      // and the capitalised subject.
      l.headings["education"] = {{"Apa itu {s}?", "Dasar-dasarnya"}, {"Mengapa {s} penting", "Mengapa penting"}, {"Cara kerja {s}", "Cara kerjanya"}, {"{S} dalam kehidupan sehari-hari", "Dalam kehidupan sehari-hari"}, {"Coba sendiri", "Coba sendiri"}, {"Yang kita pelajari", "Yang kita pelajari"}};
      l.headings["report"] = {{"{S} sekilas", "Sekilas"}, {"Hasil", "Hasil"}, {"Pendorong hasil", "Pendorong hasil"}, {"Yang menghambat kami", "Yang menghambat kami"}, {"Langkah berikutnya", "Langkah berikutnya"}};
      l.headings["pitch"] = {{"Masalahnya", "Masalahnya"}, {"Solusi kami", "Solusi kami"}, {"Pasarnya", "Pasarnya"}, {"Cara kami menghasilkan uang", "Cara kami menghasilkan uang"}, {"Tim", "Tim"}, {"Permintaan kami", "Permintaan kami"}};
      l.headings["marketing"] = {{"Siapa yang ingin kami jangkau", "Siapa yang ingin kami jangkau"}, {"Pesannya", "Pesannya"}, {"Salurannya", "Salurannya"}, {"Rencananya", "Rencananya"}, {"Cara mengukur keberhasilan", "Cara mengukur keberhasilan"}};
      l.headings["sales"] = {{"Tantangannya", "Tantangannya"}, {"Penawaran kami", "Penawaran kami"}, {"Cara kerjanya", "Cara kerjanya"}, {"Biayanya", "Biayanya"}, {"Langkah berikutnya", "Langkah berikutnya"}};
      l.headings["strategy"] = {{"Posisi kita saat ini", "Posisi kita saat ini"}, {"Tujuan kita", "Tujuan kita"}, {"Cara mencapainya", "Cara mencapainya"}, {"Yang kita butuhkan", "Yang kita butuhkan"}, {"Langkah berikutnya", "Langkah berikutnya"}};
      l.headings["project"] = {{"Tujuan", "Tujuan"}, {"Rencana", "Rencana"}, {"Posisi saat ini", "Posisi saat ini"}, {"Risiko", "Risiko"}, {"Langkah berikutnya", "Langkah berikutnya"}};
      l.headings["general"] = {{"{S}: gambaran umum", "Gambaran umum"}, {"Mengapa {s} penting", "Mengapa penting"}, {"Gagasan utama", "Gagasan utama"}, {"Contoh", "Contoh"}, {"Langkah berikutnya", "Langkah berikutnya"}};
    }
    {
      // As in Indonesian, words keep one form, so no repair follows the filling. Capitals do
      // matter: {S} opens a heading and {s} stands inside one.
      Language& l = t["vi"];
      PlannerTexts& x = l.texts;
      x.language_name = "Tiếng Việt";
      x.happy_to_help = "Rất sẵn lòng giúp bạn với \"{topic}\".";
      x.ask_audience = "Ai sẽ xem bài thuyết trình này?";
      x.ask_topic = "Bài thuyết trình nói về chủ đề gì?";
      x.got_it = "Đã rõ.";
      x.ask_points = "Bài cần nêu những điểm nào, và bạn cần khoảng bao nhiêu trang chiếu?";
      x.ready = "Bản tóm tắt đã sẵn sàng: {n} trang chiếu về \"{topic}\".";
      x.covering = "Gồm {k} ý chính.";
      x.adjust = "Chỉnh bên dưới hoặc tạo bài thuyết trình.";
      x.count_moved = "Một bài thuyết trình ở đây có từ {low} đến {high} trang chiếu, nên tôi đặt là {n}.";
      // Names the language outright, with "tiếng" in lower case inside the sentence, where
      // language_name begins with a capital.
      x.writing_in = "Tôi sẽ viết bằng tiếng Việt.";
      x.which_language = "Bạn muốn dịch sang ngôn ngữ nào?";
      x.no_such_point = "Không có ý nào về \"{x}\", nên các ý vẫn giữ nguyên.";
      x.n_slides = "{n} trang chiếu";
      x.for_whom = "Dành cho {w}";
      x.your_audience = "khán giả của bạn";
      x.what_we_cover = "Nội dung chính";
      x.what_we_learn = "Chúng ta sẽ học gì";
      x.thank_you = "Cảm ơn";
      x.more_points = "Các điểm khác";
      x.more_numbered = "Thêm về {s} ({n})";
      x.more_numbered_plain = "Thêm ({n})";
      x.col_what = "Là gì";
      x.col_what_body = "Thêm một lời giải thích ngắn về {a}";
      x.col_why = "Vì sao quan trọng";
      x.col_why_body = "Thêm lý do điều này quan trọng với {w}";
      x.col_example = "Ví dụ";
      x.col_example_body = "Thêm một ví dụ về {a}";
      x.before = "Trước";
      x.before_body = "Thêm tình hình trước đây";
      x.after = "Sau";
      x.after_body = "Thêm những gì {a} thay đổi";
      x.stat_first = "Thêm một số liệu về {a}";
      x.stat_second = "Thêm số liệu thứ hai";
      x.stat_third = "Thêm số liệu thứ ba";
      x.step_first = "Đầu tiên";
      x.step_first_body = "Thêm bước đầu tiên của {a}";
      x.step_next = "Tiếp theo";
      x.step_next_body = "Thêm bước tiếp theo";
      x.step_last = "Cuối cùng";
      x.step_last_body = "Thêm kết quả đạt được";
      x.quote_body = "Thêm một câu trích dẫn về {a}";
      x.quote_by = "Thêm người đã nói";
      x.statement_body = "Thêm điều {w} cần nhớ nhất về {a}";
      x.section_body = "Thêm một câu giới thiệu {a}";
      x.bullet_fact = "Thêm sự thật chính về {a}";
      x.bullet_example = "Thêm một ví dụ minh họa";
      x.bullet_meaning = "Thêm ý nghĩa đối với {w}";
      x.audiences = {"Nhà đầu tư", "Nhóm của tôi", "Khách hàng", "Học sinh", "Ban lãnh đạo", "Khán giả phổ thông"};
      x.more = {{"{S}: ý chính", "Ý chính"}, {"{S}: một ví dụ", "Một ví dụ"}, {"{S}: chi tiết", "Chi tiết"}, {"{S}: câu hỏi thảo luận", "Câu hỏi thảo luận"}, {"Tóm tắt", "Tóm tắt"}};
      l.headings["education"] = {{"{S} là gì?", "Kiến thức cơ bản"}, {"Vì sao {s} quan trọng", "Vì sao quan trọng"}, {"{S} hoạt động thế nào", "Cách hoạt động"}, {"{S} trong đời sống", "Trong đời sống"}, {"Tự mình thử", "Tự mình thử"}, {"Những gì đã học", "Những gì đã học"}};
      l.headings["report"] = {{"Tổng quan {s}", "Tổng quan"}, {"Kết quả", "Kết quả"}, {"Động lực của kết quả", "Động lực của kết quả"}, {"Điều cản trở", "Điều cản trở"}, {"Bước tiếp theo", "Bước tiếp theo"}};
      l.headings["pitch"] = {{"Vấn đề", "Vấn đề"}, {"Giải pháp của chúng tôi", "Giải pháp của chúng tôi"}, {"Thị trường", "Thị trường"}, {"Cách chúng tôi kiếm tiền", "Cách chúng tôi kiếm tiền"}, {"Đội ngũ", "Đội ngũ"}, {"Đề xuất", "Đề xuất"}};
      l.headings["marketing"] = {{"Đối tượng cần tiếp cận", "Đối tượng cần tiếp cận"}, {"Thông điệp", "Thông điệp"}, {"Kênh", "Kênh"}, {"Kế hoạch", "Kế hoạch"}, {"Cách đo lường thành công", "Cách đo lường thành công"}};
      l.headings["sales"] = {{"Thách thức", "Thách thức"}, {"Đề xuất của chúng tôi", "Đề xuất của chúng tôi"}, {"Cách thức", "Cách thức"}, {"Chi phí", "Chi phí"}, {"Bước tiếp theo", "Bước tiếp theo"}};
      l.headings["strategy"] = {{"Vị trí hiện tại", "Vị trí hiện tại"}, {"Nơi chúng ta muốn đến", "Nơi chúng ta muốn đến"}, {"Cách đạt được", "Cách đạt được"}, {"Điều chúng ta cần", "Điều chúng ta cần"}, {"Bước tiếp theo", "Bước tiếp theo"}};
      l.headings["project"] = {{"Mục tiêu", "Mục tiêu"}, {"Kế hoạch", "Kế hoạch"}, {"Tiến độ", "Tiến độ"}, {"Rủi ro", "Rủi ro"}, {"Bước tiếp theo", "Bước tiếp theo"}};
      l.headings["general"] = {{"Tổng quan về {s}", "Tổng quan"}, {"Vì sao {s} quan trọng", "Vì sao quan trọng"}, {"Ý chính", "Ý chính"}, {"Một ví dụ", "Một ví dụ"}, {"Bước tiếp theo", "Bước tiếp theo"}};
    }
    {
      // Thai runs words together, so {a}, {s} and {w} touch the words beside them, while figures
      // and quoted values keep their spaces. Adding spaces around a subject would read as a break
      // in the phrase.
      Language& l = t["th"];
      PlannerTexts& x = l.texts;
      x.language_name = "ไทย";
      x.happy_to_help = "ยินดีช่วยเรื่อง \"{topic}\"";
      x.ask_audience = "ใครจะเป็นผู้ชมงานนำเสนอนี้";
      x.ask_topic = "งานนำเสนอนี้จะเกี่ยวกับเรื่องอะไร";
      x.got_it = "รับทราบ";
      x.ask_points = "ต้องครอบคลุมประเด็นใดบ้าง และต้องการสไลด์ประมาณกี่หน้า";
      x.ready = "สรุปพร้อมแล้ว: {n} สไลด์เรื่อง \"{topic}\"";
      x.covering = "ครอบคลุม {k} ประเด็นหลัก";
      x.adjust = "ปรับด้านล่างหรือสร้างงานนำเสนอได้เลย";
      x.count_moved = "งานนำเสนอที่นี่มีได้ {low} ถึง {high} สไลด์ จึงตั้งไว้ที่ {n}";
      x.writing_in = "จะเขียนเป็น{language}";
      x.which_language = "ต้องการให้แปลเป็นภาษาอะไร";
      x.no_such_point = "ไม่มีหัวข้อเกี่ยวกับ \"{x}\" จึงคงหัวข้อไว้เหมือนเดิม";
      x.n_slides = "{n} สไลด์";
      x.for_whom = "สำหรับ{w}";
      x.your_audience = "ผู้ชมของคุณ";
      x.what_we_cover = "หัวข้อที่จะพูดถึง";
      x.what_we_learn = "สิ่งที่เราจะเรียน";
      x.thank_you = "ขอบคุณ";
      x.more_points = "ประเด็นอื่น ๆ";
      x.more_numbered = "เพิ่มเติมเรื่อง{s} ({n})";
      x.more_numbered_plain = "เพิ่มเติม ({n})";
      x.col_what = "คืออะไร";
      x.col_what_body = "เพิ่มคำอธิบายสั้น ๆ เกี่ยวกับ{a}";
      x.col_why = "ทำไมจึงสำคัญ";
      x.col_why_body = "เพิ่มเหตุผลที่สำคัญต่อ{w}";
      x.col_example = "ตัวอย่าง";
      x.col_example_body = "เพิ่มตัวอย่างของ{a}";
      x.before = "ก่อน";
      x.before_body = "เพิ่มสภาพก่อนหน้านี้";
      x.after = "หลัง";
      x.after_body = "เพิ่มสิ่งที่{a}เปลี่ยนไป";
      x.stat_first = "เพิ่มตัวเลขเกี่ยวกับ{a}";
      x.stat_second = "เพิ่มตัวเลขที่สอง";
      x.stat_third = "เพิ่มตัวเลขที่สาม";
      x.step_first = "ขั้นแรก";
      x.step_first_body = "เพิ่มขั้นตอนแรกของ{a}";
      x.step_next = "ถัดไป";
      x.step_next_body = "เพิ่มขั้นตอนถัดไป";
      x.step_last = "สุดท้าย";
      x.step_last_body = "เพิ่มผลลัพธ์ที่ได้";
      x.quote_body = "เพิ่มคำพูดเกี่ยวกับ{a}";
      x.quote_by = "เพิ่มชื่อผู้พูด";
      x.statement_body = "เพิ่มสิ่งเดียวที่{w}ควรจำเกี่ยวกับ{a}";
      x.section_body = "เพิ่มประโยคแนะนำ{a}";
      x.bullet_fact = "เพิ่มข้อเท็จจริงหลักเกี่ยวกับ{a}";
      x.bullet_example = "เพิ่มตัวอย่างที่แสดงให้เห็น";
      x.bullet_meaning = "เพิ่มความหมายต่อ{w}";
      x.audiences = {"นักลงทุน", "ทีมของฉัน", "ลูกค้า", "นักเรียน", "ผู้บริหาร", "ผู้ชมทั่วไป"};
      x.more = {{"{S}: แนวคิดหลัก", "แนวคิดหลัก"}, {"{S}: ตัวอย่าง", "ตัวอย่าง"}, {"{S}: รายละเอียด", "รายละเอียด"}, {"{S}: คำถามชวนคิด", "คำถามชวนคิด"}, {"สรุป", "สรุป"}};
      // {S} and {s} follow the position in the heading, as in the languages with capitals. Thai
      // letters have no case, so the choice can show only when the subject is written in another
      // script.
      l.headings["education"] = {{"{S}คืออะไร", "พื้นฐาน"}, {"ทำไม{s}จึงสำคัญ", "ทำไมจึงสำคัญ"}, {"{S}ทำงานอย่างไร", "ทำงานอย่างไร"}, {"{S}ในชีวิตประจำวัน", "ในชีวิตประจำวัน"}, {"ลองทำด้วยตัวเอง", "ลองทำด้วยตัวเอง"}, {"สิ่งที่เราได้เรียนรู้", "สิ่งที่เราได้เรียนรู้"}};
      l.headings["report"] = {{"ภาพรวม{s}", "ภาพรวม"}, {"ผลลัพธ์", "ผลลัพธ์"}, {"ปัจจัยที่ทำให้เกิดผล", "ปัจจัยที่ทำให้เกิดผล"}, {"อุปสรรคที่พบ", "อุปสรรคที่พบ"}, {"ขั้นตอนต่อไป", "ขั้นตอนต่อไป"}};
      l.headings["pitch"] = {{"ปัญหา", "ปัญหา"}, {"ทางออกของเรา", "ทางออกของเรา"}, {"ตลาด", "ตลาด"}, {"วิธีสร้างรายได้", "วิธีสร้างรายได้"}, {"ทีม", "ทีม"}, {"สิ่งที่เราขอ", "สิ่งที่เราขอ"}};
      l.headings["marketing"] = {{"กลุ่มเป้าหมาย", "กลุ่มเป้าหมาย"}, {"สาร", "สาร"}, {"ช่องทาง", "ช่องทาง"}, {"แผนงาน", "แผนงาน"}, {"วิธีวัดความสำเร็จ", "วิธีวัดความสำเร็จ"}};
      l.headings["sales"] = {{"ความท้าทาย", "ความท้าทาย"}, {"ข้อเสนอของเรา", "ข้อเสนอของเรา"}, {"วิธีการทำงาน", "วิธีการทำงาน"}, {"ค่าใช้จ่าย", "ค่าใช้จ่าย"}, {"ขั้นตอนต่อไป", "ขั้นตอนต่อไป"}};
      l.headings["strategy"] = {{"สถานะปัจจุบัน", "สถานะปัจจุบัน"}, {"เป้าหมาย", "เป้าหมาย"}, {"เส้นทางสู่เป้าหมาย", "เส้นทางสู่เป้าหมาย"}, {"สิ่งที่ต้องการ", "สิ่งที่ต้องการ"}, {"ขั้นตอนต่อไป", "ขั้นตอนต่อไป"}};
      l.headings["project"] = {{"เป้าหมาย", "เป้าหมาย"}, {"แผนงาน", "แผนงาน"}, {"ความคืบหน้า", "ความคืบหน้า"}, {"ความเสี่ยง", "ความเสี่ยง"}, {"ขั้นตอนต่อไป", "ขั้นตอนต่อไป"}};
      l.headings["general"] = {{"ภาพรวม{s}", "ภาพรวม"}, {"ทำไม{s}จึงสำคัญ", "ทำไมจึงสำคัญ"}, {"แนวคิดหลัก", "แนวคิดหลัก"}, {"ตัวอย่าง", "ตัวอย่าง"}, {"ขั้นตอนต่อไป", "ขั้นตอนต่อไป"}};
    }
    {
      // Hindi places its postpositions after the noun, so {a} and {w} often come first and the
      // words that bind them follow. with_grammar has no rule for Hindi.
      Language& l = t["hi"];
      PlannerTexts& x = l.texts;
      x.language_name = "हिन्दी";
      x.happy_to_help = "\"{topic}\" में मदद करके खुशी होगी।";
      x.ask_audience = "यह प्रस्तुति कौन देखेगा?";
      x.ask_topic = "प्रस्तुति किस विषय पर होनी चाहिए?";
      x.got_it = "समझ गया।";
      x.ask_points = "इसमें कौन-से बिंदु ज़रूर होने चाहिए, और लगभग कितनी स्लाइड चाहिए?";
      x.ready = "ब्रीफ़ तैयार है: \"{topic}\" पर {n} स्लाइड।";
      x.covering = "इसमें {k} मुख्य बिंदु हैं।";
      x.adjust = "नीचे बदलाव करें या प्रस्तुति बनाएँ।";
      x.count_moved = "यहाँ एक प्रस्तुति में {low} से {high} स्लाइड होती हैं, इसलिए मैंने {n} रखी हैं।";
      x.writing_in = "मैं इसे {language} में लिखूँगा।";
      x.which_language = "इसे किस भाषा में अनुवाद करूँ?";
      x.no_such_point = "\"{x}\" के बारे में कोई बिंदु नहीं है, इसलिए बिंदु वैसे ही हैं।";
      x.n_slides = "{n} स्लाइड";
      x.for_whom = "{w} के लिए";
      x.your_audience = "आपके दर्शक";
      x.what_we_cover = "हम क्या देखेंगे";
      x.what_we_learn = "हम क्या सीखेंगे";
      x.thank_you = "धन्यवाद";
      x.more_points = "अन्य बिंदु";
      // {s} opens the text here, unlike in the languages with capital letters. Devanagari has no
      // case, so the place of {s} or {S} carries no rule in this block.
      x.more_numbered = "{s} पर और ({n})";
      x.more_numbered_plain = "और ({n})";
      x.col_what = "यह क्या है";
      x.col_what_body = "{a} की छोटी व्याख्या जोड़ें";
      x.col_why = "यह क्यों ज़रूरी है";
      x.col_why_body = "जोड़ें कि यह {w} के लिए क्यों ज़रूरी है";
      x.col_example = "एक उदाहरण";
      x.col_example_body = "{a} का एक उदाहरण जोड़ें";
      x.before = "पहले";
      x.before_body = "जोड़ें कि पहले स्थिति कैसी थी";
      x.after = "बाद में";
      x.after_body = "जोड़ें कि {a} से क्या बदलता है";
      x.stat_first = "{a} के बारे में एक आँकड़ा जोड़ें";
      x.stat_second = "दूसरा आँकड़ा जोड़ें";
      x.stat_third = "तीसरा आँकड़ा जोड़ें";
      x.step_first = "पहला";
      x.step_first_body = "{a} का पहला चरण जोड़ें";
      x.step_next = "अगला";
      x.step_next_body = "अगला चरण जोड़ें";
      x.step_last = "अंत में";
      x.step_last_body = "जोड़ें कि यह कहाँ ले जाता है";
      x.quote_body = "{a} के बारे में एक उद्धरण जोड़ें";
      x.quote_by = "जोड़ें कि यह किसने कहा";
      x.statement_body = "वह एक बात जोड़ें जो {w} को {a} के बारे में याद रखनी चाहिए";
      x.section_body = "{a} का परिचय देने वाली एक पंक्ति जोड़ें";
      x.bullet_fact = "{a} के बारे में मुख्य तथ्य जोड़ें";
      x.bullet_example = "इसे दिखाने वाला उदाहरण जोड़ें";
      x.bullet_meaning = "जोड़ें कि {w} के लिए इसका क्या अर्थ है";
      x.audiences = {"निवेशक", "मेरी टीम", "ग्राहक", "छात्र", "अधिकारी", "सामान्य दर्शक"};
      x.more = {{"{S}: मुख्य विचार", "मुख्य विचार"}, {"{S}: एक उदाहरण", "एक उदाहरण"}, {"{S}: विवरण", "विवरण"}, {"{S}: चर्चा के प्रश्न", "चर्चा के प्रश्न"}, {"सारांश", "सारांश"}};
      l.headings["education"] = {{"{S} क्या है?", "मूल बातें"}, {"{S} क्यों ज़रूरी है", "यह क्यों ज़रूरी है"}, {"{S} कैसे काम करता है", "यह कैसे काम करता है"}, {"रोज़मर्रा की ज़िंदगी में {s}", "रोज़मर्रा की ज़िंदगी में"}, {"खुद करके देखें", "खुद करके देखें"}, {"हमने क्या सीखा", "हमने क्या सीखा"}};
      l.headings["report"] = {{"{S} एक नज़र में", "एक नज़र में"}, {"परिणाम", "परिणाम"}, {"परिणामों की वजह", "परिणामों की वजह"}, {"हमें किसने रोका", "हमें किसने रोका"}, {"अगले कदम", "अगले कदम"}};
      l.headings["pitch"] = {{"समस्या", "समस्या"}, {"हमारा समाधान", "हमारा समाधान"}, {"बाज़ार", "बाज़ार"}, {"हम कैसे कमाते हैं", "हम कैसे कमाते हैं"}, {"टीम", "टीम"}, {"हमारी माँग", "हमारी माँग"}};
      l.headings["marketing"] = {{"हम किन तक पहुँचना चाहते हैं", "हम किन तक पहुँचना चाहते हैं"}, {"संदेश", "संदेश"}, {"माध्यम", "माध्यम"}, {"योजना", "योजना"}, {"सफलता कैसे मापें", "सफलता कैसे मापें"}};
      l.headings["sales"] = {{"चुनौती", "चुनौती"}, {"हमारा प्रस्ताव", "हमारा प्रस्ताव"}, {"यह कैसे काम करता है", "यह कैसे काम करता है"}, {"लागत", "लागत"}, {"अगले कदम", "अगले कदम"}};
      l.headings["strategy"] = {{"हम कहाँ हैं", "हम कहाँ हैं"}, {"हम कहाँ पहुँचना चाहते हैं", "हम कहाँ पहुँचना चाहते हैं"}, {"वहाँ कैसे पहुँचें", "वहाँ कैसे पहुँचें"}, {"हमें क्या चाहिए", "हमें क्या चाहिए"}, {"अगले कदम", "अगले कदम"}};
      l.headings["project"] = {{"लक्ष्य", "लक्ष्य"}, {"योजना", "योजना"}, {"प्रगति", "प्रगति"}, {"जोखिम", "जोखिम"}, {"अगले कदम", "अगले कदम"}};
      l.headings["general"] = {{"{S}: एक परिचय", "एक परिचय"}, {"{S} क्यों ज़रूरी है", "यह क्यों ज़रूरी है"}, {"मुख्य विचार", "मुख्य विचार"}, {"एक उदाहरण", "एक उदाहरण"}, {"अगले कदम", "अगले कदम"}};
    }
    return t;
  }();
  // The same object on each call. References into it stay valid until the program's statics are
  // destroyed, so callers may keep them without copying.
  return table;
}

}  // namespace

// Finds the texts by exact code: "pt" matches, while "pt-BR" or a code not in the table gets the
// English texts instead of an error. The result refers into the static table, so it must not be
// treated as the caller's own copy.
const PlannerTexts& planner_texts(std::string_view language) {
  auto it = languages().find(language);
  // languages() returns the same map each time, which is why the iterator from the line above may
  // be compared with this end().
  return it != languages().end() ? it->second.texts : languages().at("en").texts;
}

// The two fallbacks are independent. ("fr", "wedding") gives the French general list, ("xx",
// "pitch") gives the English pitch list, and ("xx", "wedding") the English general one. A known
// language therefore never answers in English just because the purpose is unknown.
const std::vector<Heading>& purpose_headings(std::string_view language, std::string_view purpose) {
  auto it = languages().find(language);
  // The language is settled first, so that the search for the purpose below stays within it.
  const Language& l = it != languages().end() ? it->second : languages().at("en");
  auto h = l.headings.find(purpose);
  // at() throws std::out_of_range if a language has no "general" list, so a new language block
  // must include one even when it has few others.
  return h != l.headings.end() ? h->second : l.headings.at("general");
}

namespace {

// Korean particles follow the last syllable: "이(가)" gives "이" after a final consonant and "가" after
// a vowel; "(으)로" gives "로" after a vowel or ㄹ. Words ending in another script keep both forms.
std::string with_korean_particles(std::string text) {
  // One particle with two forms: the double spelling used in the texts and what replaces it after
  // a consonant or after a vowel. The views point to string literals, which live as long as the
  // program.
  struct Particle {
    std::u32string_view marker, after_consonant, after_vowel;
    // Set for (으)로 alone, where ㄹ takes the short form. For the others a final ㄹ is a consonant
    // like the rest: 물이(가) gives 물이.
    bool rieul_as_vowel;
  };
  // No marker contains another and no replacement contains a marker, so the order of the rows does
  // not change the result. A new row should keep to this, or it may match inside the output of an
  // earlier one.
  static const Particle particles[] = {{U"이(가)", U"이", U"가", false}, {U"을(를)", U"을", U"를", false},
                                       {U"은(는)", U"은", U"는", false}, {U"과(와)", U"과", U"와", false},
                                       {U"(으)로", U"으로", U"로", true},  {U"(이)란", U"이란", U"란", false}};
  // In UTF-8 a Korean syllable takes three bytes. As code points it is one element, so the
  // syllable before a marker is simply typed[at - 1] and can be used in arithmetic.
  std::u32string typed = to_u32(text);
  for (const auto& p : particles) {
    // The search runs on the string being changed and resumes one code point further, whether the
    // marker was replaced or skipped. Resuming at the same place would find a skipped marker again
    // and never end.
    for (std::size_t at = typed.find(p.marker); at != std::u32string::npos; at = typed.find(p.marker, at + 1)) {
      // A marker at the very start has no word before it. The 0 falls below the syllable range, so
      // the next line leaves it as written.
      const char32_t last = at > 0 ? typed[at - 1] : 0;
      // The range covers the composed Hangul syllables. After a Latin letter, a figure or a
      // closing quotation mark the sound is not known, so "NASA이(가)" keeps both forms.
      if (last < 0xAC00 || last > 0xD7A3) continue;
      // Unicode lays the syllables out in runs of 28 that share their opening consonant and vowel
      // and differ in the final consonant, with none at 0. 생 is U+C0DD: 0xC0DD - 0xAC00 is 5341,
      // and 5341 % 28 is 21, so it ends in a consonant. 가 is the first of all and gives 0.
      const int final_consonant = static_cast<int>((last - 0xAC00) % 28);
      // 8 is the place of ㄹ among the finals. 물 gives 3900 % 28 = 8, so (으)로 becomes 로 after it,
      // while 을(를), whose flag is off, becomes 을.
      const bool consonant = final_consonant != 0 && !(p.rieul_as_vowel && final_consonant == 8);
      typed.replace(at, p.marker.size(), consonant ? p.after_consonant : p.after_vowel);
    }
  }
  // to_utf8 also writes the ratio sign U+2236 as a plain colon, so one in a Korean text comes back
  // as ":".
  return to_utf8(typed);
}

}  // namespace

namespace {

// Words whose "h" is aspirated and keeps "de" and "le" whole: the rest elide before it.
bool aspirated_h(std::string_view lower) {
  // Stems, not whole words, so one entry covers a family: "haut" also takes "haute" and "hauteur".
  // "héros" keeps its s for a reason: "héroïne" and "héroïque" do elide, and a shorter stem would
  // catch them too. A stem may be at most 12 bytes long, as with_grammar passes no more than that.
  static constexpr std::string_view stems[] = {
      "hach", "haie", "hain", "hall", "halte", "hamac", "hameau", "hamburger", "hamster", "hanche", "handball", "handicap",
      "hangar", "hant", "harc", "hardi", "hareng", "haricot", "harpe", "hasard", "hâte", "hausse", "haut", "havre", "hérisson",
      "hernie", "héros", "hêtre", "hibou", "hiérarchie", "hip-hop", "hisse", "hockey", "hollande", "homard", "hongr",
      "honte", "hoquet", "horde", "hors", "hotte", "houle", "housse", "hublot", "huée", "huit", "hurl", "hutte"};
  // Compares the start of the word with each stem. substr shortens itself when the word is shorter
  // than the stem, so a short word just fails to match. The argument must already be in lower
  // case, since the stems are.
  return std::any_of(std::begin(stems), std::end(stems), [&](std::string_view stem) { return lower.substr(0, stem.size()) == stem; });
}

}  // namespace

// Runs on a finished sentence, after the braces are filled, because a joint exists only once the
// user's words are in place. Korean gets its particles chosen; French, Spanish and Portuguese get
// preposition and article merged, then French also its elisions. Codes are compared whole, so
// other languages, and forms such as "pt-BR", come back unchanged.
std::string with_grammar(std::string text, std::string_view language) {
  struct Join {
    // Both sides keep their outer spaces. They make the match cover whole words, so " de le " is
    // not found in "de level", and they leave one space on each side after the replacement. A pair
    // at the very start or end of the text has no such space and is not matched.
    std::string_view from, to;
  };
  // Where a sentence's preposition meets the article that opens the user's words.
  static const std::vector<Join> french = {{" de le ", " du "}, {" de les ", " des "}, {" de des ", " des "},
                                           {" de du ", " du "}, {" de de ", " de "}, {" à le ", " au "},
                                           {" à les ", " aux "}, {" sur le le ", " sur le "}};
  // Rows are applied from first to last, each over the whole text, so a later one can finish what
  // an earlier one began: " de de el " becomes " de del " by the first row and " del " by the
  // third. The French rows rely on the same order, as " de de les " becomes " de des " and then "
  // des ".
  static const std::vector<Join> spanish = {{" de el ", " del "}, {" a el ", " al "}, {" de del ", " del "}};
  // No row feeds another here, as the merged forms on the right do not occur on the left. " a a "
  // is the preposition followed by the article, which Portuguese writes as "à".
  static const std::vector<Join> portuguese = {{" de o ", " do "},   {" de a ", " da "},   {" de os ", " dos "},
                                               {" de as ", " das "}, {" em o ", " no "},   {" em a ", " na "},
                                               {" em os ", " nos "}, {" em as ", " nas "}, {" por o ", " pelo "},
                                               {" por a ", " pela "}, {" a o ", " ao "},  {" a a ", " à "}};
  // Korean has its own method and returns early, since its choice depends on the sound before the
  // joint and not on a fixed pair of words.
  if (language == "ko") return with_korean_particles(std::move(text));
  // A null pointer marks a language without joins, and the next line then hands the text back
  // untouched.
  const std::vector<Join>* joins = language == "fr" ? &french : language == "es" ? &spanish : language == "pt" ? &portuguese : nullptr;
  if (!joins) return text;
  // Lowers ASCII letters only and byte by byte, so the result is as long as the input and a
  // position found in it is valid in the text itself. The bytes of "à" or "é" pass through
  // unchanged, and no multi-byte letter is damaged.
  auto lower_ascii = [](std::string value) {
    for (char& c : value) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return value;
  };
  for (const auto& join : *joins) {
    // Matches without regard to case, so "de Le climat" becomes "du climat" too. The lowered copy
    // is made anew at each step because the text may just have changed. Resuming after the length
    // of the replacement keeps the loop from matching its own output and moves it forward when a
    // name is skipped.
    for (std::size_t at = lower_ascii(text).find(join.from); at != std::string::npos; at = lower_ascii(text).find(join.from, at + join.to.size())) {
      // Spanish names that open with an article keep it whole: "de El Salvador", "de La Paz".
      const std::size_t next = at + join.from.size();
      // next is the first letter after the match, and next - 2 the last letter of the article, so
      // rfind gives the space before the article and + 1 its first letter. In "de El Salvador"
      // that is E, and S follows: two capitals, so a name. In "de El reciclaje" the r is small, so
      // it becomes "del reciclaje".
      const bool name = language == "es" && text[text.rfind(' ', next - 2) + 1] >= 'A' && text[text.rfind(' ', next - 2) + 1] <= 'Z' &&
                        next < text.size() && text[next] >= 'A' && text[next] <= 'Z';
      // Leaves this place as typed and goes on to the next match. The loop's own step still moves
      // forward, so the same name is not found again.
      if (name) continue;
      text.replace(at, join.from.size(), join.to);
    }
  }
  // Elision comes after the joins because they can bring the two words together: " de de eau"
  // first becomes " de eau" and then " d'eau". The other way round, the second "de" would be
  // shortened at once and the pair could no longer be matched.
  if (language == "fr") {
    // "de" and "que" before a vowel are elided: "un exemple d'énergie".
    for (std::string_view word : {" de ", " que "}) {
      // Looks for the small-letter form only, with a space on each side. Going on from at + 1 also
      // finds a match that starts with the closing space of the one before.
      for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t next = at + word.size();
        // The word ends the text, so there is no letter to judge. The search runs from left to
        // right, so no later match can follow, and reading text[next] is avoided.
        if (next >= text.size()) break;
        const unsigned char c = static_cast<unsigned char>(text[next]);
        // Tests a single byte, which is enough for plain vowels. An accented letter takes two
        // bytes in UTF-8 and is left to the loop below. "y" is in neither list, so "de yoga" stays
        // whole.
        bool vowel = std::string_view("aeiouAEIOU").find(static_cast<char>(c)) != std::string_view::npos;
        // Both cases are listed because the text is compared here as typed, not in its lowered
        // copy.
        for (std::string_view accented : {"é", "É", "è", "È", "ê", "Ê", "à", "À", "â", "Â", "î", "Î", "ô", "Ô", "û", "Û", "œ", "Œ"}) {
          // compare() takes at most as many bytes as are left in the text, so a letter near the
          // end cannot be read past it.
          vowel = vowel || text.compare(next, accented.size(), accented) == 0;
        }
        // A silent "h" elides as a vowel does ("d'histoire"), an aspirated one does not ("de hockey").
        if (c == 'h' || c == 'H') vowel = !aspirated_h(lower_ascii(text.substr(next, 12)));
        // Keeps the opening space and drops the last vowel and the closing space: for " de ",
        // substr(1, 1) is "d", giving " d'"; for " que ", substr(1, 2) is "qu", giving " qu'". The
        // next word then follows the apostrophe directly, as in "d'énergie".
        if (vowel) text.replace(at, word.size(), std::string(" ") + std::string(word.substr(1, word.size() - 3)) + "'");
      }
    }
  }
  return text;
}

// Collects one text in each language, chosen by a pointer to member:
// every_language(&PlannerTexts::got_it). It takes the string members only, not lists such as
// audiences. The templates come back with their braces unfilled, so comparing them with a finished
// sentence needs the names handled first.
std::vector<std::string> every_language(std::string PlannerTexts::*text) {
  std::vector<std::string> out;
  for (const auto& [code, language] : languages()) {
    // The map is ordered by code, so the list runs from "de" to "zh", with the Traditional form
    // last: 13 strings for 12 languages. Equal texts are not merged; n_slides holds "{n} slides"
    // twice, for English and for Portuguese.
    out.push_back(language.texts.*text);
    // Chinese replies go out in the script of the request.
    if (code == "zh") out.push_back(to_traditional(language.texts.*text));
  }
  // A list of copies that the caller owns, unlike the references returned by planner_texts and
  // purpose_headings.
  return out;
}

}  // namespace tessaron::service::planner
