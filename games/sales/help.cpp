// The rules of Exclusive Sales as F1 shows them.
#include "games/sales/layout.h"
#include "games/sales/play.h"
#include "screen/language/language.h"

namespace tessaro {

namespace {

using namespace sales;

// A row of six states as the map draws them, each with a word under it: BLUE's offices of
// sizes 1 to 3 and its monopoly, then RED's office of size 2 with tied powers, and RED's
// monopoly.
void drawStates(Canvas& cv, GlyphCache&, int x0, int y0) {
    struct Sample {
        int code, level;
        bool atRisk;
        const char* word;
    };
    // TRANSLATORS: the words under the states of the rules' picture, at most 8 cells each.
    static constexpr Sample kSamples[] = {
        {kBlueOffice, 2, false, N_("規模1")}, {kBlueOffice, 3, false, N_("規模2")},
        {kBlueOffice, 4, false, N_("規模3")}, {kBlueMonopoly, 1, false, N_("独占")},
        {kRedOffice, 3, true, N_("互角")},    {kRedMonopoly, 1, false, N_("独占")},
    };
    const int top = y0 + kCellHeight - 2;  // a state's origin: its picture starts 2 below
    for (int i = 0; i < 6; ++i) {
        const Sample& s = kSamples[i];
        const Point o{x0 + 64 * i - 8, top};
        drawBox(cv, o.x + 8, top - 1, o.x + 72, top + kStateArea.y2 + 1, kYellow);
        const int colour = stateColour(s.code);
        if (s.level == 1) {
            drawCircle(cv, o.x + kStateCentre.x, o.y + kStateCentre.y, kMonopolyRadius, colour);
        } else {
            const Rect& b = kOfficeBoxes[s.level - 2];
            fillBox(cv, o.x + b.x1, o.y + b.y1, o.x + b.x2, o.y + b.y2, colour);
        }
        if (s.atRisk) drawCircle(cv, o.x + kStateCentre.x, o.y + kStateCentre.y, kMarkRadius, kYellow);
        const std::u32string word = decodeUtf8(tr(s.word));
        putText(cv, (o.x + 8) / kCellWidth + (8 - cellsOf(word)) / 2, y0 / kCellHeight + 4, word, kTextYellow);
    }
}
constexpr HelpPicture kSalesMarks{6, drawStates};

constexpr HelpParagraph kParagraphs[] = {
    // TRANSLATORS: the rules of Exclusive Sales shown by F1, one paragraph a text: "#"
    // starts a heading, "・" (in English "- ") an item of a list. They name the screens'
    // texts as they read in your language.
    kHelpAim,
    N_("二人用のゲームです。ＢＬＵＥ（先手）とＲＥＤ（後手）が、6×6に並んだアメリカの36州に営業所を出し合って販売を争います"
       "。決めたラウンド数が終わったとき、多くの州を持つ側が勝ちます。州を持つとは、"
       "その州に自分の営業所（規模はいくつでも）があるか、その州の販売を自分が独占していることです。"),
    kHelpBefore,
    N_("・「GAME START」で始めます。「ルール説明」は短いルールの説明です（クリックで戻ります）。"),
    N_("・「どれにしますか ?」：先手（ＢＬＵＥ）と後手（ＲＥＤ）を、それぞれ人間とコンピューター（ＣＯＭ）のどちらが打つかを"
       "選びます。"),
    N_("・「先手 の 強さ は ?」：コンピューターの強さを9（最強）から1（最弱）までで選びます。"
       "コンピューターが二人なら先手、後手の順に聞かれます。"),
    N_("・「何ラウンドまで ?」：5から37までのラウンド数を選びます。"),
    N_("・「販売力を画面に表示しますか ?」：ＹＥＳにすると、各州の上の段にＢＬＵＥの販売力（左、"
       "青）とＲＥＤの販売力（右、赤）が数字で出ます。"),
    N_("#販売力と独占"),
    N_("営業所は、規模と同じ大きさの販売力を、自分の州と上下左右に隣り合う州に及ぼします（斜めには及ばず、"
       "地図の端はつながっていません）。"),
    N_("・営業所のない州は、販売力の大きい側が独占します。等しければ（どちらも0のときも）中立で、どちらのものでもありません。"),
    N_("・営業所のある州で、持ち主の販売力（その営業所の規模と、隣の州にある自分の営業所の規模の合計）が相手の販売力より小さ"
       "くなると、営業所は倒産し、その州は相手の独占になります。倒産した営業所の販売力はすぐに消えるので、"
       "周りの営業所が続けて倒産することもあります。"),
    N_("・新しく出した営業所が初めから相手より弱いときは、その場で倒産し、ポイントは無駄になります。"),
    N_("・販売力が等しい営業所には黄色の○が付きます。このままでは、相手が隣に営業所を出すか隣の営業所を大きくするだけで倒産"
       "します。自分の番にその営業所を大きくするか、隣に自分の営業所を出すか大きくすれば防げます。"),
    N_("#地図と色"),
    N_("塗りつぶした四角が営業所で、規模2、3と大きくなります。小さい丸は営業所のない独占の州です。"
       "ＢＬＵＥの営業所と独占は水色、ＲＥＤのものは赤紫です。"),
    kSalesMarks,
    N_("右側には、今のラウンドと最後のラウンド、両者が人間（Man）かコンピューター（Comp.）かと、"
       "それぞれの州の数（ＢＬＵＥは水色、ＲＥＤは赤紫の数）が出ます。その下が手番の側で、"
       "印の■はＢＬＵＥが青、ＲＥＤが赤です。"),
    kHelpTurn,
    N_("各ラウンドはＢＬＵＥ、ＲＥＤの順に1手ずつ打ちます。1手で1ポイントを使い、"
       "好きな州をクリックして規模1の営業所を新しく出すか、自分の営業所を1つ大きくします（規模は3まで）。"
       "相手の営業所がある州と、規模3の自分の営業所のクリックは何もしません。"
       "相手が独占している州には出せます。"),
    N_("パスはありません（打てる州が一つもない側は、その手番を休みます）。"
       "コンピューターの手番には「Thinking」とその強さ（Level）が出ます。"),
    kHelpKeyboard,
    kHelpEnd,
    N_("最後のラウンドが終わると、州（営業所のある州も、独占の州も）を多く持つ側の勝ちで、"
       "同じ数なら引き分け（ＥＶＥＮ）です。中立の州はどちらにも数えません。"
       "勝った側の強さ（Level、人間は9）が出ます。「ＲＥＰＬＡＹ ?」でＹＥＳなら先手・後手の選択からもう一度、"
       "ＮＯならタイトル画面に戻ります。"),
    kHelpComputer,
    N_("コンピューターは打てる州をすべて地図の写しで試し、州の数の差がいちばん大きくなる手を、"
       "倒産しそうな自分の営業所を助ける手や自分の州の近くに打つ手を重く見て選びます。"
       "弱いほど判断にばらつきが入り、営業所を倒されやすい手を見直すことも減ります。"),
};

}  // namespace

const HelpText& exclusiveSalesHelp() {
    static const HelpText help{N_("独 占 販 売"), kRed, kParagraphs};
    return help;
}

}  // namespace tessaro
