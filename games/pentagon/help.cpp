// Pentagon War's rules, for F1.
#include <array>

#include "games/pentagon/map.h"
#include "games/pentagon/play.h"
#include "games/pentagon/phases.h"
#include "screen/language/language.h"
#include "screen/services.h"

namespace tessaro {

namespace {

using namespace pentagon;

// A corner of the map as the game draws it, from column 1 and row 4: one of player 1's
// regions, its five neighbours and the regions around them that are not, with the soldier
// numbers where the map prints them; four lines beside it say which is which.
void drawMapCorner(Canvas& cv, GlyphCache&, int x0, int y0) {
    // One region of the picture with fixed values, so the page can be drawn without a game. The
    // owner is a player number, kNeutral or kNotNeighbour; a 0 in soldiers or incoming prints no
    // number.
    struct Sample {
        int region, owner, soldiers, incoming;
    };
    // Stands in the owner field for a region that is no neighbour of region 13. It must stay
    // different from kNeutral and from the player numbers, or the black regions would take an
    // owner's colour.
    constexpr int kNotNeighbour = -1;
    // Region 13 comes first, then its five neighbours, then four regions around them. Who is a
    // neighbour is written here by hand and not looked up, so a change to the map's numbering or
    // shape has to be made here too. Region 14 alone has soldiers on their way: it shows both its
    // own 2 and the incoming 3.
    static constexpr Sample kSamples[] = {
        {13, 1, 12, 0}, {6, kNeutral, 2, 0},       {7, kNeutral, 1, 0},       {12, kNeutral, 3, 0},
        {14, kNeutral, 2, 3}, {20, kNeutral, 1, 0}, {1, kNotNeighbour, 0, 0}, {2, kNotNeighbour, 0, 0},
        {3, kNotNeighbour, 0, 0}, {21, kNotNeighbour, 0, 0},
    };
    // Map pixels to the page's: column 1's left side one cell in, row 4's point one row down.
    const int dx = x0 + kCellWidth - 32, dy = y0 + kCellHeight - 108;
    for (const Sample& s : kSamples) {
        // A local copy of the outline, so moving its points to the page leaves the map's own
        // geometry as it was.
        std::array<Point, 5> v = regionOutline(s.region);
        for (Point& p : v) p = {p.x + dx, p.y + dy};
        // The marker is sorted out before playerColour is asked, which therefore gets just real
        // owners. The polygon is drawn before the numbers so that they end up on top of its fill.
        drawPolygon(cv, v, kWhite, s.owner == kNotNeighbour ? kBlack : playerColour(s.owner));
        if (s.soldiers) {
            // The cell is the one on the game's map, moved by the same shift as the outline but
            // counted in whole cells. The integer division drops a remainder, so dx and dy have to
            // be multiples of the cell size or the number would slip against its polygon.
            const TextCellPos c = soldierCell(s.region);
            putText(cv, c.col + dx / kCellWidth, c.row + dy / kCellHeight, decodeUtf8(formatText("##", {s.soldiers})), kTextYellow);
        }
        if (s.incoming) {
            const TextCellPos c = incomingCell(s.region);
            putText(cv, c.col + dx / kCellWidth, c.row + dy / kCellHeight, decodeUtf8(formatText("##", {s.incoming})), kTextMagenta);
        }
    }
    // TRANSLATORS: four lines of at most 54 cells beside the rules' picture of the map.
    const int col = x0 / kCellWidth + 21, row = y0 / kCellHeight;
    // These lines describe the drawing by its colours and by where the numbers stand, so they must
    // change together with the fills, the text colours and the samples above.
    putHelpText(cv, col, row + 2, N_("紺：プレイヤー1の領域。右下の黄色い数がその兵"), kTextWhite);
    putHelpText(cv, col, row + 4, N_("灰色：その隣の五つ（辺で接する領域）"), kTextWhite);
    putHelpText(cv, col, row + 6, N_("黒：隣ではない（先が一点で出会うだけ）"), kTextWhite);
    putHelpText(cv, col, row + 8, N_("左下の赤紫の数：このフェイズにそこへ送った兵"), kTextWhite);
}
// The picture's place in kParagraphs, right after the text on neighbours, lets it illustrate that
// rule. drawMapCorner keeps the GlyphCache parameter, though it does not use it, to fit the
// function type expected here.
constexpr HelpPicture kPentagonMap{10, drawMapCorner};

// The page in reading order. Adjacent literals inside one N_ join into a single paragraph; the
// comma after it starts the next. The figures are typed by hand and must follow the rules in the
// code. For example, 5 regions earn 100 + 4 = 104 each, 520 together, the same as 5 × (99 + 5),
// and the economy phase stops hiring at 9 or less because a soldier costs 10.
constexpr HelpParagraph kParagraphs[] = {
    kHelpAim,
    N_("2〜5人のプレイヤー（人間またはコンピューター）が、100の五角形の領域からなる地図で兵を送り合い、"
       "領域を奪い合います。100領域すべてを支配したプレイヤーが勝ちです。"
       "ターンの数に限りはありません。"),
    kHelpBefore,
    N_("・「メッセージ表示時間はいくらにしますか ?」：メッセージのたびにゲームが止まる長さ。"
       "0は止まらず、1〜8は0.04秒から倍々に5.12秒まで、9は「表示終了」の箱が出て、"
       "どこかをクリックするまで止まります。"),
    N_("・「何人でプレイしますか ?」：2〜5人。コンピューターのプレイヤーも含めた数です。"),
    N_("・「…番プレイヤーは人間がしますか ?」：ＹＥＳなら人間、ＮＯならコンピューター。"),
    N_("#地図"),
    N_("領域は、辺で接する領域と隣どうしです（たいてい5つ、地図の端では3つか4つ）。"
       "三角の先が一点で出会うだけの領域は隣ではありません。四角い部分の下半分の右の黄色い数がその領域の兵、"
       "左の赤紫の数がこのフェイズにそこへ送った兵です。"),
    kPentagonMap,
    N_("領域の色は持ち主で、中立は灰色、プレイヤー1から順に紺、えんじ、紫、"
       "深緑、青緑です。右下の表にプレイヤーごとの領域と兵の数が出ます。"),
    N_("#拠点"),
    N_("どのプレイヤーも総資産100で始まり、そのすべてで拠点に兵を10人雇います。"
       "人間は、まだプレイヤーのものでない領域をクリックして拠点にします。"
       "ほかの領域には中立の兵が1〜3人ずついます。"),
    kHelpTurn,
    N_("1ターンでは、まずプレイヤーが順に移動フェイズと戦闘フェイズを行い、"
       "次にプレイヤーが順に収益・雇用・支払フェイズを行います。左上にターンの数と今のフェイズ、右上に誰の番かが出ます。"),
    kHelpKeyboard,
    N_("#移動フェイズ"),
    N_("兵のいる自分の領域をクリックし、次にその隣の領域（自分・中立・敵のどれでも）をクリックして、"
       "右のキーパッドで送る人数の箱をクリックします（0は取り消し）。隣でない領域のクリックは何もしません。"
       "キーパッドは数字のキーでは押せません。"),
    N_("1回に送れるのは1〜9人で、それより多く送るときは同じ移動を繰り返します。"
       "送れるのは元の領域にいる兵まで、一つの行き先へは1フェイズに99人までです（右に「…人までです」と出ます）。"
       "送った兵は行き先の赤紫の数になり、このフェイズの間はもう動かせません。"
       "兵を全部出した領域はすぐ中立になります。"),
    N_("・「移動終了」：移動を終え、戦闘フェイズに進みます。"),
    N_("・「やり直し」：このフェイズの移動をすべて取り消し、フェイズの始めの状態に戻します。"),
    N_("・「移動元選択に戻る」：選んだ移動元を取り消して、別の領域を選び直します。"),
    N_("#戦闘フェイズ"),
    N_("自分の領域へ送った兵は、そこの兵に加わります。中立や敵の領域へ送った兵は、"
       "そこの兵と戦います（その領域に★が出ます）。戦闘はラウンドを重ね、"
       "各ラウンドで双方の兵一人ひとりが30％の確率で相手を一人倒します。"
       "どちらかが0人になると終わり、攻撃側が残ればその領域を奪います。双方全滅なら領域は中立になります。"
       "右に両軍の数と損害が出ます。"),
    N_("#収益・雇用・支払フェイズ"),
    N_("・収益：領域の数をRとすると、一領域につき 100＋(R−1)、合わせて R×(99＋R) が総資産に入ります。"
       "領域を一つも持たないプレイヤーは、ここで脱落します。"),
    N_("・雇用：自分の領域をクリックし、キーパッドで雇う人数をクリックします（0は取り消し）。"
       "一人10で、1回に9人まで、一つの領域には99人までです。「給料を含むと … 人までです」の数は、"
       "今ターンの給料も払える人数の目安です。それより多く雇うこともできますが、"
       "そのときは支払フェイズで兵を解雇することになります。「雇用終了」を押すか、"
       "総資産が9以下になると雇用は終わります。今いる兵の給料も払えないときは、雇用フェイズはありません。"),
    N_("・支払：給料の総額は兵の総数の２乗です。払えないときは「兵が … 人過剰です」と出て、"
       "払えるようになるまで自分で兵を解雇します。領域をクリックし、キーパッドで解雇する人数をクリックします（0は取り消し）。"
       "過剰な数より多く解雇してもかまいません。兵が0人になった領域は中立になります。"),
    N_("#F10"),
    N_("F10 はゲーム中いつでも押せます。左下に「誰を変更 ?」と出て、数字のキーを押すまでゲームは止まっています。"),
    N_("・1〜5：そのプレイヤーを人間とコンピューターの間で切り替えます（そのプレイヤーの次のフェイズの始めか、"
       "次の雇用から）。プレイヤーの人数より大きい番号は何も変えません。"),
    N_("・9：続けて0〜9のキーでメッセージ表示時間を変えます（数の意味は始める前と同じです）。"),
    N_("・ほかのキーでは、もう一度聞かれます。取り消しはないので、間違えて押したときは人数より大きい番号を押すか（5人のときは"
       "、9と今のメッセージ表示時間の数字）、切り替えたプレイヤーを F10 でもう一度切り替えます。"),
    kHelpEnd,
    N_("100領域すべてを支配したプレイヤーの勝ちです。すべてのプレイヤーが領域を失ったときは「勝者なし」で終わります。"
       "「ＲＥＰＬＡＹ ？」でＹＥＳなら人数の質問からもう一度（メッセージ表示時間はそのまま）、"
       "ＮＯならタイトル画面に戻ります。"),
    kHelpComputer,
    N_("コンピューターは先を読まず、隣り合う領域の兵の数を見て、弱い相手を攻め、"
       "脅かされた領域では兵を守りに残し、手薄な味方に兵を送り、安全な領域の兵は拠点から外へ押し出し、前線で兵を雇います。"),
};

}  // namespace

// The text is built on the first call and shared by later ones, so the returned reference stays
// valid until the program ends.
const HelpText& pentagonWarHelp() {
    static const HelpText help{N_("五 角 大 戦"), kRed, kParagraphs};
    return help;
}

}  // namespace tessaro
