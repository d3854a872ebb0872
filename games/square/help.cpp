// The rules of Square War as F1 shows them.
#include "games/square/layout.h"
#include "games/square/play.h"
#include "screen/language/language.h"
#include "screen/services.h"

namespace tessaro {

namespace {

using namespace square;

// The top row of the board as the game draws it after BLUE's 20 points in its corner
// square: 20, 10, 5, 2 and 1, every square BLUE's.
void drawSpread(Canvas& cv, GlyphCache&, int x0, int y0) {
    // Board pixels to the page's: the grid's left line two pixels in, as on the board, and
    // its top line three pixels into the page's second row.
    const int dx = x0 - 32, dy = y0 + kCellHeight - 54;
    const int top = kGrid.y1 + dy, bottom = kGrid.y1 + kSquareHeight + dy;
    drawLine(cv, kGrid.x1 + dx, top, kGrid.x2 + dx, top, kWhite);
    drawLine(cv, kGrid.x1 + dx, bottom, kGrid.x2 + dx, bottom, kWhite);
    constexpr int kBlue[] = {20, 10, 5, 2, 1};
    for (int c = 1; c <= kSize; ++c) {
        const int x = kGrid.x1 + kSquareWidth * (c - 1) + dx;
        drawLine(cv, x, top, x, bottom, kWhite);
        const Rect f = squareFill(1, c);
        fillBox(cv, f.x1 + dx, f.y1 + dy, f.x2 + dx, f.y2 + dy, kCyan);
        const int row = (4 + 2) + dy / kCellHeight;
        putText(cv, 8 * c - 2 + dx / kCellWidth, row, decodeUtf8(formatText("##", {kBlue[c - 1]})), kTextCyan);
        putText(cv, 8 * c + 1 + dx / kCellWidth, row, decodeUtf8(formatText("##", {0})), kTextMagenta);
    }
    drawLine(cv, kGrid.x2 + dx, top, kGrid.x2 + dx, bottom, kWhite);
}
constexpr HelpPicture kSquareSpread{6, drawSpread};

constexpr HelpParagraph kParagraphs[] = {
    kHelpAim,
    N_("二人用のゲームです。先手はＢＬＵＥ、後手はＲＥＤで、5×5のマスに持ち点を投じ、"
       "相手より多くのマスを取った方が勝ちます。"),
    kHelpBefore,
    N_("・「どれにしますか ?」：先手と後手を、それぞれ人間とコンピューター（ＣＯＭ）のどちらが打つかを選びます。"
       "コンピューターどうしなら最後まで自動で進みます。"),
    N_("・「ハンデはつけますか ?」：ＹＥＳなら後手の持ち点を90〜99か101〜110から選びます（ＮＯなら100）。先手はいつも100点です。"),
    N_("#影響力"),
    N_("投じた点は、そのマスの自分の影響力にそのまま加わり、同じ行と列のマスにも、"
       "1マス離れるごとに半分ずつ（端数は切り捨て）加わります。半分が1に満たなくなったところで止まり、"
       "斜めのマスには届きません。相手の影響力が減ることはありません。下は、"
       "隅のマスに20点を投じたときの同じ行のマスです。"),
    kSquareSpread,
    N_("マスは影響力の大きい側のものになり、その側の色（ＢＬＵＥは水色、"
       "ＲＥＤは赤紫）に塗られます。同じなら誰のものでもありません。マスの下の方の左の数がＢＬＵＥ、右の数がＲＥＤの影響力です。"),
    kHelpTurn,
    N_("手番では、マスを1つクリックして、何ポイント投じるかを入れます。選んだマスで相手を上回るだけの点が要り、"
       "右に「… 以上必要」と出ます。持ち点で足りないマスには下の中ほどに小さな黄色い印が付き、クリックしても何もしません。"),
    N_("・点の入れ方：「+10」は合計に10を足し、数字の箱は合計にその数を足して入力を終えます。"
       "25点なら「+10」「+10」「5」、20点なら「+10」「+10」「0」です。合計が必要な点より少ないか持ち点より多いと、"
       "合計は0に戻ります。"),
    N_("・「戻る」：点を入れずに、マスを選び直します。"),
    N_("・「１手戻る」：3手目から人間の手番の初めに出ます。相手の直前の手と自分のその前の手を取り消し、点も戻ります。"),
    N_("・持ち点がなくなった側と、持ち点で足りるマスが1つもない側は、自動でパスします（「ＰＡＳＳ」と出ます）。"),
    kHelpKeyboard,
    kHelpEnd,
    N_("両者ともパスするしかなくなったとき、または一方がそうなって他方が多くのマスを取っているとき、"
       "ゲームは終わります。取ったマスの多い方が勝ち、同じなら引き分けです。"
       "残った持ち点は数えません。「ＲＥＰＬＡＹ ？」でＹＥＳなら最初の質問から、"
       "ＮＯならタイトル画面に戻ります。"),
    kHelpComputer,
    N_("コンピューターは1手先だけを読みます。投じる点ごとに25マスを試して取れるマスの差が最も大きいマスを探し、"
       "その差に応じて決まった確率で、点を増やすか減らすか、そこで打つかを決めます。"),
};

}  // namespace

const HelpText& squareWarHelp() {
    static const HelpText help{N_("四 角 大 戦"), kRed, kParagraphs};
    return help;
}

}  // namespace tessaro
