// The rules of Triangle War as F1 shows them.
#include <array>

#include "games/triangle/layout.h"
#include "games/triangle/play.h"
#include "screen/language/language.h"

namespace tessaro {

namespace {

using namespace triangle;

// Five cells of a row as the board colours them, RED's stone on the left, BLUE's on the
// right, with two lines beside them naming them.
void drawCells(Canvas& cv, GlyphCache&, int x0, int y0) {
    constexpr int kFills[] = {kRed, kMagenta, kGrey, kCyan, kBlue};
    constexpr int k = 5;  // any board size: the offset below brings its row 1 to the page
    // Board pixels to the page's: column 11's left corner one cell in, the row one row down.
    const int dx = x0 + kCellWidth - (axisX(11) - 24), dy = y0 + kCellHeight - rowTop(k, 1);
    for (int i = 0; i < 5; ++i) {
        std::array<Point, 3> v = cellVertices(k, {1, 11 + i});
        for (Point& p : v) p = {p.x + dx, p.y + dy};
        drawPolygon(cv, v, kWhite, kFills[i]);
    }
    // TRANSLATORS: two lines of at most 52 cells beside five cells of the rules' picture.
    putHelpText(cv, x0 / kCellWidth + 24, y0 / kCellHeight + 1,
                N_("左から：ＲＥＤの石、ＲＥＤの陣地、空いたマス、\nＢＬＵＥの陣地、ＢＬＵＥの石"), kTextWhite);
}
constexpr HelpPicture kTriangleCells{4, drawCells};

constexpr HelpParagraph kParagraphs[] = {
    kHelpAim,
    N_("大きな三角形を小さな三角のマスに分けた盤に、二人が交互に石を置くゲームです。"
       "先手はＢＬＵＥ、後手はＲＥＤです。終わったとき、石と陣地の合計の多い方が勝ちます。"),
    kHelpBefore,
    N_("・「どれにしますか ?」：先手と後手を、それぞれ人間とコンピューター（ＣＯＭ）のどちらが打つかを選びます。"
       "コンピューターどうしなら最後まで自動で進みます。"),
    N_("・「盤面サイズはどれにしますか ?」：3段（9領域）から11段（121領域）までの盤を選びます。"),
    N_("・「ハンデはつけますか ?」：後手か先手に角の石を1〜3つ与えます。"
       "もらった側はその角のマスに石を持ち、隣のマスを陣地にして始めます。"
       "1つなら上の角、2つなら下の左右の角、3つなら3つの角すべてです。ハンデがあっても、"
       "先に打つのはいつもＢＬＵＥです。"),
    N_("#陣地"),
    N_("石のないマスは、辺で接する（3つまでの）マスにある石の多い側の陣地になります。"
       "同じ数なら誰の陣地でもありません。数えるのは石だけで、陣地は数えません。"),
    kTriangleCells,
    N_("ＢＬＵＥの石は青、陣地は水色、ＲＥＤの石は赤、陣地は赤紫、空いたマスは灰色です。左上に両者の合計が出ます。"),
    kHelpTurn,
    N_("手番では、空いたマスか自分の陣地のマスをクリックして石を1つ置きます。"
       "相手の陣地や石のあるマスのクリックは何もしません。石が動いたり取られたりすることはありません。"
       "人間の手番には右に次の箱が出ます。"),
    N_("・「パス」：石を置かずに手番を終えます。置けるマスがあってもパスできます。"),
    N_("・「ゲーム終了」：その場でゲームを終えて結果を出します。"),
    N_("・「１手戻る」：3手目から使えます。相手の直前の手と自分のその前の手を取り消します。"),
    kHelpKeyboard,
    kHelpEnd,
    N_("すべてのマスに石が置かれるか、人間が「ゲーム終了」を押すとゲームが終わります。"
       "石と陣地の合計の多い方が勝ち、同じなら引き分けです。「ＲＥＰＬＡＹ ？」でＹＥＳなら最初の質問から、"
       "ＮＯならタイトル画面に戻ります。"),
    kHelpComputer,
    N_("コンピューターは置けるマスをすべて試して、相手との差が最も大きくなるマスに置き（同じ差なら無作為に選びます）、"
       "置けるマスがないときだけパスします。"),
};

}  // namespace

const HelpText& triangleWarHelp() {
    static const HelpText help{N_("三 角 大 戦"), kRed, kParagraphs};
    return help;
}

}  // namespace tessaro
