// The rules of Central Plain Hegemon for F1, as the game plays them.
#include "games/hegemon/play.h"
#include "games/hegemon/rules.h"
#include "screen/language/language.h"

namespace tessaro {

namespace {

using namespace hegemon;

// Where the four powers stand around the central plain, as on the map: Yan north, Qi
// east, Chu south and Qin west, each in its colour with its name.
void drawPowers(Canvas& cv, GlyphCache&, int x0, int y0) {
    struct Side {
        int power;
        Rect cells;  // columns and rows of the page, from the picture's corner
    };
    static constexpr Side kSides[] = {{1, {4, 1, 19, 1}}, {2, {20, 2, 23, 4}}, {3, {4, 5, 19, 5}}, {4, {0, 2, 3, 4}}};
    const int col = x0 / kCellWidth, row = y0 / kCellHeight;
    const auto pixels = [&](const Rect& c) {
        return Rect{x0 + c.x1 * kCellWidth, y0 + c.y1 * kCellHeight, x0 + (c.x2 + 1) * kCellWidth, y0 + (c.y2 + 1) * kCellHeight};
    };
    const auto centred = [&](const Rect& c, std::u32string_view text, int colour) {
        putText(cv, col + (c.x1 + c.x2 + 1 - cellsOf(text)) / 2, row + (c.y1 + c.y2) / 2, text, colour);
    };
    for (const Side& s : kSides) {
        const Rect p = pixels(s.cells);
        drawBox(cv, p.x1, p.y1, p.x2, p.y2, kWhite);
        fillBox(cv, p.x1 + 1, p.y1 + 1, p.x2 - 1, p.y2 - 1, powerColour(s.power));
        centred(s.cells, decodeUtf8(tr(powerName(s.power))), kTextWhite);
    }
    constexpr Rect kPlain{4, 2, 19, 4};
    const Rect p = pixels(kPlain);
    drawBox(cv, p.x1, p.y1, p.x2, p.y2, kWhite);
    // TRANSLATORS: in the middle of the rules' picture of the map, at most 16 cells.
    centred(kPlain, decodeUtf8(tr("中原")), kTextWhite);
}
constexpr HelpPicture kHegemonPowers{7, drawPowers};

constexpr HelpParagraph kParagraphs[] = {
    kHelpAim,
    N_("あなたは西の大国・秦を率いて、コンピューターが受け持つ北の燕、東の斉、"
       "南の楚と威信を競います。中原には九つの小国と周の宮廷があり、毎ラウンドそのどこかで紛争が起こります。"
       "最後のラウンドが終わったとき、威信の最も高い国が列強の盟主となって勝ちます。"),
    kHegemonPowers,
    N_("地図では、秦が左（青）、燕が上（赤紫）、斉が右（赤）、楚が下（緑）で、"
       "それぞれの地域にその国の威信が出ます。"),
    kHelpBefore,
    N_("・基本ゲーム：10ラウンド。どの国も第１軍団が戦力10、以下1ずつ減って第１０軍団が1です。"),
    N_("・拡張ゲーム　Ａ：ラウンド数を7・8・9から選びます。戦力は基本ゲームと同じで、"
       "ラウンド数までの番号の軍団だけを使います。紛争の起きない場所が残ります。"),
    N_("・拡張ゲーム　Ｂ：10ラウンド。合計55の戦力を十の軍団に自分で分けます。"
       "第１軍団は10〜12、あとは番号順に前の軍団より小さくします。選べる値だけが箱で示され（赤い数は選べません）、"
       "一つに決まるときは自動で入ります。55を使い切った後の軍団は、どれも戦力0です。"
       "コンピューターの三国も、55をそれぞれのやり方で分けます。"),
    kHelpTurn,
    N_("各国は第１から第１０までの軍団を持ち、軍団ごとに戦力が決まっています。"
       "どの軍団も派遣できるのは一度だけです。"),
    N_("ラウンドごとに、まだ紛争の起きていない場所が一つ無作為に選ばれ、"
       "上の行に示されます（右端は（ラウンド／ラウンド数））。画面下の秦の軍団の箱から、"
       "派遣する軍団をクリックしてください。続いてコンピューターの三国が、"
       "秦の選択を見ずに軍団を選び、四国の戦力が左の表のその場所の行に出ます。"
       "秦に送る軍団が残っていないときは、戦力0で加わります。"),
    N_("・小国：戦力の最も大きい国がその国を支配し、表の（　）の値だけ威信を得ます（趙の90から鄭の10まで）。"
       "地図ではその国の色に塗られます。戦力0の国は支配できません。"),
    N_("・周の宮廷：戦力の最も小さい国が威信を100失い、地図の中央にその国の色の丸が出ます。戦力0も数に入ります。"),
    N_("・決め手の戦力で並んだ国はそろって脱落し、残った国で決めます。例えば戦力が8・8・5・3なら、"
       "8の二国が脱落して5の国が取ります。全部が脱落すると、決着は未定です。"),
    N_("・紛争が決着したラウンドでは続けて、未定の場所（周、次に趙から鄭の順）を四国がそのラウンドの軍団でもう一度争います。"
       "ここで決着すると、メッセージは出ずに地図の色や周の丸が変わり、威信の数も変わります。"),
    kHelpKeyboard,
    N_("#画面"),
    N_("・左の表：場所ごとの威信の値と、四国がそこへ送った戦力（列は左から燕・斉・楚・秦）。"
       "紛争を決めた国の戦力は色が変わります。"),
    N_("・上の行：紛争の場所と（ラウンド／ラウンド数）、そして結果。"),
    N_("・下の行：秦の軍団の番号と戦力。派遣した軍団は番号の色が変わります。"),
    kHelpEnd,
    N_("最後のラウンドの後、威信の最も高い国が盟主です。同点のときは秦、"
       "楚、斉、燕の順に優先されるので、秦は並べば勝ちです。第10ラウンドの紛争が未定に終わると、"
       "その場でゲームが終わります。「ＲＥＰＬＡＹ ?」でＹＥＳならゲームの種類からもう一度、"
       "ＮＯならタイトル画面に戻ります。"),
    kHelpComputer,
    N_("燕・斉・楚はほかの国の選択を見ず、価値の高い小国ほど強い軍団を送りがちで、"
       "国ごとのくせと乱数で軍団を選びます。"),
};

}  // namespace

const HelpText& centralPlainHegemonHelp() {
    static const HelpText help{N_("中 原 の 覇 者"), kRed, kParagraphs};
    return help;
}

}  // namespace tessaro
