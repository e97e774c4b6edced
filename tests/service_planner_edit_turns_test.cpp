// Follow-ups that edit the points after a word that turns to the change, give a reason naming another point, merge
// two points "with" each other, or rename the subject with a word of preferring, in many languages.
#include "planner_test_support.h"

namespace tessaron::service {
namespace {

using Points = std::vector<std::string>;

// What replaces a point takes its position in the list instead of going to the end: technicolor is
// third of four, so the studio system comes out third. The lead-in before the colon must not be
// read as a label for new points, and "and make it 8 slides" has to split off as the count, or it
// would stick to the new point. The old point is found through a contraction, as in Spanish "del
// technicolor" for the listed "el technicolor". Rows that ask for no number leave the count out.
TEST(PlannerReadsEditTurns, AReplacementAfterAWordOfCorrectingPutsThePointInPlace) {
  planner_testing::expect_reads({
      {{"slides about the history of cinema", "points: silent films, the talkies, technicolor, streaming",
        "correction: instead of technicolor put the studio system, and make it 8 slides"},
       {}, Points{"silent films", "the talkies", "the studio system", "streaming"}, 8},
      {{"diapositivas sobre la historia del cine", "puntos: el cine mudo, el sonoro, el technicolor, el streaming",
        "corrijo: en vez del technicolor pon los grandes estudios, y que sean 8"},
       {}, Points{"el cine mudo", "el sonoro", "los grandes estudios", "el streaming"}, 8},
      {{"des slides sur l'histoire du cinéma", "points : le muet, le parlant, le technicolor, le streaming",
        "petite correction : au lieu du technicolor mets les grands studios"},
       {}, Points{"le muet", "le parlant", "les grands studios", "le streaming"}},
      {{"Folien über Kinogeschichte", "Punkte: Stummfilm, Tonfilm, Technicolor, Streaming",
        "Korrektur: statt Technicolor nimm Studiosystem und mach 8 Folien"},
       {}, Points{"Stummfilm", "Tonfilm", "Studiosystem", "Streaming"}, 8},
      {{"我需要一个电影史的PPT", "要点：默片、有声片、彩色电影、流媒体", "更正一下：把彩色电影换成制片厂制度，做8页"},
       {}, Points{"默片", "有声片", "制片厂制度", "流媒体"}, 8},
      {{"ฉันต้องการสไลด์ประวัติภาพยนตร์", "หัวข้อ: หนังเงียบ, หนังเสียง, เทคนิคคัลเลอร์, สตรีมมิ่ง",
        "แก้นิดนึง: เปลี่ยนเทคนิคคัลเลอร์เป็นระบบสตูดิโอ และทำ 8 สไลด์"},
       {}, Points{"หนังเงียบ", "หนังเสียง", "ระบบสตูดิโอ", "สตรีมมิ่ง"}, 8},
      {{"slides about the history of cinema", "points: silent films, the talkies, technicolor, streaming",
        "instead of technicolor put the studio system and make it 9 slides"},
       {}, Points{"silent films", "the talkies", "the studio system", "streaming"}, 9},
      {{"Preciso de slides sobre a história do cinema", "pontos: cinema mudo, cinema falado, technicolor, streaming",
        "em vez disso, troca o technicolor pelo sistema de estúdios, e faz 8 slides"},
       {}, Points{"cinema mudo", "cinema falado", "sistema de estúdios", "streaming"}, 8},
      {{"Ich brauche Folien über Kinogeschichte", "Punkte: Stummfilm, Tonfilm, Technicolor, Streaming",
        "streich Technicolor und nimm stattdessen Studiosystem"},
       {}, Points{"Stummfilm", "Tonfilm", "Studiosystem", "Streaming"}},
      // a point said in place of another with no word before it stays as it was read
      {{"slides about the history of cinema", "points: silent films, the talkies, technicolor, streaming",
        "put the studio system instead of technicolor"},
       {}, Points{"silent films", "the talkies", "the studio system", "streaming"}},
  });
}

// A verb of adding on its own puts a point last, so these rows fail if the verb is read before the
// "instead of" part: "sleep" has to come out first, where "diet history" stood, and the list stays
// at four. The dropped point may be inflected, as Russian "истории диет" is for the listed
// "история диет". German splits its verb around the point, and neither "füg" nor "hinzu" may stay
// in "Schlaf". A listed point that itself holds "and", such as "protein and fat", stays whole.
TEST(PlannerReadsEditTurns, AVerbOfAddingAfterInsteadOfPutsWhatItAddsInPlace) {
  planner_testing::expect_reads({
      {{"I need slides on healthy eating", "points: diet history, protein and fat, meal timing, water",
        "instead of diet history add sleep"},
       {}, Points{"sleep", "protein and fat", "meal timing", "water"}},
      {{"Necesito diapositivas sobre alimentación sana", "puntos: historia de las dietas, proteínas y grasas, horarios, agua",
        "en lugar de la historia de las dietas agrega el sueño"},
       {}, Points{"el sueño", "proteínas y grasas", "horarios", "agua"}},
      {{"Ich brauche Folien über gesunde Ernährung", "Punkte: Geschichte der Diäten, Eiweiß und Fett, Essenszeiten, Wasser",
        "statt Geschichte der Diäten füg Schlaf hinzu"},
       {}, Points{"Schlaf", "Eiweiß und Fett", "Essenszeiten", "Wasser"}},
      {{"Нужна презентация о здоровом питании", "пункты: история диет, белки и жиры, режим питания, вода",
        "вместо истории диет добавь сон"},
       {}, Points{"сон", "белки и жиры", "режим питания", "вода"}},
  });
}

// The point to drop is said in a different case from the one it was listed in: Hindi "डाइट के
// इतिहास" for "डाइट का इतिहास", Russian "историю" for "история", Polish "historii" for "historia".
// An exact comparison of strings would leave all four points standing. The two Russian rows share
// the same list and the same opening "не надо", so those words alone cannot cause a drop; what
// follows them has to match a listed point.
TEST(PlannerReadsEditTurns, APointSaidNotNeededInAnotherCaseGoes) {
  planner_testing::expect_reads({
      {{"मुझे स्वस्थ भोजन पर स्लाइड चाहिए", "बिंदु: डाइट का इतिहास, प्रोटीन, खाने का समय, पानी", "डाइट के इतिहास की ज़रूरत नहीं है"},
       {}, Points{"प्रोटीन", "खाने का समय", "पानी"}},
      {{"Нужна презентация о здоровом питании", "пункты: история диет, белки и жиры, режим питания, вода", "не надо про историю диет"},
       {}, Points{"белки и жиры", "режим питания", "вода"}},
      {{"Potrzebuję prezentacji o zdrowym jedzeniu", "punkty: historia diet, białko, pory posiłków, woda", "nie trzeba historii diet"},
       {}, Points{"białko", "pory posiłków", "woda"}},
      // said of how the deck is made, it drops nothing
      {{"Нужна презентация о здоровом питании", "пункты: история диет, белки и жиры, режим питания, вода", "не надо делать слишком длинно"},
       {}, Points{"история диет", "белки и жиры", "режим питания", "вода"}},
  });
}

// What comes after the comma decides how many points go. In "drop the kneading, that's already
// part of proofing" the second clause explains the drop, so three of the four points remain. In
// "drop the kneading, proofing" the same name stands bare, so two go and two remain. Dropping each
// listed name found after the verb would break the first kind, and stopping at the comma would
// break the second. The reason can open with a word like "since" or with a short clause of its
// own, and German wraps its verb around the point, as in "lass das Kneten weg".
TEST(PlannerReadsEditTurns, AReasonAfterADropNamesAPointThatStays) {
  planner_testing::expect_reads({
      {{"Il me faut des slides sur le pain maison", "Points : les farines, le pétrissage, la levée, la cuisson",
        "enlève le pétrissage, c'est déjà dans la levée"},
       {}, Points{"les farines", "la levée", "la cuisson"}},
      {{"slides on home baking", "points: flour types, kneading, proofing, oven temperature",
        "drop the kneading, that's already part of proofing"},
       {}, Points{"flour types", "proofing", "oven temperature"}},
      {{"slides on home baking", "points: flour types, kneading, proofing, oven temperature",
        "remove kneading, since proofing covers it"},
       {}, Points{"flour types", "proofing", "oven temperature"}},
      {{"Preciso de slides sobre pão caseiro", "pontos: tipos de farinha, a sova, a fermentação, o forno",
        "tira a sova, isso já está na fermentação"},
       {}, Points{"tipos de farinha", "a fermentação", "o forno"}},
      {{"Ich brauche Folien über Brotbacken", "Punkte: Mehlsorten, Kneten, Gehen lassen, Ofentemperatur",
        "lass das Kneten weg, das ist schon im Gehen lassen"},
       {}, Points{"Mehlsorten", "Gehen lassen", "Ofentemperatur"}},
      // more points named after the drop with no reason are dropped as well
      {{"slides on home baking", "points: flour types, kneading, proofing, oven temperature", "drop the kneading, proofing"},
       {}, Points{"flour types", "oven temperature"}},
  });
}

// With "with", the joined point follows the order of the list: "merge bebop with swing" gives
// "swing and bebop", because swing was listed first. The result stands where the earlier of the
// two stood, so four points become three. The joining word is in the language of the conversation,
// such as "y", "und" or "và", and the points return in their listed form, so Russian "водой" comes
// back as "вода". In Chinese, what follows 合并成 is either a mere count of points, which is ignored,
// or a name like 早期爵士, which replaces both.
TEST(PlannerReadsEditTurns, PointsMergedWithEachOtherListBothInTheirOrder) {
  planner_testing::expect_reads({
      {{"slides on the history of jazz", "cover New Orleans, swing, bebop and fusion", "merge bebop with swing into one point"},
       {}, Points{"New Orleans", "swing and bebop", "fusion"}},
      {{"Preciso de slides sobre jazz", "fala de Nova Orleans, do swing, do bebop e da fusão",
        "pode juntar o bebop com o swing num ponto só"},
       {}, Points{"Nova Orleans", "o swing e o bebop", "a fusão"}},
      {{"Necesito diapositivas sobre el jazz", "puntos: Nueva Orleans, el swing, el bebop, la fusión",
        "puedes juntar el bebop con el swing en un solo punto"},
       {}, Points{"Nueva Orleans", "el swing y el bebop", "la fusión"}},
      {{"Ich brauche Folien über Jazz", "Punkte: New Orleans, Swing, Bebop, Fusion", "fass Bebop mit Swing in einen Punkt zusammen"},
       {}, Points{"New Orleans", "Swing und Bebop", "Fusion"}},
      {{"Tôi cần slide về nhạc jazz", "các ý: New Orleans, swing, bebop, fusion", "gộp bebop với swing thành một ý"},
       {}, Points{"New Orleans", "swing và bebop", "fusion"}},
      {{"Нужна презентация о здоровом питании", "пункты: история диет, белки и жиры, режим питания, вода",
        "объедини режим питания с водой в один пункт"},
       {}, Points{"история диет", "белки и жиры", "режим питания и вода"}},
      {{"मुझे जैज़ पर स्लाइड चाहिए", "बिंदु: न्यू ऑरलियन्स, स्विंग, बीबॉप, फ्यूज़न", "बीबॉप को स्विंग के साथ एक बिंदु में मिला दो"},
       {}, Points{"न्यू ऑरलियन्स", "स्विंग और बीबॉप", "फ्यूज़न"}},
      // "one point" said in a script without spaces names no new point
      {{"我需要一个关于爵士乐的PPT", "要点：新奥尔良、摇摆乐、比波普、融合", "把摇摆乐和比波普合并成一个要点"},
       {}, Points{"新奥尔良", "摇摆乐和比波普", "融合"}},
      {{"ฉันต้องการสไลด์เรื่องแจ๊ส", "หัวข้อ: นิวออร์ลีนส์, สวิง, บีบ็อป, ฟิวชั่น", "รวมสวิงกับบีบ็อปเป็นข้อเดียว"},
       {}, Points{"นิวออร์ลีนส์", "สวิง และ บีบ็อป", "ฟิวชั่น"}},
      {{"我需要一个关于爵士乐的PPT", "要点：新奥尔良、摇摆乐、比波普、融合", "把摇摆乐和比波普合并成早期爵士"},
       {}, Points{"新奥尔良", "早期爵士", "融合"}},
      // joined by "and", the points keep the order they were said in
      {{"slides on the history of jazz", "cover New Orleans, swing, bebop and fusion", "merge bebop and swing into one point"},
       {}, Points{"New Orleans", "bebop and swing", "fusion"}},
  });
}

// Vietnamese "an toàn" and "an ninh" begin with the same two letters as the German preposition
// that introduces an audience, so a reader that takes "an" alone as the sign would lose the last
// item of these lists. The third row passes nlohmann::json(), which is JSON null, to state that no
// listeners were found; the first two check only that the item survives as a point. In the first
// row the added dish presentation goes last, and its place words "ở cuối" stay out of it. The
// German row expects the audience without its preposition.
TEST(PlannerReadsEditTurns, AVietnameseItemOpeningWithAnIsNoListener) {
  planner_testing::expect_reads({
      {{"Anh cần bài trình bày về nấu ăn",
        "Các ý chính: chọn nguyên liệu, sơ chế, an toàn thực phẩm. À thêm bày biện món ăn ở cuối. 10 slide"},
       {}, Points{"chọn nguyên liệu", "sơ chế", "an toàn thực phẩm", "bày biện món ăn"}, 10},
      {{"Em cần slide về nhà thông minh", "các ý: camera, khóa cửa, an ninh mạng"},
       {}, Points{"camera", "khóa cửa", "an ninh mạng"}},
      {{"Anh cần bài trình bày về bếp", "Các ý chính: dao kéo, an toàn khi dùng gas"},
       {}, Points{"dao kéo", "an toàn khi dùng gas"}, {}, {}, nlohmann::json()},
      // German "an" still leads to the listeners
      {{"Ich brauche Folien über Erste Hilfe, gerichtet an neue Kollegen"}, {}, {}, {}, {}, nlohmann::json("neue Kollegen")},
  });
}

// The new subject is exactly what stands between the quotation marks, whichever style the language
// uses, with the spaces inside French « » trimmed. "lieber", "rather", "mejor" and "plutôt" must
// not leak into it, whether they come before or after the word for the subject. The listed points
// have to survive the rename. When an add follows in the same sentence it is applied too, so two
// points become three. The two rows with an article inside the quotes leave the subject empty and
// check the points alone.
TEST(PlannerReadsEditTurns, ARenameWithAWordOfPreferringTakesOnlyTheQuotedName) {
  planner_testing::expect_reads({
      {{"Ich brauche Folien über Jazz", "Punkte: Swing, Bebop", "Nenn das Thema lieber „Jazz in Europa“"},
       "Jazz in Europa", Points{"Swing", "Bebop"}},
      {{"I need slides on jazz", "points: swing, bebop", "call the topic rather \"Jazz in Europe\""},
       "Jazz in Europe", Points{"swing", "bebop"}},
      {{"Necesito diapositivas sobre el jazz", "puntos: swing, bebop", "llama el tema mejor «Jazz en Europa»"},
       "Jazz en Europa", Points{"swing", "bebop"}},
      {{"Il me faut des slides sur le jazz", "points : swing, bebop", "appelle plutôt le sujet « Jazz en Europe »"},
       "Jazz en Europe", Points{"swing", "bebop"}},
      // what follows the quoted name is read as well, though the name lost its article
      {{"Necesito diapositivas sobre el jazz", "puntos: swing, bebop", "llámalo «El jazz en Europa» y agrega el cool jazz"},
       {}, Points{"swing", "bebop", "el cool jazz"}},
      {{"Il me faut des slides sur le jazz", "points : swing, bebop", "appelle-le « Le jazz en Europe » et ajoute le cool jazz"},
       {}, Points{"swing", "bebop", "le cool jazz"}},
      {{"Ich brauche Folien über Jazz", "Punkte: Swing, Bebop", "nenn es „Jazz in Europa“ und füge Cool Jazz hinzu"},
       "Jazz in Europa", Points{"Swing", "Bebop", "Cool Jazz"}},
  });
}

}  // namespace
}  // namespace tessaron::service
